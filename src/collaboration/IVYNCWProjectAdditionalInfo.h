#pragma once

#include "vyncollaboration_global.h"

#include <QMap>
#include <QString>
#include <QVariant>

class IVYNProject;

// What an open project gives the project data synchroniser when it is saved
// to the server.
class VYNCOLLABORATION_EXPORT IVYNCWProjectAdditionalInfo
{
public:
    virtual ~IVYNCWProjectAdditionalInfo();

    // Binds the provider to the open project, which it keeps.
    virtual void setProject(IVYNProject *project) = 0;
    // The project's extra values for the server ("Amount", "ProjectLogFile", ...).
    virtual void additionalInfo(QMap<QString, QVariant> &info) = 0;
    // Saves the local project; true on success.
    virtual bool saveProject();
};
