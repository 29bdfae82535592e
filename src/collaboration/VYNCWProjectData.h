#pragma once

#include "vyncollaboration_global.h"

#include <QObject>

class IVYNCWProjectAdditionalInfo;

// The project data synchroniser of one project GUID: saves the project to the
// server and brings it up to date with the server's change logs.
class VYNCOLLABORATION_EXPORT VYNCWProjectData : public QObject
{
    Q_OBJECT

public:
    // Result codes of saving and synchronising; the back end defines the values.
    using ErrorCode = int;

    VYNCWProjectData();
    ~VYNCWProjectData() override;

    virtual void initProjectGUID(const QString &guid) = 0;
    virtual void setContext(void *context) = 0;
    virtual QString projectGUID() = 0;
    virtual ErrorCode saveProject(IVYNCWProjectAdditionalInfo *info) = 0;
    virtual ErrorCode syncLogs() = 0;
    // True while a server log is being merged.
    virtual bool inMergerLog();

signals:
    void changed();
    void aboutToSaveProject(bool &save);
    void afterMergerLogEvent(const QString &projectGUID);
};
