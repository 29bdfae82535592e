#pragma once

#include "vyncoreex_global.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;
class VYNCheckBox;
class VYNLogInLineEdit;
class VYNLoginMgr;
class VYNPushButton;
class VYNSplitTextUtilsIntf;
class VYNUsageWatchItem;
struct VYNServerInfo;

// The login page of the launch window: user name, password and server, a box to
// remember the password, and the error line. It owns the login manager and tells
// the launch window with loginFinishSig(true) once the user is logged in.
class VYNCOREEX_EXPORT VYNLoginFrame : public QWidget
{
    Q_OBJECT
public:
    VYNLoginFrame(const QString &productType, const QString &serverVersion, QWidget *parent = nullptr);
    ~VYNLoginFrame() override;

    QString getUserName() const;
    void setUserName(const QString &name);
    void setHostName(const QString &name);
    QString getPassword() const;
    QString getHostIpFromUI() const;
    QString getHostIpFromIni() const;
    QString getHostPort() const;

    void loadLastLoginInfo();
    void saveLastLoginInfo();
    void showLoginingMovie(bool on);
    // Keeps the server chosen in the search dialog; the following logins use its address and port.
    void searcheFinishSave(VYNServerInfo &server);
    void showErrorMsg(const QString &text);
    QString calcDisplayErroInfo(const QString &text);
    QList<QPair<QString, double>> caleTextLineInfo(const QString &text);
    QString productVersion() const;
    bool closeLoginFrameFromResult(int code) const;

    // The values of the options "usr", "pwd" and "svr" ("--usr value"), keyed by
    // option name; options not given are absent and other options are ignored.
    static QMap<QString, QString> commandLineLoginInfo(const QStringList &arguments);

signals:
    void loginFinishSig(bool isSucessLogin);
    void registerAccount();

public slots:
    void loginSlot();
    void searchServerSlot();
    void findPasswordSlot();
    void loginFinishSlot(int nCode, const QString &resultDesc);
    void hideErrorMsgSlot();
    void showErrorMsgDetail();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void initView();
    QPushButton *initRegistButton();
    void setGuard(bool held);
    bool cloudServer() const;

    QLabel *welcomeLabel = nullptr;
    VYNLogInLineEdit *userNameEdit = nullptr;
    VYNLogInLineEdit *passwordEdit = nullptr;
    VYNLogInLineEdit *serverEdit = nullptr;
    VYNCheckBox *rememberPasswordBox = nullptr;
    VYNPushButton *loginButton = nullptr;
    QPushButton *registerButton = nullptr;
    QPushButton *detailsButton = nullptr;
    QLabel *warningIcon = nullptr;
    QLabel *errorLabel = nullptr;
    QString errorText;
    QString fullErrorText;
    QMovie *loginingMovie = nullptr;
    QLabel *movieLabel = nullptr;
    QWidget *launchWidget = nullptr;
    bool useLastServerInfo = true;
    VYNLoginMgr *loginMgr = nullptr;
    QLabel *versionLabel = nullptr;
    VYNSplitTextUtilsIntf *textSplitter = nullptr;
    QMap<QObject *, VYNUsageWatchItem *> usageTrackers;
};
