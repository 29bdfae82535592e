#include "VYNNewProjectInfo.h"

#include "vynmathutils.h"

namespace {

QString dateText(const QDateTime &value)
{
    // A null date-time gives an empty text.
    return value.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

VYNNewProjectInfo::VYNNewProjectInfo(bool isContractProject)
    : m_projectType(isContractProject ? 5 : 1)
{
    const QDateTime now = QDateTime::currentDateTime();
    m_proTenderDate = now;
    m_commencementDate = now;
    m_completionDate = now;
}

VYNNewProjectInfo::VYNNewProjectInfo(const QString &name, const QString &type, const QString &code,
                                     const QString &supervisor, double floorArea, double cfa,
                                     const QDateTime &tenderDate, const QString &password, int projectType,
                                     const QString &guid, int projectKind, const QString &addendumGuid,
                                     int projectState)
    : m_proName(name)
    , m_proType(type)
    , m_proCode(code)
    , m_proSupervisor(supervisor)
    , m_proFloorArea(floorArea)
    , m_proCFA(cfa)
    , m_proTenderDate(tenderDate)
    , m_proPassword(password)
    , m_projectType(projectType)
    , m_proGuid(guid)
    , m_projectKind(projectKind)
    , m_addendumGuid(addendumGuid)
    , m_projectState(projectState)
{
}

VYNNewProjectInfo::~VYNNewProjectInfo() = default;

QJsonObject VYNNewProjectInfo::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("ProjectCode"), m_proCode);
    object.insert(QStringLiteral("TypeDescription"), m_proType);
    object.insert(QStringLiteral("FloorArea"), vynmathutils::floatToStr(m_proFloorArea));
    object.insert(QStringLiteral("CFA"), vynmathutils::floatToStr(m_proCFA));
    object.insert(QStringLiteral("Supervisor"), m_proSupervisor);
    object.insert(QStringLiteral("Owner"), m_proOwner);
    object.insert(QStringLiteral("Sector"), m_proProfession);
    object.insert(QStringLiteral("RecieveTime"), dateText(m_proReceiveDate));
    object.insert(QStringLiteral("TenderDate"), dateText(m_proTenderDate));
    object.insert(QStringLiteral("ProjectArea"), m_projectArea);
    return object;
}
