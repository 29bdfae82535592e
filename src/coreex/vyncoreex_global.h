#pragma once

#include <QtGlobal>

#if defined(VYNCOREEX_LIBRARY)
#define VYNCOREEX_EXPORT Q_DECL_EXPORT
#else
#define VYNCOREEX_EXPORT Q_DECL_IMPORT
#endif
