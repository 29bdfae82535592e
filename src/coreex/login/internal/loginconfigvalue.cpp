#include "loginconfigvalue.h"

#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <QStringList>

namespace {

QMutex s_fileLock;

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

bool isGroup(const QString &line, QString *name = nullptr)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']')))
        return false;
    if (name)
        *name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

bool isKey(const QString &line, const QString &key)
{
    const int equals = line.indexOf(QLatin1Char('='));
    return equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

namespace loginconfigvalue {

QString read(const QString &path, const QString &group, const QString &key)
{
    QMutexLocker locker(&s_fileLock);
    bool inGroup = false;
    for (QString line : readLines(path)) {
        line.remove(QLatin1Char('\r'));
        QString name;
        if (isGroup(line, &name))
            inGroup = name.compare(group, Qt::CaseInsensitive) == 0;
        else if (inGroup && isKey(line, key))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return QString();
}

bool write(const QString &path, const QString &group, const QString &key, const QString &value)
{
    QMutexLocker locker(&s_fileLock);
    QStringList lines = readLines(path);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const QString entry = key + QLatin1Char('=') + value;
    int groupLine = -1;
    int insertAt = -1;
    bool done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        QString name;
        if (isGroup(lines.at(i), &name)) {
            if (groupLine >= 0)
                break;
            if (name.compare(group, Qt::CaseInsensitive) == 0) {
                groupLine = i;
                insertAt = i + 1;
            }
        } else if (groupLine >= 0) {
            if (isKey(lines.at(i), key)) {
                lines[i] = entry;
                done = true;
            } else if (!lines.at(i).trimmed().isEmpty()) {
                insertAt = i + 1;
            }
        }
    }
    if (!done) {
        if (groupLine < 0) {
            lines << QLatin1Char('[') + group + QLatin1Char(']') << entry;
        } else {
            lines.insert(insertAt, entry);
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.commit();
}

} // namespace loginconfigvalue
