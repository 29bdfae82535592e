#include "winapi.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <memory>

namespace {

const char s_markerPrefix[] = "@(#)VYN-FILE-VERSION ";

// The settings that stand for a registry key and the group inside them; null for
// keys outside the suite's own.
std::unique_ptr<QSettings> settingsOfKey(const QString &key, QString &group)
{
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.size() < 4 || parts.at(1).compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0
        || parts.at(2).compare(QLatin1String("Veltrane"), Qt::CaseInsensitive) != 0
        || parts.at(3).compare(QLatin1String("VYN"), Qt::CaseInsensitive) != 0)
        return nullptr;
    QSettings::Scope scope;
    if (parts.at(0).compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0)
        scope = QSettings::UserScope;
    else if (parts.at(0).compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0)
        scope = QSettings::SystemScope;
    else
        return nullptr;
    group = parts.mid(4).join(QLatin1Char('/'));
    return std::make_unique<QSettings>(QSettings::NativeFormat, scope, QStringLiteral("Veltrane"),
                                       QStringLiteral("VYN"));
}

QString valueKey(const QString &group, const QString &valueName)
{
    return group.isEmpty() ? valueName : group + QLatin1Char('/') + valueName;
}

// Reads "a.b.c.d" followed by a zero byte at `at`; false for anything else.
bool parseVersion(const QByteArray &data, int at, quint16 (&version)[4])
{
    const int end = data.indexOf('\0', at);
    if (end < 0 || end - at > 23)
        return false;
    const QList<QByteArray> parts = data.mid(at, end - at).split('.');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts.at(i).toUInt(&ok);
        if (!ok || value > 0xFFFF)
            return false;
        version[i] = quint16(value);
    }
    return true;
}

} // namespace

namespace winapi {

QVariant readRegistryValue(const QString &key, const QString &valueName, const QVariant &defaultValue)
{
    QString group;
    const auto settings = settingsOfKey(key, group);
    if (!settings || valueName.isEmpty())
        return defaultValue;
    return settings->value(valueKey(group, valueName), defaultValue);
}

bool writeRegistryValue(const QString &key, const QString &valueName, const QVariant &value)
{
    QString group;
    const auto settings = settingsOfKey(key, group);
    if (!settings || valueName.isEmpty() || !settings->isWritable())
        return false;
    settings->setValue(valueKey(group, valueName), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool fileVersion(const QString &path, quint16 (&version)[4])
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray data = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(size))
                                   : file.readAll();
    // This library holds the prefix on its own as well, so every occurrence is tried.
    const QByteArray prefix(s_markerPrefix);
    for (int at = data.indexOf(prefix); at >= 0; at = data.indexOf(prefix, at + 1)) {
        if (parseVersion(data, at + prefix.size(), version))
            return true;
    }
    return false;
}

} // namespace winapi
