#pragma once

#include "vyncollector_global.h"

#include <QString>
#include <QStringList>

// The usage-experience client that the collector hands its records to (the
// maker's usage service and the questionnaire). It is absent unless an
// installation provides one; the collector then sends to the web endpoint only.
class VYNCOLLECTOR_EXPORT IVYNUsageClient
{
public:
    virtual ~IVYNUsageClient();

    virtual void start(const QString &appName, const QString &appVersion, const QString &versionText,
                       const QStringList &dumpFiles) = 0;
    virtual void stop() = 0;
    virtual void logAction(const QString &category, const QString &action, const QString &label, int value) = 0;
    virtual QString getGID() = 0;
    virtual void setDogNum(const QString &text) = 0;
    virtual void setGID(const QString &text) = 0;
    virtual void setProjGUID(const QString &text) = 0;
    virtual void setProjRegion(const QString &text) = 0;
    virtual void setProjRegionCode(const QString &text) = 0;
};
