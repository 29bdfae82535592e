#include "VYNLocalAccountService.h"
#include "VYNLocalAccountUsers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VYNLocalAccountService"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Answers the password grant and the account query for the local users on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 or none picks a free one."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption addUserOption(QStringLiteral("add-user"),
                                           QStringLiteral("Adds a user and ends; the password comes from --password "
                                                          "or the first line of the standard input."),
                                           QStringLiteral("name"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Password of the user to add."),
                                            QStringLiteral("password"));
    parser.addOption(portOption);
    parser.addOption(addUserOption);
    parser.addOption(passwordOption);
    parser.process(app);

    const QString usersFile = VYNLocalAccountUsers::defaultFileName();
    if (usersFile.isEmpty()) {
        std::fprintf(stderr, "There is no local data folder.\n");
        return 1;
    }

    if (parser.isSet(addUserOption)) {
        QString password;
        if (parser.isSet(passwordOption)) {
            password = parser.value(passwordOption);
        } else {
            QTextStream in(stdin);
            password = in.readLine();
        }
        QString error;
        VYNLocalAccountUsers users(usersFile);
        if (!users.addUser(parser.value(addUserOption), password, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("Added user %s\n", qPrintable(parser.value(addUserOption)));
        return 0;
    }

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "The port %s is not a port number.\n", qPrintable(parser.value(portOption)));
        return 1;
    }
    VYNLocalAccountService service(usersFile);
    if (!service.listen(static_cast<quint16>(port))) {
        std::fprintf(stderr, "Cannot listen on 127.0.0.1:%u.\n", port);
        return 1;
    }
    std::printf("Listening on http://127.0.0.1:%u\n", static_cast<unsigned>(service.port()));
    std::fflush(stdout);
    return app.exec();
}
