#pragma once

#include <QtGlobal>

#if defined(VYNHTTPCLIENT_LIBRARY)
#define VYNHTTPCLIENT_EXPORT Q_DECL_EXPORT
#else
#define VYNHTTPCLIENT_EXPORT Q_DECL_IMPORT
#endif
