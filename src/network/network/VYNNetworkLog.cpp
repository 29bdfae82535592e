#include "VYNNetworkLog.h"

#include "kvdcommon.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <log4cplus/fileappender.h>
#include <log4cplus/initializer.h>
#include <log4cplus/layout.h>
#include <log4cplus/loggingmacros.h>

#include <memory>

namespace {

const char *const LinePattern = "%D{%Y-%m-%d %H:%M:%S.%q}-[%F:%L] %p %m %n";

QMutex &initMutex()
{
    static QMutex mutex;
    return mutex;
}

log4cplus::tstring toTString(const QString &text)
{
#if defined(UNICODE)
    return text.toStdWString();
#else
    return text.toStdString();
#endif
}

// Creates each missing folder of the path readable by its owner only, since
// the log shows addresses and requests of the user.
void makePrivatePath(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    const QStringList parts = clean.split(QLatin1Char('/'));
    QString path;
    for (int i = 0; i < parts.size(); ++i) {
        path += (i == 0 ? QString() : QStringLiteral("/")) + parts.at(i);
        if (path.isEmpty() || QDir(path).exists())
            continue;
        if (!QDir().mkdir(path))
            return;
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void logAt(int level, const QString &message, const char *file, int line, const char *function)
{
    log4cplus::Logger &logger = VYNNetworkLog::getLogger();
    if (!logger.isEnabledFor(level))
        return;
    const QByteArray local = message.toLocal8Bit();
    log4cplus::tostringstream &stream = log4cplus::detail::get_macro_body_oss();
    stream << LOG4CPLUS_STRING_TO_TSTRING(std::string(local.constData(), size_t(local.size())));
    log4cplus::detail::macro_forced_log(logger, level, stream.str(), file, line, function);
}

} // namespace

QAtomicPointer<VYNNetworkLog> VYNNetworkLog::m_pInstance;

VYNNetworkLog::VYNNetworkLog() = default;
VYNNetworkLog::~VYNNetworkLog() = default;
VYNNetworkLog::VYNNetworkLog(const VYNNetworkLog &other) = default;
VYNNetworkLog &VYNNetworkLog::operator=(const VYNNetworkLog &other) = default;

QString VYNNetworkLog::defaultFolder()
{
    return getCommonDocumentsPath() + QStringLiteral("Veltrane/ZUR ED/Client/log");
}

void VYNNetworkLog::initLog(const QString &fileName)
{
    QMutexLocker locker(&initMutex());
    initLogLocked(fileName);
}

void VYNNetworkLog::initLogLocked(const QString &fileName)
{
    log4cplus::initialize();
    VYNNetworkLog *holder = m_pInstance.loadAcquire();
    if (!holder)
        holder = new VYNNetworkLog;

    log4cplus::SharedAppenderPtr appender(
        new log4cplus::RollingFileAppender(toTString(fileName), MaxFileSize, MaxBackupIndex, true, false));
    appender->setLayout(std::unique_ptr<log4cplus::Layout>(
        new log4cplus::PatternLayout(LOG4CPLUS_C_STR_TO_TSTRING(LinePattern))));

    holder->m_logger = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("VYNNetworkLog"));
    holder->m_logger.addAppender(appender);
    holder->m_logger.setLogLevel(log4cplus::TRACE_LOG_LEVEL);
    m_pInstance.storeRelease(holder);
}

log4cplus::Logger &VYNNetworkLog::getLogger()
{
    if (!m_pInstance.loadAcquire()) {
        QMutexLocker locker(&initMutex());
        if (!m_pInstance.loadAcquire()) {
            const QString folder = defaultFolder();
            makePrivatePath(folder);
            const QString file = folder + QStringLiteral("/VYNNetworkLog_")
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
                + QStringLiteral(".log");
            initLogLocked(file);
        }
    }
    return m_pInstance.loadAcquire()->m_logger;
}

// Each reports its own location, not the caller's.
void VYNNetworkLog::logDebug(const QString &message)
{
    logAt(log4cplus::DEBUG_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNNetworkLog::logInfo(const QString &message)
{
    logAt(log4cplus::INFO_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNNetworkLog::logWarn(const QString &message)
{
    logAt(log4cplus::WARN_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNNetworkLog::logError(const QString &message)
{
    logAt(log4cplus::ERROR_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}

void VYNNetworkLog::logFatal(const QString &message)
{
    logAt(log4cplus::FATAL_LOG_LEVEL, message, __FILE__, __LINE__, LOG4CPLUS_MACRO_FUNCTION());
}
