#pragma once

#include <QtGlobal>

#if defined(VYNCOLLECTOR_LIBRARY)
#define VYNCOLLECTOR_EXPORT Q_DECL_EXPORT
#else
#define VYNCOLLECTOR_EXPORT Q_DECL_IMPORT
#endif
