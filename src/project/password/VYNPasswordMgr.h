#pragma once

#include "vynproject_global.h"

#include "VYNPasswordFileAttr.h"

#include <QByteArray>
#include <QString>

// Reads and writes a project's "password.pwd": the project's password and GUID
// as compact JSON, enciphered with DES. The file is read once, at construction;
// a change is kept only when it was written (with an empty path: in memory only).
class VYNPROJECT_EXPORT VYNPasswordMgr
{
public:
    explicit VYNPasswordMgr(const QString &fileName);
    ~VYNPasswordMgr();

    QString password() const;
    QString projectGuid() const;
    // Whether the file is valid and belongs to the project with exactly this GUID.
    bool isValid(const QString &projectGuid) const;
    // Each writes the file anew, keeping the other member; false when writing failed.
    bool setPassword(const QString &password);
    bool SetProjectGuid(const QString &projectGuid);

    // Replaces whatever is at the path by a complete new file.
    static bool generatePasswordFile(const QString &fileName, const QString &projectGuid, const QString &password);

private:
    bool setContentToFile(const QString &content);
    QString getContentFromFile() const;
    bool isValid() const;
    VYNPasswordFileAttr getVYNPasswordFileAttr() const;
    bool change(const QString &password, const QString &projectGuid);

    static QString contentOf(const QString &password, const QString &projectGuid);
    static bool writeFile(const QString &fileName, const QString &content);
    static QByteArray fileKey();

    QString m_fileName;
    QString m_content;
};
