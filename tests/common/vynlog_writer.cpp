#include "VYNLog.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Runs logging commands given as arguments, in order:
//   init <file> <level> <width> | debug|info|warn|error|fatal <text> | macro <level> <text>
//   bulk <bytes> | inited
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &cmd = args.at(i);
        if (cmd == QLatin1String("init")) {
            const QByteArray file = args.value(i + 1).toUtf8();
            const bool ok = VYNLog::initLog(file.constData(), args.value(i + 2).toInt(), args.value(i + 3).toInt());
            std::printf("init %d\n", ok ? 1 : 0);
            i += 3;
        } else if (cmd == QLatin1String("debug")) {
            VYNLog::logDebug(args.value(++i));
        } else if (cmd == QLatin1String("info")) {
            VYNLog::logInfo(args.value(++i));
        } else if (cmd == QLatin1String("warn")) {
            VYNLog::logWarn(args.value(++i));
        } else if (cmd == QLatin1String("error")) {
            VYNLog::logError(args.value(++i));
        } else if (cmd == QLatin1String("fatal")) {
            VYNLog::logFatal(args.value(++i));
        } else if (cmd == QLatin1String("macro")) {
            const int level = args.value(i + 1).toInt();
            VYN_LOG_AT(level, args.value(i + 2));
            i += 2;
        } else if (cmd == QLatin1String("bulk")) {
            const qint64 bytes = args.value(++i).toLongLong();
            const QString text(100, QLatin1Char('x'));
            for (qint64 written = 0; written < bytes; written += text.size() + 60)
                VYNLog::logInfo(text);
        } else if (cmd == QLatin1String("inited")) {
            std::printf("inited %d\n", VYNLog::inited() ? 1 : 0);
        } else {
            std::fprintf(stderr, "unknown command %s\n", qPrintable(cmd));
            return 2;
        }
    }
    std::fflush(stdout);
    return 0;
}
