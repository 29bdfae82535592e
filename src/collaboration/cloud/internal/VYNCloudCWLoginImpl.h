#pragma once

#include "VYNCWLogin.h"

#include <memory>
#include <vector>

class VYNRole;

// Logs in to the cloud account service with a password grant and installs the
// account token as the transport's default Authorization header.
class VYNCloudCWLoginImpl : public VYNCWLogin
{
    Q_OBJECT

public:
    VYNCloudCWLoginImpl();
    ~VYNCloudCWLoginImpl() override;

    QStringList searchServer(int timeLimitMs) override;
    QString searchPort(const QString &host) override;
    QString searchState(const QString &host) override;
    QString serverHost() override;
    QString serverPort() override;
    QString etenderPort() override;
    void setServer(const QString &host, const QString &port, int proxyType, const QString &proxyHost, int proxyPort,
                   const QString &proxyUser, const QString &proxyPassword) override;
    VYNErrorCode login(const QString &email, const QString &password, const QString &productType,
                       const QString &productVersion, const QString &serverVersion) override;
    int loginState() override;
    // Removes the token from the transport and forgets the current user.
    bool logout(const QString &email) override;
    VYNUser *currentUser() override;
    QString userKey() override;
    QString formatUserAt(const QString &user, const QString &place) override;
    QString currentUserAt() override;
    void stopSearchServer() override;
    QString loginInfoText() override;
    QString clientInfoText() override;

    // 1 logged in, 239 the token endpoint said 401, 0 anything else.
    VYNErrorCode accountLogin(const QString &userName, const QString &password, const QString &productType,
                              const QString &productVersion, const QString &serverVersion);
    // The "companyAccount" of the last account answer, also when that login failed.
    QString companyAccount() const;

    // The form body of the token request.
    static QByteArray tokenRequestBody(const QString &userName, const QString &password);

public slots:
    void onSearchServerProgress(QString &hostInfo, int pos, int total);

private:
    VYNUser *m_currentUser = nullptr;
    int m_loginState = 0;
    QString m_companyAccount;
    // Every role made here, each owning its user; callers may still point at an
    // earlier user, so they all live as long as the login manager.
    std::vector<std::unique_ptr<VYNRole>> m_roles;
};
