#pragma once

#include "OstrelFooterTableView.h"
#include "internal/OstrelFilterTableViewPrivate.h"

class GFooterView;
class OstrelFooterBodyModel;
class OstrelFooterModel;

class OstrelFooterTableViewPrivate : public OstrelFilterTableViewPrivate
{
public:
    void init();
    void connectFooterSignal();
    void doConnectHorizontalHeaderSignal() override;

    OstrelFooterTableView *q() const { return static_cast<OstrelFooterTableView *>(q_ptr); }

    QAbstractItemModel *sourceModel = nullptr;
    OstrelFooterModel *footerModel = nullptr;
    OstrelFooterBodyModel *bodyModel = nullptr;
    GFooterView *footerView = nullptr;
    bool totalRowAtFooter = true;
    int totalRowCount = 0;
};
