#pragma once

#include "vyncollaboration_global.h"

#include "VYNUser.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>

// A row of the project list: a project description, a group or a spacer.
class VYNCOLLABORATION_EXPORT VYNProjectItemInfo
{
public:
    enum VYNProjectItemInfoType : int { ProjectItemType = 0, GroupItemType = 1, SpacerItemType = 2 };

    struct projectInformation
    {
        QString typeDec;
        QString code;
        QString supervisor;
        QString owner;
        QString sector;
        double CFA = 0.0;
        double GFA = 0.0;
        QDateTime revDate;
        QDateTime tenderDate;
        QString location;
    };

    VYNProjectItemInfo(const QString &name, const QDateTime &createdTime, VYNProjectItemInfoType type);
    VYNProjectItemInfo(const VYNProjectItemInfo &other) = default;
    VYNProjectItemInfo &operator=(const VYNProjectItemInfo &other) = default;
    virtual ~VYNProjectItemInfo();

    virtual VYNProjectItemInfoType getProjectItemInfoType() const;
    virtual QString name() const;
    virtual void setName(const QString &name);
    virtual void setTypeDec(const QString &typeDec);
    virtual void setCode(const QString &code);
    virtual void setGFA(double gfa);
    virtual void setCFA(double cfa);
    virtual void setSupervisor(const QString &supervisor);
    virtual void setOwner(const QString &owner);
    virtual void setSector(const QString &sector);
    virtual void setRevDate(const QDateTime &revDate);
    virtual QDateTime tenderDate() const;
    virtual void setTenderDate(const QDateTime &tenderDate);
    virtual void setLocation(const QString &location);
    virtual QDateTime createdTime() const;
    virtual void setCreateTime(const QDateTime &createdTime);
    virtual QDateTime modifiedTime() const;
    virtual void setModifiedTime(const QDateTime &modifiedTime);
    virtual VYNUser createUser() const;
    // Sets only the name and e-mail of the stored user.
    virtual void setCreateUser(const QString &name, const QString &email);
    virtual VYNUser lastEditor() const;
    virtual void setLastEditor(const QString &name, const QString &email);
    virtual void genJson();

    projectInformation getProjInfo() const;
    // The areas as plain decimal text that reads back to the same number.
    QString getProjItemInfoCFA() const;
    QString getProjItemInfoGFA() const;
    // Replaces all ten fields from a project information object.
    void setProjInfo(const QJsonObject &object);
    // Display texts keyed by the project list's column keys.
    QMap<QString, QString> getProjInfoElement() const;

protected:
    // Dates travel as this text, to the minute, in local time.
    static const QString dateFormat;
    static QString dateToText(const QDateTime &date);
    static QDateTime textToDate(const QString &text);
    static QString areaToText(double area);

private:
    VYNProjectItemInfoType m_itemType;
    QString m_name;
    QDateTime m_createdTime;
    VYNUser m_createUser;
    QDateTime m_modifiedTime;
    VYNUser m_lastEditor;
    projectInformation m_projInfo;
};
