#pragma once

#include "vyncoreex_global.h"

#include "VYNDialogUIBase.h"

class VYNNewProjectInfo;
class VYNNewProjectWidget;

// The framed modal dialog that asks for a new project through one new-project form.
class VYNCOREEX_EXPORT VYNNewProjectFrame : public VYNDialogUIBase
{
    Q_OBJECT

public:
    explicit VYNNewProjectFrame(QWidget *parent = nullptr);

    // Owned by the form; valid until the dialog is destroyed.
    VYNNewProjectInfo *newProjectInfo() const;

private slots:
    void onOk();
    void onCancel();

private:
    void initUI();

    VYNNewProjectWidget *m_form = nullptr;
};
