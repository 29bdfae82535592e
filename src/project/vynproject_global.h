#pragma once

#include <QtGlobal>

#if defined(VYNPROJECT_LIBRARY)
#define VYNPROJECT_EXPORT Q_DECL_EXPORT
#else
#define VYNPROJECT_EXPORT Q_DECL_IMPORT
#endif
