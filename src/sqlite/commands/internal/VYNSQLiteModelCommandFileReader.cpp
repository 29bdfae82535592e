#include "VYNSQLiteModelCommandFileReader.h"

#include "IVYNSQLiteModelCommand.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "vyncommandstream.h"

#include <QDataStream>
#include <QFile>

#include <memory>

const QString VYNSQLiteModelCommandFileReader::Magic = QStringLiteral("SQLITE_LOG");

VYNSQLiteModelCommandFileReader::~VYNSQLiteModelCommandFileReader()
{
    clear();
}

void VYNSQLiteModelCommandFileReader::clear()
{
    qDeleteAll(m_undoCommands);
    qDeleteAll(m_redoCommands);
    m_undoCommands.clear();
    m_redoCommands.clear();
}

bool VYNSQLiteModelCommandFileReader::loadFromFile(const QString &path)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_6);
    QString magic;
    qint32 version = 0;
    qint32 reserved = 0;
    stream >> magic >> version >> reserved;
    if (magic != Magic)
        return false;
    qint32 undoCount = 0;
    qint32 redoCount = 0;
    stream >> undoCount >> redoCount;
    while (!stream.atEnd() && (m_undoCommands.size() < undoCount || m_redoCommands.size() < redoCount)) {
        std::unique_ptr<IVYNSQLiteModelCommand> command(readCommand(stream));
        if (!command || stream.status() != QDataStream::Ok)
            break;
        if (m_undoCommands.size() < undoCount)
            m_undoCommands.append(command.release());
        else
            m_redoCommands.append(command.release());
    }
    return true;
}

IVYNSQLiteModelCommandFile *CreateSQLiteModelCommandFile()
{
    return new VYNSQLiteModelCommandFileReader;
}

bool IVYNSQLiteModelCommandCenter::hasLog(const QString &path)
{
    std::unique_ptr<IVYNSQLiteModelCommandFile> file(CreateSQLiteModelCommandFile());
    if (!file->loadFromFile(path))
        return false;
    return static_cast<VYNSQLiteModelCommandFileReader *>(file.get())->getUndoCMDCount() > 0;
}
