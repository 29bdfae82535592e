#pragma once

#include "vyncoreex_global.h"

#include "VYNNewProjectWidget.h"

// The new-project form in a denser layout without title and note, for a host dialog
// that drives it with buttons of its own.
class VYNCOREEX_EXPORT VYNNewProjectWidgetEx : public VYNNewProjectWidget
{
    Q_OBJECT

public:
    explicit VYNNewProjectWidgetEx(QWidget *parent = nullptr);

    void setBtnVisible(bool visible);

private:
    void intiUI() override;
    void bindSlots() override;

private slots:
    void proSetPromoteChanged();
    void pswPromoteChanged();
};
