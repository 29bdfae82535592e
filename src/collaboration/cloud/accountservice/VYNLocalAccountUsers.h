#pragma once

#include <QString>

// The users of the local account service: a JSON file in the local data folder
// holding, per user, a salt and a PBKDF2-HMAC-SHA256 hash of the password.
class VYNLocalAccountUsers
{
public:
    enum Check { Accepted, Refused, Unreadable };

    // The file in the local data folder; empty when there is no data folder.
    static QString defaultFileName();

    explicit VYNLocalAccountUsers(const QString &fileName);

    // False with a reason when the name or password is empty, the name is
    // taken (compared without case) or the file cannot be written.
    bool addUser(const QString &name, const QString &password, QString *error);
    // Refused for an unknown user or a wrong password; name is then left empty.
    Check check(const QString &name, const QString &password, QString *storedName) const;

    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
};
