#include "VYNProjectItemInfo.h"

#include "vynmathutils.h"

const QString VYNProjectItemInfo::dateFormat = QStringLiteral("yyyy-MM-dd hh:mm");

VYNProjectItemInfo::VYNProjectItemInfo(const QString &name, const QDateTime &createdTime,
                                       VYNProjectItemInfoType type)
    : m_itemType(type)
    , m_name(name)
    , m_createdTime(createdTime)
{
}

VYNProjectItemInfo::~VYNProjectItemInfo() = default;

VYNProjectItemInfo::VYNProjectItemInfoType VYNProjectItemInfo::getProjectItemInfoType() const
{
    return m_itemType;
}

QString VYNProjectItemInfo::name() const
{
    return m_name;
}

void VYNProjectItemInfo::setName(const QString &name)
{
    m_name = name;
}

void VYNProjectItemInfo::setTypeDec(const QString &typeDec)
{
    m_projInfo.typeDec = typeDec;
}

void VYNProjectItemInfo::setCode(const QString &code)
{
    m_projInfo.code = code;
}

void VYNProjectItemInfo::setGFA(double gfa)
{
    m_projInfo.GFA = gfa;
}

void VYNProjectItemInfo::setCFA(double cfa)
{
    m_projInfo.CFA = cfa;
}

void VYNProjectItemInfo::setSupervisor(const QString &supervisor)
{
    m_projInfo.supervisor = supervisor;
}

void VYNProjectItemInfo::setOwner(const QString &owner)
{
    m_projInfo.owner = owner;
}

void VYNProjectItemInfo::setSector(const QString &sector)
{
    m_projInfo.sector = sector;
}

void VYNProjectItemInfo::setRevDate(const QDateTime &revDate)
{
    m_projInfo.revDate = revDate;
}

QDateTime VYNProjectItemInfo::tenderDate() const
{
    return m_projInfo.tenderDate;
}

void VYNProjectItemInfo::setTenderDate(const QDateTime &tenderDate)
{
    m_projInfo.tenderDate = tenderDate;
}

void VYNProjectItemInfo::setLocation(const QString &location)
{
    m_projInfo.location = location;
}

QDateTime VYNProjectItemInfo::createdTime() const
{
    return m_createdTime;
}

void VYNProjectItemInfo::setCreateTime(const QDateTime &createdTime)
{
    m_createdTime = createdTime;
}

QDateTime VYNProjectItemInfo::modifiedTime() const
{
    return m_modifiedTime;
}

void VYNProjectItemInfo::setModifiedTime(const QDateTime &modifiedTime)
{
    m_modifiedTime = modifiedTime;
}

VYNUser VYNProjectItemInfo::createUser() const
{
    return m_createUser;
}

void VYNProjectItemInfo::setCreateUser(const QString &name, const QString &email)
{
    m_createUser.setName(name);
    m_createUser.setEmail(email);
}

VYNUser VYNProjectItemInfo::lastEditor() const
{
    return m_lastEditor;
}

void VYNProjectItemInfo::setLastEditor(const QString &name, const QString &email)
{
    m_lastEditor.setName(name);
    m_lastEditor.setEmail(email);
}

void VYNProjectItemInfo::genJson()
{
}

VYNProjectItemInfo::projectInformation VYNProjectItemInfo::getProjInfo() const
{
    return m_projInfo;
}

QString VYNProjectItemInfo::getProjItemInfoCFA() const
{
    return areaToText(m_projInfo.CFA);
}

QString VYNProjectItemInfo::getProjItemInfoGFA() const
{
    return areaToText(m_projInfo.GFA);
}

void VYNProjectItemInfo::setProjInfo(const QJsonObject &object)
{
    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    m_projInfo.code = text("ProjectCode");
    m_projInfo.typeDec = text("TypeDescription");
    m_projInfo.GFA = text("FloorArea").toDouble();
    m_projInfo.CFA = text("CFA").toDouble();
    m_projInfo.supervisor = text("Supervisor");
    m_projInfo.owner = text("Owner");
    m_projInfo.sector = text("Sector");
    m_projInfo.revDate = textToDate(text("RecieveTime"));
    m_projInfo.tenderDate = textToDate(text("TenderDate"));
    m_projInfo.location = text("ProjectArea");
}

QMap<QString, QString> VYNProjectItemInfo::getProjInfoElement() const
{
    QMap<QString, QString> elements;
    elements.insert(QStringLiteral("Status/Name"), m_name);
    elements.insert(QStringLiteral("projectCode"), m_projInfo.code);
    elements.insert(QStringLiteral("typeDescription"), m_projInfo.typeDec);
    elements.insert(QStringLiteral("DateCreated"), dateToText(m_createdTime));
    elements.insert(QStringLiteral("PersonCreated"), m_createUser.name());
    elements.insert(QStringLiteral("DateModified"), dateToText(m_modifiedTime));
    elements.insert(QStringLiteral("LaseEditedBy"), m_lastEditor.name());
    elements.insert(QStringLiteral("GFA"), areaToText(m_projInfo.GFA));
    elements.insert(QStringLiteral("CFA"), areaToText(m_projInfo.CFA));
    elements.insert(QStringLiteral("superivior"), m_projInfo.supervisor);
    elements.insert(QStringLiteral("owner"), m_projInfo.owner);
    elements.insert(QStringLiteral("sector"), m_projInfo.sector);
    elements.insert(QStringLiteral("revTime"), dateToText(m_projInfo.revDate));
    elements.insert(QStringLiteral("tenderTime"), dateToText(m_projInfo.tenderDate));
    elements.insert(QStringLiteral("projectArea"), m_projInfo.location);
    return elements;
}

QString VYNProjectItemInfo::dateToText(const QDateTime &date)
{
    return date.isValid() ? date.toString(dateFormat) : QString();
}

QDateTime VYNProjectItemInfo::textToDate(const QString &text)
{
    return QDateTime::fromString(text, dateFormat);
}

QString VYNProjectItemInfo::areaToText(double area)
{
    return vynmathutils::floatToStr(area);
}
