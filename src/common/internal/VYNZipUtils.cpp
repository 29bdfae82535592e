#include "VYNZipUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isBelow(const QString &folder, const QString &path)
{
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(root) && path.size() > root.size();
}

} // namespace

namespace VYNZipUtils {

QString entryTargetPath(const QString &folder, const QString &entryName)
{
    if (folder.isEmpty() || entryName.isEmpty() || entryName.contains(QChar(0)))
        return QString();
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')))
        return QString();
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
    return isBelow(root, target) ? target : QString();
}

bool liesInside(const QString &folder, const QString &path)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && !real.isEmpty() && (real == root || isBelow(root, real));
}

} // namespace VYNZipUtils
