#pragma once

#include "VYNCloudServerInfo.h"
#include "VYNNetwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace vyncloudtestsupport {

// The settings file the library reads first, in the test-mode config folder.
inline QString configPath()
{
    QStandardPaths::setTestModeEnabled(true);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Veltrane/VYN/Config.ini");
}

// Forgets the settings read so far and the transport with its token.
inline void resetLibrary()
{
    IVYNSingleton<VYNCloudServerInfo>::delInstance();
    VYNNetwork::delInstance();
}

inline void removeConfig()
{
    QFile::remove(configPath());
    resetLibrary();
}

// Writes "Config.ini" with these keys (an empty value leaves the key out) and
// makes the library read it afresh.
inline void writeConfig(const QString &host, const QString &ocr = QString())
{
    const QString path = configPath();
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSettings settings(path, QSettings::IniFormat);
        if (!host.isEmpty())
            settings.setValue(QStringLiteral("Cloud/host"), host);
        if (!ocr.isEmpty())
            settings.setValue(QStringLiteral("Cloud/ocr"), ocr);
    }
    resetLibrary();
}

} // namespace vyncloudtestsupport
