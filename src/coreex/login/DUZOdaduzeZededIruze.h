#pragma once

#include "vyncoreex_global.h"

#include "VYNProxyInfo.h"
#include "VYNProxyTextThread.h"

#include <QWidget>

class QComboBox;
class QLabel;
class VYNLineEdit;
class VYNLoginProxyConfig;
class VYNPushButton;

// The proxy settings page of the launch window: proxy type, address, port, account
// and password, a test in a worker thread, and saving through the proxy store.
class VYNCOREEX_EXPORT DUZOdaduzeZededIruze : public QWidget
{
    Q_OBJECT
public:
    enum VYNTipsType { NoTip = 0, InfoTip = 1, WarningTip = 2 };

    explicit DUZOdaduzeZededIruze(QWidget *parent = nullptr);
    ~DUZOdaduzeZededIruze() override;

    // Reloads the page from the store and returns what it loaded.
    VYNProxyInfo loadConfigInfo();

signals:
    void sigOK();
    void sigCancel();

protected:
    void initialization();
    void InitForm();
    void proxyInfoEnable(bool enable, bool clear);
    void proxyInputEnable(bool enable);
    void setTips(VYNTipsType type, const QString &text);
    VYNProxyInfo currentProxyInfo() const;
    void checkIPAndPort(const QString &ipAddr, const QString &port);

protected slots:
    void proxyTpyeChanged(int proxyType);
    void testProxy();
    void saveProxy();
    void showIpAddrMsg(const QString &text);
    void clearTips();
    void portChanged(const QString &port);
    void ipAddrChanged(const QString &ipAddr);
    void proxyResult(bool success);

private:
    VYNLoginProxyConfig *m_config = nullptr;
    VYNProxyTextThread m_thread;
    QLabel *m_tipIcon = nullptr;
    QLabel *m_tipText = nullptr;
    QComboBox *m_typeBox = nullptr;
    VYNLineEdit *m_ipEdit = nullptr;
    VYNLineEdit *m_portEdit = nullptr;
    VYNLineEdit *m_accountEdit = nullptr;
    VYNLineEdit *m_passwordEdit = nullptr;
    VYNPushButton *m_testButton = nullptr;
    VYNPushButton *m_okButton = nullptr;
    VYNPushButton *m_cancelButton = nullptr;
};
