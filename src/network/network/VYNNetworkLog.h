#pragma once

#include "vynnetwork_global.h"

#include <QAtomicPointer>
#include <QString>

#include <log4cplus/logger.h>

// The log of everything that goes over the network: a log4cplus logger named
// "VYNNetworkLog" writing to one or more rolling files. Messages are written as
// given; callers mask secrets before logging.
class VYNNETWORK_EXPORT VYNNetworkLog
{
public:
    static constexpr long MaxFileSize = 10485760;
    static constexpr int MaxBackupIndex = 1;

    // Opens the log on the default file first when nothing was opened yet.
    static log4cplus::Logger &getLogger();
    // Adds one more file to the log; earlier files keep receiving lines.
    static void initLog(const QString &fileName);

    static void logDebug(const QString &message);
    static void logInfo(const QString &message);
    static void logWarn(const QString &message);
    static void logError(const QString &message);
    static void logFatal(const QString &message);

    // The folder of the default file: the shared documents folder plus
    // "Veltrane/ZUR ED/Client/log".
    static QString defaultFolder();

    VYNNetworkLog(const VYNNetworkLog &other);
    VYNNetworkLog &operator=(const VYNNetworkLog &other);

protected:
    VYNNetworkLog();
    ~VYNNetworkLog();

private:
    static void initLogLocked(const QString &fileName);

    // Read without the lock by every log call, so it is atomic.
    static QAtomicPointer<VYNNetworkLog> m_pInstance;
    log4cplus::Logger m_logger;
};
