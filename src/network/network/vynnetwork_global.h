#pragma once

#include <QtCore/qglobal.h>

#if defined(VYNNETWORK_LIBRARY)
#define VYNNETWORK_EXPORT Q_DECL_EXPORT
#else
#define VYNNETWORK_EXPORT Q_DECL_IMPORT
#endif
