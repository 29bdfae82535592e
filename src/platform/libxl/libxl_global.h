#pragma once

#include <QtGlobal>

#if defined(LIBXL_LIBRARY)
#define LIBXL_EXPORT Q_DECL_EXPORT
#else
#define LIBXL_EXPORT Q_DECL_IMPORT
#endif
