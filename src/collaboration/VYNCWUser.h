#pragma once

#include "vyncollaboration_global.h"

#include "VYNRole.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>

class VYNUser;

// The roles known to the server with their users, edited by the role manager
// inside an update bracket and reloaded from the back end.
class VYNCOLLABORATION_EXPORT VYNCWUser : public QObject
{
    Q_OBJECT

public:
    VYNCWUser();
    // Destroys every role and with it every user.
    ~VYNCWUser() override;

    virtual bool updateRoles() = 0;
    // Reloads roles and users and gives the logged-in user a clone of its role.
    virtual bool syncToLocal() = 0;
    virtual QString reservedText() = 0;
    // 1 while the login is alive.
    virtual int keepActive() = 0;
    virtual bool reservedRequest(QString &text, int value) = 0;

    QList<VYNRole *> roles();
    QList<VYNUser *> users();
    // The role of that exact name, made and appended when there is none.
    VYNRole *addRole(const QString &name);
    // Destroys the role of the same name, its members taken out of the user list first.
    void deleteRole(const VYNRole *role);
    void beginUpdate();
    // Closes one level; the outermost close reloads when asked to.
    void endUpdate(bool reload);
    bool isUpdating() const;

signals:
    void currentUserPermissionChanged(const QMap<VYNRole::RolePermissionType, int> &before,
                                      const QMap<VYNRole::RolePermissionType, int> &after);

protected:
    // Filled by the back end under m_lock; the service owns the roles, the roles own the users.
    QList<VYNRole *> m_roles;
    QList<VYNUser *> m_users;
    QMutex m_lock;

private:
    int m_updateDepth = 0;
};
