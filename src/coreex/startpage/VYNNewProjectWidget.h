#pragma once

#include "vyncoreex_global.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QTextEdit;
class VYNCombobox;
class VYNDateEdit;
class VYNLineEdit;
class VYNNewProjectInfo;
class VYNPushButton;
class VYNTextEdit;

// The form of a new tender project or rate library. Each box is checked when the user
// leaves it, the first problem shows in a tip line, and OK fills the form's record.
class VYNCOREEX_EXPORT VYNNewProjectWidget : public QDialog
{
    Q_OBJECT
    friend class VYNNewProjectFrame;

public:
    explicit VYNNewProjectWidget(QWidget *parent = nullptr);
    ~VYNNewProjectWidget() override;

    void init();
    // Owned by the form.
    VYNNewProjectInfo *newProjectInfo() const;
    bool canConfirm() const;
    QString getDefaultProjectName() const;
    // Also makes Malaysia the default territory.
    QStringList getProductTerritoryNames();
    void setAllBtnVisible();

signals:
    void closeWidget();
    void confirmWidget();

public slots:
    void onOk();
    void onCancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Creates every box, label and tip of one layout; the callers place them.
    void createWidgets(bool withTitleAndNote);
    void watchBoxes();
    void showProjectSettingTip(const QString &text);
    void hideProjectSettingTip();
    void showPasswordTip(const QString &text);
    void hidePasswordTip();

    VYNPushButton *m_okBtn = nullptr;
    VYNPushButton *m_cancelBtn = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_supervisorLabel = nullptr;
    QLabel *m_cfaLabel = nullptr;
    QLabel *m_floorAreaLabel = nullptr;
    QLabel *m_tenderDateLabel = nullptr;
    QLabel *m_territoryLabel = nullptr;
    QLabel *m_areaLabel = nullptr;
    QLabel *m_setPasswordLabel = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QLabel *m_confirmPasswordLabel = nullptr;
    QLabel *m_noteLabel = nullptr;
    VYNTextEdit *m_nameEdit = nullptr;
    VYNLineEdit *m_typeEdit = nullptr;
    VYNLineEdit *m_codeEdit = nullptr;
    VYNLineEdit *m_supervisorEdit = nullptr;
    VYNLineEdit *m_cfaEdit = nullptr;
    VYNLineEdit *m_floorAreaEdit = nullptr;
    VYNDateEdit *m_tenderDateEdit = nullptr;
    VYNCombobox *m_territoryBox = nullptr;
    VYNLineEdit *m_areaEdit = nullptr;
    VYNLineEdit *m_passwordEdit = nullptr;
    VYNLineEdit *m_confirmPasswordEdit = nullptr;
    QTextEdit *m_settingTip = nullptr;
    QTextEdit *m_passwordTip = nullptr;
    VYNNewProjectInfo *m_info = nullptr;
    bool m_inCheck = true;
    int m_defaultTerritoryIndex = 0;

private:
    virtual void intiUI();
    virtual void bindSlots();

    bool checkDigit(const QString &text) const;
    bool checkFocusOut(QObject *watched);
    bool handleEnter(QObject *watched, QKeyEvent *event);
    // Shows the message, puts the focus back on the box and selects its text.
    bool refuse(QWidget *box, const QString &message);

private slots:
    void proSetPromoteChanged();
    void pswPromoteChanged();
};
