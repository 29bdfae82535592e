#pragma once

#include "winapi.h"

#include <QString>

// The cloud account client's settings, in the test process's own home.
inline void setCloudSetting(const QString &name, const QVariant &value)
{
    winapi::writeRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN"), name, value);
}

struct CloudSettingsScope
{
    explicit CloudSettingsScope(const QString &address, int timeoutMs = 0)
    {
        setCloudSetting(QStringLiteral("CloudAccountUrl"), address);
        setCloudSetting(QStringLiteral("CloudClientId"), QStringLiteral("client"));
        setCloudSetting(QStringLiteral("CloudClientSecret"), QStringLiteral("secret"));
        setCloudSetting(QStringLiteral("CloudRequestTimeout"), timeoutMs > 0 ? QString::number(timeoutMs) : QString());
    }
    ~CloudSettingsScope()
    {
        for (const char *name : {"CloudAccountUrl", "CloudClientId", "CloudClientSecret", "CloudRequestTimeout"})
            setCloudSetting(QString::fromLatin1(name), QString());
    }
};
