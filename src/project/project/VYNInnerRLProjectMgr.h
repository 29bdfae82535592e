#pragma once

#include "vynproject_global.h"

#include <QMap>
#include <QString>

class IVYNProject;

// The built-in rate-library projects opened so far, by GUID, so that each is
// opened once until the library projects are closed. Owns the cached projects.
class VYNPROJECT_EXPORT VYNInnerRLProjectMgr
{
public:
    VYNInnerRLProjectMgr();
    // Drops the cache without closing: the owner closes the projects first.
    ~VYNInnerRLProjectMgr();
    VYNInnerRLProjectMgr(const VYNInnerRLProjectMgr &) = delete;
    VYNInnerRLProjectMgr &operator=(const VYNInnerRLProjectMgr &) = delete;

    // Null when the library is not open yet.
    IVYNProject *getInnerRLProject(const QString &projectGuid) const;
    // Replaces an entry of the same GUID without closing the project it held.
    void appendInnerRLProject(const QString &projectGuid, IVYNProject *project);
    // Deletes every cached project and empties the cache.
    void closeAllInnerRLProject();

private:
    QMap<QString, IVYNProject *> m_projects;
};
