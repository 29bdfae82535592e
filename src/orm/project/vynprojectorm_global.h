#pragma once

#include <QtGlobal>

#if defined(VYNPROJECTORM_LIBRARY)
#define VYNPROJECTORM_EXPORT Q_DECL_EXPORT
#else
#define VYNPROJECTORM_EXPORT Q_DECL_IMPORT
#endif
