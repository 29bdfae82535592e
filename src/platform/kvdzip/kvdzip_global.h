#pragma once

#include <QtGlobal>

#if defined(KVDZIP_LIBRARY)
#define KVDZIP_EXPORT Q_DECL_EXPORT
#else
#define KVDZIP_EXPORT Q_DECL_IMPORT
#endif
