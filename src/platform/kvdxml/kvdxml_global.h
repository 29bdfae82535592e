#pragma once

#include <QtGlobal>

#if defined(KVDXML_LIBRARY)
#define KVDXML_EXPORT Q_DECL_EXPORT
#else
#define KVDXML_EXPORT Q_DECL_IMPORT
#endif
