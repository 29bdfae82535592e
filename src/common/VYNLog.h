#pragma once

#include "vyncommon_global.h"

#include <QString>
#include <QStringList>

#include <log4cplus/logger.h>
#include <log4cplus/loggingmacros.h>

// The suite's one logging front over log4cplus. The program sets it up once at
// start; before that every log call is a no-op. Levels are log4cplus's numbers:
// 0 trace, 10000 debug, 20000 info, 30000 warn, 40000 error, 50000 fatal.
class VYNCOMMON_EXPORT VYNLog
{
public:
    static constexpr long MaxFileSize = 10485760;
    static constexpr int MaxBackupIndex = 1;

    // Sets up the rolling log file on the first call; later calls change nothing.
    static bool initLog(const char *fileName, int level, int fileNameWidth);
    static bool inited();
    static log4cplus::Logger &getLogger();

    static void logDebug(const QString &message);
    static void logInfo(const QString &message);
    static void logWarn(const QString &message);
    static void logError(const QString &message);
    static void logFatal(const QString &message);

    // Removes the files of the folder matching the filters that were last
    // modified `days` or more calendar days ago.
    static void deleteExpiredLogFiles(const QString &folder, QStringList &filters, int days);

    // The line layout for a given width of the source-file field (0: unpadded).
    static QString linePattern(int fileNameWidth);

    // Emits a message with the caller's location; the VYN_LOG_* macros call it
    // only after checking that the level is enabled.
    static void logAt(int level, const QString &message, const char *file, int line,
                      const char *function);
    static bool isEnabledFor(int level);
};

#define VYN_LOG_AT(level, message)                                                          \
    do {                                                                                    \
        if (VYNLog::isEnabledFor(level))                                                    \
            VYNLog::logAt(level, (message), __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION()); \
    } while (false)

#define VYN_LOG_TRACE(message) VYN_LOG_AT(log4cplus::TRACE_LOG_LEVEL, message)
#define VYN_LOG_DEBUG(message) VYN_LOG_AT(log4cplus::DEBUG_LOG_LEVEL, message)
#define VYN_LOG_INFO(message) VYN_LOG_AT(log4cplus::INFO_LOG_LEVEL, message)
#define VYN_LOG_WARN(message) VYN_LOG_AT(log4cplus::WARN_LOG_LEVEL, message)
#define VYN_LOG_ERROR(message) VYN_LOG_AT(log4cplus::ERROR_LOG_LEVEL, message)
#define VYN_LOG_FATAL(message) VYN_LOG_AT(log4cplus::FATAL_LOG_LEVEL, message)
