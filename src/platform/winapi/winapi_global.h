#pragma once

#include <QtGlobal>

#if defined(WINAPI_LIBRARY)
#define WINAPI_EXPORT Q_DECL_EXPORT
#else
#define WINAPI_EXPORT Q_DECL_IMPORT
#endif
