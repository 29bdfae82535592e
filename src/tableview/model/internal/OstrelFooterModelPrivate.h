#pragma once

#include "internal/OstrelAbstractItemModelPrivate.h"

#include <QAbstractItemModel>

class OstrelFooterModelPrivate : public OstrelAbstractItemModelPrivate
{
public:
    QAbstractItemModel *sourceModel = nullptr;
    int footerRowCount = 1;
};
