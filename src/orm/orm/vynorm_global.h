#pragma once

#include <QtGlobal>

#if defined(VYNORM_LIBRARY)
#define VYNORM_EXPORT Q_DECL_EXPORT
#else
#define VYNORM_EXPORT Q_DECL_IMPORT
#endif
