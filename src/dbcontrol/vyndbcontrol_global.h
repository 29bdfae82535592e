#pragma once

#include <QtGlobal>

#if defined(VYNDBCONTROL_LIBRARY)
#define VYNDBCONTROL_EXPORT Q_DECL_EXPORT
#else
#define VYNDBCONTROL_EXPORT Q_DECL_IMPORT
#endif
