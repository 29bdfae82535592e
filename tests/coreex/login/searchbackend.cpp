// A back end whose login service searches through the process's network object,
// as the on-premises back end does; the tests point that object at a loopback responder.

#include "VYNCWLogin.h"
#include "VYNNetwork.h"

namespace {

class SearchLogin : public VYNCWLogin
{
public:
    QStringList searchServer(int timeLimitMs) override
    {
        return VYNNetwork::getInstance()->searchServer(timeLimitMs, this, &SearchLogin::forward);
    }
    void stopSearchServer() override { VYNNetwork::getInstance()->stopSearchServer(); }
    QString searchPort(const QString &) override { return QString(); }
    QString searchState(const QString &) override { return QString(); }
    QString serverHost() override { return QString(); }
    QString serverPort() override { return QString(); }
    QString etenderPort() override { return QString(); }
    void setServer(const QString &, const QString &, int, const QString &, int, const QString &,
                   const QString &) override
    {
    }
    VYNErrorCode login(const QString &, const QString &, const QString &, const QString &,
                       const QString &) override
    {
        return 2;
    }
    int loginState() override { return 0; }
    bool logout(const QString &) override { return true; }
    VYNUser *currentUser() override { return nullptr; }
    QString userKey() override { return QString(); }
    QString formatUserAt(const QString &user, const QString &) override { return user; }
    QString currentUserAt() override { return QString(); }
    QString loginInfoText() override { return QString(); }
    QString clientInfoText() override { return QString(); }

private:
    static void forward(void *client, QString &hostInfo, int progress, int total)
    {
        emit static_cast<SearchLogin *>(client)->searchServerProgress(hostInfo, progress, total);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void initLoginManager(VYNCWLogin **service)
{
    *service = new SearchLogin;
}
