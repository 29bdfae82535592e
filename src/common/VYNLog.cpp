#include "VYNLog.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <log4cplus/config.hxx>
#include <log4cplus/fileappender.h>
#include <log4cplus/layout.h>

namespace {

bool s_inited = false;

log4cplus::Logger &processLogger()
{
    static log4cplus::Logger logger;
    return logger;
}

log4cplus::tstring toTString(const QString &text)
{
#if defined(UNICODE)
    return text.toStdWString();
#else
    return text.toStdString();
#endif
}

} // namespace

bool VYNLog::initLog(const char *fileName, int level, int fileNameWidth)
{
    if (s_inited)
        return s_inited;

    log4cplus::initialize();
    const QString file = QString::fromUtf8(fileName);
    log4cplus::SharedAppenderPtr appender(new log4cplus::RollingFileAppender(
        toTString(file), MaxFileSize, MaxBackupIndex, true, false));
    appender->setLayout(
        std::unique_ptr<log4cplus::Layout>(new log4cplus::PatternLayout(toTString(linePattern(fileNameWidth)))));

    processLogger() = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("VYN"));
    processLogger().addAppender(appender);
    processLogger().setLogLevel(level);

    s_inited = true;
    return s_inited;
}

bool VYNLog::inited()
{
    return s_inited;
}

log4cplus::Logger &VYNLog::getLogger()
{
    return processLogger();
}

QString VYNLog::linePattern(int fileNameWidth)
{
    const QString modifier = fileNameWidth < 1 ? QString() : QStringLiteral("%1.%1").arg(fileNameWidth);
    return QStringLiteral("%D{%Y-%m-%d %H:%M:%S.%q}-[%") + modifier + QStringLiteral("F:%L] %p %m %n");
}

bool VYNLog::isEnabledFor(int level)
{
    return s_inited && processLogger().isEnabledFor(level);
}

void VYNLog::logAt(int level, const QString &message, const char *file, int line, const char *function)
{
    if (!isEnabledFor(level))
        return;
    log4cplus::tostringstream &stream = log4cplus::detail::get_macro_body_oss();
    stream << toTString(message);
    log4cplus::detail::macro_forced_log(processLogger(), level, stream.str(), file, line, function);
}

// These five report their own location, not the caller's: only the macros carry the call site.
void VYNLog::logDebug(const QString &message)
{
    logAt(log4cplus::DEBUG_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNLog::logInfo(const QString &message)
{
    logAt(log4cplus::INFO_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNLog::logWarn(const QString &message)
{
    logAt(log4cplus::WARN_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNLog::logError(const QString &message)
{
    logAt(log4cplus::ERROR_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNLog::logFatal(const QString &message)
{
    logAt(log4cplus::FATAL_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNLog::deleteExpiredLogFiles(const QString &folder, QStringList &filters, int days)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    const QDate today = QDate::currentDate();
    const QFileInfoList entries = dir.entryInfoList(filters, QDir::NoFilter, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (!entry.isFile())
            continue;
        if (entry.lastModified().date().daysTo(today) >= days)
            QFile::remove(entry.absoluteFilePath());
    }
}
