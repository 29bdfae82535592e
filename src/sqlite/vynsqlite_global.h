#pragma once

#include <QtGlobal>

#if defined(VYNSQLITE_LIBRARY)
#define VYNSQLITE_EXPORT Q_DECL_EXPORT
#else
#define VYNSQLITE_EXPORT Q_DECL_IMPORT
#endif
