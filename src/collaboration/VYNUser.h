#pragma once

#include "vyncollaboration_global.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class QImage;
class VYNRole;

// A collaboration user, identified by e-mail. The user owns its picture but not
// its role; a role owns the users in its member list.
class VYNCOLLABORATION_EXPORT VYNUser
{
public:
    enum VYNUserVersion : int { GeneralVersion = 0, ConstructorVersion = 1, ConsultantVersion = 2 };

    VYNUser();
    VYNUser(const QString &name, const QString &email);
    // Copies share the role pointer, get a picture of their own and join no member list.
    VYNUser(const VYNUser &other);
    VYNUser &operator=(const VYNUser &other);
    virtual ~VYNUser();

    QString name() const;
    void setName(const QString &name);
    QString email() const;
    void setEmail(const QString &email);
    // Kept in memory only; neither JSON form carries it.
    QString password() const;
    void setPassword(const QString &password);

    QImage *picture() const;
    // Deletes the picture held before and takes the new one (null allowed).
    bool setPicture(QImage *picture);

    VYNRole *role() const;
    // Leaves the old role's member list and joins the new one's.
    bool setRole(VYNRole *role);

    VYNUserVersion version() const;
    void setVersion(const VYNUserVersion &version);
    bool useConstructorVersion() const;
    bool useConsultantVersion() const;

    // A new user from {"Name", "Email", "Picture"}; its role is set but the caller
    // enters it in the role's list.
    static VYNUser *fromJson(VYNRole *role, const QJsonObject &object);

private:
    QString m_name;
    QString m_email;
    QString m_password;
    std::unique_ptr<QImage> m_picture;
    VYNRole *m_role = nullptr;
    VYNUserVersion m_version = GeneralVersion;
};
