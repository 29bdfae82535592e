#pragma once

#include "GFilterView.h"
#include "internal/OstrelHeaderViewPrivate.h"

#include <QStringList>

class GFilterViewPrivate : public OstrelHeaderViewPrivate
{
public:
    // Distinct display texts of a column below parent, depth first.
    void collectValues(int column, const QModelIndex &parent, QStringList &values) const;

    mutable bool hideFiltersPending = false;
    QAbstractItemModel *filterDataModel = nullptr;
};
