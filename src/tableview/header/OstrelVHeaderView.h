#pragma once

#include "kvdtableview_global.h"

#include "OstrelHeaderView.h"

// The row header.
class KVDTABLEVIEW_EXPORT OstrelVHeaderView : public OstrelHeaderView
{
    Q_OBJECT
public:
    explicit OstrelVHeaderView(QWidget *parent = nullptr);
};
