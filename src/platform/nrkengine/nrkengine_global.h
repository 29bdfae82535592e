#pragma once

#include <QtGlobal>

#if defined(NRKENGINE_LIBRARY)
#define NRKENGINE_EXPORT Q_DECL_EXPORT
#else
#define NRKENGINE_EXPORT Q_DECL_IMPORT
#endif
