#include "VYNUIResource.h"

#include "VYNStyleHelper.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <vector>
#endif

namespace {

const QString StyleNameToken = QStringLiteral("$StyleName$");

QString &cachedAppPath()
{
    static QString path;
    return path;
}

// Windows may report the folder in its 8.3 short form; everything else has no short names.
QString longPathName(const QString &path)
{
#ifdef Q_OS_WIN
    const std::wstring shortPath = QDir::toNativeSeparators(path).toStdWString();
    DWORD needed = GetLongPathNameW(shortPath.c_str(), nullptr, 0);
    if (needed == 0)
        return QString();
    std::vector<wchar_t> buffer(needed + 1, L'\0');
    const DWORD written = GetLongPathNameW(shortPath.c_str(), buffer.data(), DWORD(buffer.size()));
    if (written == 0 || written >= buffer.size())
        return QString();
    return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), int(written)));
#else
    return path;
#endif
}

} // namespace

VYNUIResource::VYNUIResource(QObject *parent)
    : QObject(parent)
{
}

VYNUIResource::~VYNUIResource() = default;

QString VYNUIResource::getAppAbsPath()
{
    QString &cache = cachedAppPath();
    if (!cache.isEmpty())
        return cache;
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString longForm = longPathName(appDir);
    // A failed look-up must not leave callers with an empty folder.
    cache = longForm.isEmpty() ? appDir : longForm;
    return cache;
}

QString VYNUIResource::getQssAbsPath(const QString &styleName)
{
    QString path = getAppAbsPath() + QStringLiteral("/Skin/$StyleName$/$StyleName$.qss");
    path.replace(StyleNameToken, styleName);
    return QDir::toNativeSeparators(path);
}

QString VYNUIResource::getImageAbsPath(const QString &styleName)
{
    QString path = getAppAbsPath() + QStringLiteral("/Skin/$StyleName$/images/");
    path.replace(StyleNameToken, styleName);
    return QDir::fromNativeSeparators(path);
}

QString VYNUIResource::getImageAbsPath()
{
    return getImageAbsPath(VYNStyleHelper::getInstance()->currentStyle());
}

QString VYNUIResource::getImageAbsPath(const QString &styleName, const QString &fileName)
{
    return getImageAbsPath(styleName) + fileName;
}

QString VYNUIResource::formatQssUrlPath(QString &qss, const QString &styleName)
{
    qss.replace(StyleNameToken, getImageAbsPath(styleName));
    return qss;
}
