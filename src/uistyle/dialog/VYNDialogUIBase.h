#pragma once

#include "vynuistyle_global.h"

#include "VYNDialog.h"
#include "VYNDialogMutexObject.h"

#include <memory>

class QFrame;
class QVBoxLayout;
class VYNFormHelper;
class VYNTitleBarBase;

// The frameless framed dialog of the suite: title bar, separator line and a content
// area. Framed dialogs can hide one another through one shared hub.
class VYNUISTYLE_EXPORT VYNDialogUIBase : public VYNDialog
{
    Q_OBJECT
public:
    // The application's switch, set by the main forms while a sub main form shows.
    static constexpr char SubMainFormShowSwitch[] = "VYNSubMainFormShow";

    explicit VYNDialogUIBase(QWidget *parent = nullptr);
    VYNDialogUIBase(bool drawShadow, QWidget *parent);
    ~VYNDialogUIBase() override;

    VYNFormHelper *getFormHelperPtr() const;
    QWidget *widCenterContent() const;
    void addWidContent(QWidget *content);

    void setResize(bool resize);
    bool canResize() const;
    void setHorizontalLineVisible(bool visible);

    // Hide this dialog when another framed dialog announces that it is shown.
    void setMutexShow(bool mutexShow);
    bool isMutexShow() const;
    // Announce this dialog when it is shown.
    void setNeedMutex(bool needMutex);
    bool isNeedMutex() const;
    void setAutoHide(bool autoHide);
    bool autoHide() const;

    static void hideAllDialog();
    static void hideDialog(QString objectName);

    // Stays on top of other windows while the application's SubMainFormShowSwitch is true.
    int exec() override;
    // Answers hideDialog(); the base does nothing.
    virtual void onTryHide(QString objectName);

protected slots:
    void onMutexDialogShow(QWidget *dialog);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    static VYNDialogMutexObject m_oMutexObject;

private:
    void setDialogAttribute();
    void initMutexSignal();

    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *wid_border = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    VYNTitleBarBase *wid_title = nullptr;
    QFrame *line = nullptr;
    QWidget *wid_content = nullptr;

    std::unique_ptr<VYNFormHelper> m_pFormHelper;
    bool m_bMutexShow = false;
    bool m_bNeedMutex = true;
    bool m_bAutoHide = true;
};
