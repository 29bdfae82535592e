#pragma once

#include "OstrelFilterTableView.h"
#include "internal/OstrelTableViewPrivate.h"

class GFilterView;

class OstrelFilterTableViewPrivate : public OstrelTableViewPrivate
{
public:
    void init();
    void initFilter();
    void connectFilterSignal();
    void doConnectHorizontalHeaderSignal() override;

    OstrelFilterTableView *q() const { return static_cast<OstrelFilterTableView *>(q_ptr); }

    GFilterView *filterView = nullptr;
    bool displayFilter = false;
};
