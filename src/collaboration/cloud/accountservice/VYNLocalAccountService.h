#pragma once

#include "VYNLocalAccountUsers.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// The account service of the local back end on 127.0.0.1: the OAuth password
// grant at /ostrelveltauth-v1/oauth/token and the account query at
// /ostrelveltauth-v1/api/user-admin-account, one request per connection.
// Tokens live only as long as the process.
class VYNLocalAccountService : public QObject
{
    Q_OBJECT

public:
    explicit VYNLocalAccountService(const QString &usersFileName, QObject *parent = nullptr);
    ~VYNLocalAccountService() override;

    // Port 0 takes a free one; false when the port cannot be had.
    bool listen(quint16 port);
    quint16 port() const;

private:
    struct Reply
    {
        int status = 200;
        QByteArray body;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    // Answers once the request is complete; false while more bytes are needed.
    bool handle(QTcpSocket *socket, QByteArray &buffer, Reply &reply);
    Reply route(const QByteArray &method, const QByteArray &path, const QHash<QByteArray, QByteArray> &headers,
                const QByteArray &body);
    Reply tokenRequest(const QHash<QByteArray, QByteArray> &headers, const QByteArray &body);
    Reply accountRequest(const QHash<QByteArray, QByteArray> &headers) const;
    void send(QTcpSocket *socket, const Reply &reply);

    QTcpServer *m_server;
    VYNLocalAccountUsers m_users;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, bool> m_continued;
    // Access token to the user's name as stored.
    QHash<QString, QString> m_tokens;
};
