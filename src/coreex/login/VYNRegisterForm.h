#pragma once

#include "vyncoreex_global.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class VYNLineEdit;
class VYNLogInLineEdit;
class VYNPushButton;
class VYNUsageWatchItem;

// The sign-up page of the launch window: e-mail, password and its confirmation, the
// captcha, and the acceptance of the agreement and privacy policy.
class VYNCOREEX_EXPORT VYNRegisterForm : public QWidget
{
    Q_OBJECT
public:
    explicit VYNRegisterForm(QWidget *parent = nullptr);
    ~VYNRegisterForm() override;

    QString EmailAddress() const;
    void updateCaptcha();

signals:
    void sigCancel();
    void sigSignUpDone();

public slots:
    void slotSignUp();
    void slotResetUI();
    void slotUpdateCaptcha();
    void slotUpdateBtnState();

protected:
    void InitForm();
    bool SignUp(QString &error);
    bool IsValid(QString &error);
    QString productVersion() const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showError(const QString &error);

    QMap<QObject *, VYNUsageWatchItem *> m_watchList;
    QHBoxLayout *m_errorRow = nullptr;
    VYNLogInLineEdit *m_emailEdit = nullptr;
    VYNLogInLineEdit *m_passwordEdit = nullptr;
    VYNLogInLineEdit *m_confirmEdit = nullptr;
    VYNLineEdit *m_captchaEdit = nullptr;
    QLabel *m_errorText = nullptr;
    QLabel *m_errorIcon = nullptr;
    QLabel *m_captchaImage = nullptr;
    QString m_signUpKey;
    QCheckBox *m_agreeBox = nullptr;
    VYNPushButton *m_signUpButton = nullptr;
    QLabel *m_versionLabel = nullptr;
};
