#include "VYNIniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStringList>

#include <memory>

namespace {

QMutex *lockOf(const QString &path)
{
    static QMutex guard;
    static QHash<QString, std::shared_ptr<QMutex>> locks;
    const QString key = QFileInfo(path).absoluteFilePath();
    QMutexLocker locker(&guard);
    auto &lock = locks[key];
    if (!lock)
        lock = std::make_shared<QMutex>();
    return lock.get();
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The group name of a "[group]" line, or a null text for any other line.
QString groupOf(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return QString();
}

bool splitEntry(const QString &line, QString &key, QString &value)
{
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return false;
    key = line.left(equals).trimmed();
    value = line.mid(equals + 1).trimmed();
    return !key.isEmpty();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

VYNIniFile::VYNIniFile(const QString &path)
    : m_path(path)
{
}

QString VYNIniFile::value(const QString &group, const QString &key) const
{
    QMutexLocker locker(lockOf(m_path));
    bool inGroup = false;
    for (const QString &line : readLines(m_path)) {
        const QString name = groupOf(line);
        if (!name.isNull()) {
            inGroup = sameName(name, group);
            continue;
        }
        QString entryKey, entryValue;
        if (inGroup && splitEntry(line, entryKey, entryValue) && sameName(entryKey, key))
            return entryValue.left(MaxValueLength);
    }
    return QString();
}

bool VYNIniFile::setValue(const QString &group, const QString &key, const QString &value)
{
    QMutexLocker locker(lockOf(m_path));
    QStringList lines = readLines(m_path);
    const QString entry = key + QLatin1Char('=') + value;

    int groupLine = -1;
    int groupEnd = -1; // the line after the group's last entry
    bool done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        const QString name = groupOf(lines.at(i));
        if (!name.isNull()) {
            if (groupLine >= 0)
                break;
            if (sameName(name, group)) {
                groupLine = i;
                groupEnd = i + 1;
            }
            continue;
        }
        if (groupLine < 0)
            continue;
        QString entryKey, entryValue;
        if (splitEntry(lines.at(i), entryKey, entryValue) && sameName(entryKey, key)) {
            lines[i] = entry;
            done = true;
        } else if (!lines.at(i).trimmed().isEmpty()) {
            groupEnd = i + 1;
        }
    }
    if (!done) {
        if (groupLine < 0) {
            lines << QLatin1Char('[') + group + QLatin1Char(']') << entry;
        } else {
            lines.insert(groupEnd, entry);
        }
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set on the temporary file, so the file never shows its contents to others.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
