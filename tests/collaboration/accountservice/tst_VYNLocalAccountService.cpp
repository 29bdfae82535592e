#include "VYNNetwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QByteArray TokenPath = "/ostrelveltauth-v1/oauth/token";
const QByteArray AccountPath = "/ostrelveltauth-v1/api/user-admin-account";
const QByteArray Basic = "Basic Zm9vYmFyOng=";

struct Answer
{
    int status = 0;
    QJsonObject json;
};

QByteArray encode(const QString &value)
{
    return QUrl::toPercentEncoding(value, "!");
}

// The token request body as the login sends it.
QByteArray grantBody(const QString &user, const QString &password)
{
    return "grant_type=password&username=" + encode(user + QStringLiteral("||") + password)
           + "&password=" + encode(password);
}

// Each test has a data folder of its own, which the service program finds through XDG_DATA_HOME.
class LocalAccountService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    }

    void TearDown() override
    {
        if (service.state() != QProcess::NotRunning) {
            service.kill();
            service.waitForFinished(5000);
        }
    }

    static QString program()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/VYNLocalAccountService");
    }

    QString usersFile() const
    {
        return data.path() + QStringLiteral("/Veltrane/ZUR ED/Client/Local/AccountUsers.json");
    }

    // The exit code of --add-user; the password goes on the standard input unless given as an option.
    int addUser(const QString &name, const QString &password, bool asOption = false)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        QStringList arguments{QStringLiteral("--add-user"), name};
        if (asOption)
            arguments << QStringLiteral("--password") << password;
        process.start(program(), arguments);
        if (!process.waitForStarted(10000))
            return -1;
        if (!asOption)
            process.write(password.toUtf8() + '\n');
        process.closeWriteChannel();
        if (!process.waitForFinished(30000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Starts the service on a free port and reads the port it prints.
    bool start()
    {
        service.setProcessEnvironment(environment);
        service.start(program(), QStringList());
        if (!service.waitForStarted(10000))
            return false;
        while (!service.canReadLine()) {
            if (!service.waitForReadyRead(10000))
                return false;
        }
        const QByteArray line = service.readLine().trimmed();
        const QByteArray prefix = "Listening on http://127.0.0.1:";
        if (!line.startsWith(prefix))
            return false;
        port = line.mid(prefix.size()).toUShort();
        return port != 0;
    }

    // Sends the bytes as they are and reads the answer up to the close.
    Answer raw(const QByteArray &bytes)
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForConnected(5000))
            return {};
        socket.write(bytes);
        QByteArray answer;
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(30000))
            answer += socket.readAll();
        answer += socket.readAll();
        Answer result;
        result.status = answer.mid(9, 3).toInt();
        const int bodyStart = answer.indexOf("\r\n\r\n");
        if (answer.startsWith("HTTP/1.1 ") && bodyStart > 0)
            result.json = QJsonDocument::fromJson(answer.mid(bodyStart + 4)).object();
        return result;
    }

    Answer request(const QByteArray &method, const QByteArray &path, const QList<QByteArray> &headers,
                   const QByteArray &body = QByteArray())
    {
        QByteArray bytes = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (const QByteArray &header : headers)
            bytes += header + "\r\n";
        if (!body.isEmpty() || method == "POST")
            bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return raw(bytes + "\r\n" + body);
    }

    Answer grant(const QByteArray &body, const QByteArray &authorization = Basic)
    {
        return request("POST", TokenPath,
                       {"Content-Type: application/x-www-form-urlencoded", "Authorization: " + authorization}, body);
    }

    Answer account(const QByteArray &token)
    {
        return request("GET", AccountPath, {"Authorization: Bearer " + token});
    }

    QTemporaryDir data;
    QProcessEnvironment environment;
    QProcess service;
    quint16 port = 0;
};

} // namespace

TEST_F(LocalAccountService, AddedUsersAreKeptAsSaltedHashesInAPrivateFolder)
{
    const QString password = QStringLiteral("Same pass 1!");
    ASSERT_EQ(addUser(QStringLiteral("alice@example.com"), password, true), 0);
    ASSERT_EQ(addUser(QStringLiteral("bob@example.com"), password), 0);

    QFile file(usersFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains(password.toUtf8()));
    EXPECT_FALSE(text.contains(password.toUtf8().toBase64()));
    const QJsonArray users = QJsonDocument::fromJson(text).object().value(QStringLiteral("users")).toArray();
    ASSERT_EQ(users.size(), 2);
    EXPECT_NE(users.at(0).toObject().value(QStringLiteral("hash")),
              users.at(1).toObject().value(QStringLiteral("hash")));

    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;
    EXPECT_FALSE(QFileInfo(QFileInfo(usersFile()).absolutePath()).permissions() & others);
    EXPECT_FALSE(QFileInfo(usersFile()).permissions() & others);

    // A taken name, in any case, and an empty password are refused and change nothing.
    EXPECT_EQ(addUser(QStringLiteral("Alice@Example.com"), QStringLiteral("other")), 1);
    EXPECT_EQ(addUser(QStringLiteral("carol@example.com"), QString()), 1);
    QFile again(usersFile());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), text);
}

TEST_F(LocalAccountService, PasswordGrantAndAccountQuery)
{
    const QString password = QStringLiteral("p&s= +!ü||x");
    ASSERT_EQ(addUser(QStringLiteral("Alice@Example.com"), password), 0);
    ASSERT_TRUE(start());

    const struct {
        const char *name;
        QByteArray body;
        QByteArray authorization;
        int status;
    } cases[] = {
        {"right password", grantBody(QStringLiteral("Alice@Example.com"), password), Basic, 200},
        {"name in another case", grantBody(QStringLiteral("alice@example.com"), password), Basic, 200},
        {"wrong password", grantBody(QStringLiteral("Alice@Example.com"), QStringLiteral("p&s= +!")), Basic, 401},
        {"unknown user", grantBody(QStringLiteral("nobody@example.com"), password), Basic, 401},
        {"no client credential", grantBody(QStringLiteral("Alice@Example.com"), password), "Bearer x", 401},
        {"user name without the password",
         "grant_type=password&username=Alice%40Example.com&password=" + encode(password), Basic, 400},
        {"other grant", "grant_type=client_credentials&username=a%7C%7Cb&password=b", Basic, 400},
        {"broken escape", "grant_type=password&username=a%7C%7Cb%2&password=b%2", Basic, 400},
        {"repeated field", grantBody(QStringLiteral("a"), QStringLiteral("b")) + "&password=b", Basic, 400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = grant(c.body, c.authorization);
        EXPECT_EQ(answer.status, c.status);
        const QString token = answer.json.value(QStringLiteral("access_token")).toString();
        if (c.status != 200) {
            EXPECT_TRUE(token.isEmpty());
            continue;
        }
        ASSERT_FALSE(token.isEmpty());
        const Answer user = account(token.toLatin1());
        EXPECT_EQ(user.status, 200);
        EXPECT_EQ(user.json.value(QStringLiteral("Name")).toString(), QStringLiteral("Alice@Example.com"));
        EXPECT_FALSE(user.json.value(QStringLiteral("companyAccount")).toString().isEmpty());
    }

    EXPECT_EQ(account("not-a-token").status, 401);
    EXPECT_EQ(request("GET", AccountPath, {}).status, 401);
}

TEST_F(LocalAccountService, TheTransportsTokenRequestIsAnswered)
{
    const QString password = QStringLiteral("a b+c&d=e!");
    ASSERT_EQ(addUser(QStringLiteral("dora@example.com"), password), 0);
    ASSERT_TRUE(start());
    const QString host = QStringLiteral("http://127.0.0.1:%1").arg(port);

    VYNNetwork *network = VYNNetwork::getInstance();
    VYNNetworkMethod post = VYNNetworkPost;
    QJsonObject answer;
    const int status = network->sendString(
        post, host + QString::fromLatin1(TokenPath),
        {{QStringLiteral("content-type"), QStringLiteral("application/x-www-form-urlencoded")},
         {QStringLiteral("Authorization"), QString::fromLatin1(Basic)}},
        QString::fromLatin1(grantBody(QStringLiteral("dora@example.com"), password)), answer);
    ASSERT_EQ(status, 200);
    network->setHeaders({{QStringLiteral("Authorization"),
                          QStringLiteral("Bearer ") + answer.value(QStringLiteral("access_token")).toString()}});
    VYNNetworkMethod get = VYNNetworkGet;
    QJsonObject user;
    EXPECT_EQ(network->sendString(get, host + QString::fromLatin1(AccountPath), {}, QString(), user), 200);
    EXPECT_EQ(user.value(QStringLiteral("Name")).toString(), QStringLiteral("dora@example.com"));
    VYNNetwork::delInstance();
}

TEST_F(LocalAccountService, OtherRequestsAreRefused)
{
    ASSERT_TRUE(start());
    const struct {
        const char *name;
        QByteArray bytes;
        int status;
    } cases[] = {
        {"other path", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"token path by GET", "GET " + TokenPath + " HTTP/1.1\r\n\r\n", 404},
        {"account path by POST", "POST " + AccountPath + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 404},
        {"path below the token path", "POST " + TokenPath + "/x HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 404},
        {"not HTTP", "hello there\r\n\r\n", 400},
        {"no version", "GET /\r\n\r\n", 400},
        {"header without colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", 400},
        {"bad length", "POST " + TokenPath + " HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"chunked body", "POST " + TokenPath + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"endless header", "GET / HTTP/1.1\r\nX: " + QByteArray(20000, 'a'), 400},
        {"form of another type",
         "POST " + TokenPath + " HTTP/1.1\r\nContent-Type: application/json\r\nAuthorization: " + Basic
             + "\r\nContent-Length: 2\r\n\r\n{}",
         400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(raw(c.bytes).status, c.status);
    }
}
