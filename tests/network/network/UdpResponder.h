#pragma once

#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QUdpSocket>

// A server machine's watchdog on 127.0.0.1: answers each question with the
// datagrams listed for it ("fail" for questions it does not know), all sent at once.
class UdpResponder
{
public:
    UdpResponder()
    {
        socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] { respond(); });
    }

    quint16 port() const { return socket.localPort(); }

    QMap<QString, QStringList> answers;
    QList<quint16> senderPorts;

private:
    void respond()
    {
        while (socket.hasPendingDatagrams()) {
            QByteArray datagram(int(socket.pendingDatagramSize()), Qt::Uninitialized);
            QHostAddress sender;
            quint16 senderPort = 0;
            datagram.resize(int(socket.readDatagram(datagram.data(), datagram.size(), &sender, &senderPort)));
            senderPorts.append(senderPort);
            const QStringList replies =
                answers.value(QString::fromUtf8(datagram), QStringList{QStringLiteral("fail")});
            for (const QString &reply : replies)
                socket.writeDatagram(reply.toUtf8(), sender, senderPort);
        }
    }

    QUdpSocket socket;
};
