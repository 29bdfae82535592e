#pragma once

#include <QtGlobal>

#if defined(KVDWIDGET_LIBRARY)
#define KVDWIDGET_EXPORT Q_DECL_EXPORT
#else
#define KVDWIDGET_EXPORT Q_DECL_IMPORT
#endif
