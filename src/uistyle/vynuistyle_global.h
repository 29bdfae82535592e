#pragma once

#include <QtGlobal>

#if defined(VYNUISTYLE_LIBRARY)
#define VYNUISTYLE_EXPORT Q_DECL_EXPORT
#else
#define VYNUISTYLE_EXPORT Q_DECL_IMPORT
#endif
