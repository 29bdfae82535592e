#pragma once

#include "kvdtableview_global.h"

#include "OstrelHeaderView.h"

// The column header.
class KVDTABLEVIEW_EXPORT OstrelHHeaderView : public OstrelHeaderView
{
    Q_OBJECT
public:
    explicit OstrelHHeaderView(QWidget *parent = nullptr);
};
