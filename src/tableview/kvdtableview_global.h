#pragma once

#include <QtGlobal>

#if defined(KVDTABLEVIEW_LIBRARY)
#define KVDTABLEVIEW_EXPORT Q_DECL_EXPORT
#else
#define KVDTABLEVIEW_EXPORT Q_DECL_IMPORT
#endif
