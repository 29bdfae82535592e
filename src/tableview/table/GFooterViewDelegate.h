#pragma once

#include "kvdtableview_global.h"

#include "OstrelDefaultItemDelegate.h"

// The footer grid's delegate: total rows are never edited in place.
class KVDTABLEVIEW_EXPORT GFooterViewDelegate : public OstrelDefaultItemDelegate
{
public:
    explicit GFooterViewDelegate(QObject *parent = nullptr);

    GEditStyle editStyle(const QModelIndex &index, bool &readOnly) override;
};
