#pragma once

#include "vyncollaboration_global.h"

#include <QJsonObject>
#include <QObject>

// Passes the server broker's messages to the program as JSON objects.
class VYNCOLLABORATION_EXPORT VYNCWMessage : public QObject
{
    Q_OBJECT

public:
    VYNCWMessage();
    ~VYNCWMessage() override;

    virtual bool start() = 0;
    virtual bool stop() = 0;
    // Closes the broker connection.
    virtual bool stopMsg();
    virtual QString connectionText() = 0;

    void setBrokerURI(const QString &uri);
    void setUserName(const QString &userName);
    void setPassword(const QString &password);
    void setTopic(const QString &topic);

signals:
    void notify(const QJsonObject &message);
    // For receivers connected with Qt::BlockingQueuedConnection.
    void notify_BlockingQueuedConnection(const QJsonObject &message);

protected:
    // Read by the back end when it connects.
    QString m_brokerURI;
    QString m_userName;
    QString m_password;
    QString m_topic;
};
