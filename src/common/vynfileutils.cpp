#include "vynfileutils.h"

#include "kvdcommon.h"
#include "winapi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include <limits>

namespace {

constexpr int DefaultNameMaxLength = 50;
constexpr int DefaultPathMaxLength = 255;
const QLatin1String OmitMark("[Omit]");

// An optional file of the user's configuration; nothing in the suite writes it.
void lengthLimits(int &nameMax, int &pathMax)
{
    nameMax = DefaultNameMaxLength;
    pathMax = DefaultPathMaxLength;
    const QString file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                QStringLiteral("Veltrane/VYN/directoryLengthConfig.ini"));
    if (file.isEmpty())
        return;
    QSettings ini(file, QSettings::IniFormat);
    if (!ini.value(QStringLiteral("Config/Effect")).toBool())
        return;
    nameMax = ini.value(QStringLiteral("Config/nameMaxLength"), 0).toInt();
    pathMax = ini.value(QStringLiteral("Config/directoryMaxLength"), 0).toInt();
}

QString baseFolder(const QString &base)
{
    return base.isEmpty() ? slash(QDir::tempPath()) : slash(base);
}

} // namespace

QString slash(const QString &path)
{
    return path.isEmpty() ? QString() : includeTrailingPathDelimiter(path);
}

QString checkDirectory(const QString &path)
{
    if (path.isEmpty() || QDir::isRelativePath(path) || !forceDirectories(path))
        return QString();
    return path;
}

QString createTempDirectory(const QString &base)
{
    const QString folder = checkDirectory(baseFolder(base) + createGuidString());
    if (base.isEmpty() && !folder.isEmpty())
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString createIncreaseDirectory(const QString &base)
{
    const QString folder = baseFolder(base);
    int number = 1;
    const QFileInfoList subfolders = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    if (!subfolders.isEmpty()) {
        bool ok = false;
        const int newest = subfolders.first().fileName().toInt(&ok);
        if (ok)
            number = newest + 1;
    }
    if (checkDirectory(folder).isEmpty())
        return QString();
    // A taken number may hold another project's files: only a folder this call made is handed out.
    QDir dir(folder);
    for (; number < std::numeric_limits<int>::max(); ++number) {
        const QString name = QString::number(number);
        if (dir.mkdir(name))
            return slash(folder + name);
        if (!QFileInfo::exists(folder + name))
            break;
    }
    return QString();
}

QString GetProjectSaveDirectory(const QString &base, const QString &name, const QString &key)
{
    if (base.isEmpty() || QDir::isRelativePath(base))
        return QString();
    const QFileInfoList subfolders = QDir(base).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &subfolder : subfolders) {
        if (subfolder.fileName().contains(key, Qt::CaseInsensitive))
            return slash(subfolder.absoluteFilePath());
    }
    const QString folderName = generateIncompleteName(name, key, slash(base), 50) + key;
    if (!isPlainFileName(folderName))
        return QString();
    return slash(base) + slash(folderName);
}

QString generateIncompleteName(QString name, const QString &suffix, const QString &folder, int reserve)
{
    int nameMax = 0;
    int pathMax = 0;
    lengthLimits(nameMax, pathMax);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    auto pathLength = [&]() { return reserve + folder.length() + slash(QString(name + suffix)).length(); };
    if (name.length() <= nameMax && pathLength() <= pathMax)
        return name;
    name = name.left(std::max(0, nameMax - 1));
    if (pathLength() > pathMax) {
        const int room = pathMax - suffix.length() - folder.length() - reserve - OmitMark.size();
        if (room < 1)
            return QString();
        name = name.left(room);
    }
    return name + OmitMark;
}

bool ForceDelDirectory(const QString &path)
{
    if (path.isEmpty())
        return true;
    if (QDir::isRelativePath(path))
        return false;
    const QFileInfo info(path);
    if (info.isSymLink())
        QFile::remove(path);
    else if (info.isDir())
        QDir(path).removeRecursively();
    return !QFileInfo(path).isDir();
}

bool createFile(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

QString getFileMD5(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

QString createGuid()
{
    return QUuid::createUuid().toString();
}

QString GetFileVertion(QString path)
{
    quint16 version[4] = {};
    if (!winapi::fileVersion(path, version))
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]);
}

QString GetFileSuffix(const QString &path)
{
    return QFileInfo(path).suffix();
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    const bool drivePrefix = name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter();
    return !drivePrefix;
}
