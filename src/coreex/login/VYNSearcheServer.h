#pragma once

#include "vyncoreex_global.h"

#include "VYNServerInfo.h"

#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QStringList>

class VYNSearchServerThread;

// Searches the local network for servers through the loaded back end, in a thread
// of its own, and reports each server found once per search in the GUI thread.
class VYNCOREEX_EXPORT VYNSearcheServer : public QObject
{
    Q_OBJECT

public:
    VYNSearcheServer();
    ~VYNSearcheServer() override;

    // Returns at once; the end of the search comes as sendSearchEnd.
    void startSearch();
    // Returns when the search thread has ended.
    void stopSearch();

signals:
    void sendServerInfo(VYNServerInfo &serverInfo);
    void sendSearchEnd();

public slots:
    void onSearchBegin();
    void therdEnd();
    void searchServerReturn(QString &hostInfo, int progress, int total);
    void onSearchfinish(QStringList list);

private:
    void report(const QString &hostInfo);
    void disconnectProgress();

    VYNSearchServerThread *searchThread = nullptr;
    int timeoutMs = 3000;
    QMetaObject::Connection progressConnection;
    // A server comes both as progress and in the final list.
    QSet<QString> reported;
};
