#pragma once

#include <QtGlobal>

#if defined(KVDCOMMON_LIBRARY)
#define KVDCOMMON_EXPORT Q_DECL_EXPORT
#else
#define KVDCOMMON_EXPORT Q_DECL_IMPORT
#endif
