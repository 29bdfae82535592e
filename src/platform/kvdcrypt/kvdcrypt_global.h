#pragma once

#include <QtGlobal>

#if defined(KVDCRYPT_LIBRARY)
#define KVDCRYPT_EXPORT Q_DECL_EXPORT
#else
#define KVDCRYPT_EXPORT Q_DECL_IMPORT
#endif
