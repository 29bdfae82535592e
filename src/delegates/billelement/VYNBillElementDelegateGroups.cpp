// Grid column groups and the final summary sections built on them.
#include "VYNBillElementDelegate.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNParseArithmetic.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billelement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kGridGroup = QStringLiteral("GridGroup");
const QString kGridGroupDetail = QStringLiteral("GridGroupDetail");
const QString kSectionSummaryRelation = QStringLiteral("SectionSummaryRelation");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kGroupID = QStringLiteral("GroupID");
const QString kColumnName = QStringLiteral("ColumnName");
const QString kDescription = QStringLiteral("Description");

// The named table of the model that the record belongs to.
IVYNTable *tableOfRecordModel(const IVYNRecordPtr &record, const QString &name)
{
    IVYNTable *own = record ? record->table() : nullptr;
    return own && own->model() ? own->model()->findTable(name) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- grid column groups

IVYNRecordPtr VYNBillElementDelegate::insertGridGroup(int billElementId, int styleType, const QString &description)
{
    VYNRecordListItem item(kGridGroup);
    item.setAsInteger(kBillElementID, billElementId);
    item.setAsInteger(QStringLiteral("StyleType"), styleType);
    item.setAsString(kDescription, description);
    return appendRecordItem(item);
}

bool VYNBillElementDelegate::removeGridGroup(int groupId)
{
    IVYNTable *groups = table(kGridGroup);
    return groups && groups->deleteRecord(groupId);
}

bool VYNBillElementDelegate::setGridGroupDescription(int recno, const QString &description)
{
    const IVYNRecordPtr group = findRecordByRecno(kGridGroup, recno);
    if (!group)
        return false;
    group->setAsString(kDescription, description);
    return true;
}

IVYNRecordList VYNBillElementDelegate::getGridGroupsOfElement(const IVYNRecordPtr &billElement)
{
    IVYNTable *groups = tableOfRecordModel(billElement, kGridGroup);
    return groups ? groups->createRecordList(VYNSqlCondition(kBillElementID, billElement->id()), true)
                  : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getGridGroupsByElementId(int billElementId)
{
    IVYNTable *groups = table(kGridGroup);
    return groups ? groups->createRecordList(VYNSqlCondition(kBillElementID, billElementId), true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::insertGridGroupDetail(int groupId, const QString &columnName, bool isExpandColumn)
{
    VYNRecordListItem item(kGridGroupDetail);
    item.setAsInteger(kGroupID, groupId);
    item.setAsString(kColumnName, columnName);
    item.setAsBool(QStringLiteral("isExpandColumn"), isExpandColumn);
    return appendRecordItem(item);
}

bool VYNBillElementDelegate::removeGridGroupDetail(int detailId)
{
    IVYNTable *details = table(kGridGroupDetail);
    return details && details->deleteRecord(detailId);
}

void VYNBillElementDelegate::clearGridGroupDetails(int groupId)
{
    IVYNTable *details = table(kGridGroupDetail);
    if (!details)
        return;
    const std::shared_ptr<IVYNTableView> view = details->createView(VYNSqlCondition(kGroupID, groupId), nullptr, false);
    if (view)
        view->clear();
}

QString VYNBillElementDelegate::getGridGroupDescriptionOfColumn(const IVYNRecordPtr &expandColumn)
{
    if (!expandColumn)
        return QString();
    const IVYNRecordPtr group = getGridGroupOfColumn(getValueExpandColRefName(expandColumn->id()));
    return group ? group->asString(kDescription) : QString();
}

QString VYNBillElementDelegate::getExpandColumnCaption(const IVYNRecordPtr &expandColumn)
{
    const QString caption = getGridGroupDescriptionOfColumn(expandColumn);
    if (!caption.isEmpty() || !expandColumn)
        return caption;
    return expandColumn->asString(kDescription);
}

QString VYNBillElementDelegate::getExpandColumnCaptionOf(const IVYNRecordPtr &expandColumn)
{
    return getExpandColumnCaption(expandColumn);
}

IVYNRecordList VYNBillElementDelegate::getGridGroupDetails(const IVYNRecordPtr &group)
{
    IVYNTable *details = tableOfRecordModel(group, kGridGroupDetail);
    return details ? details->createRecordList(VYNSqlCondition(kGroupID, group->id()), true) : IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getGridGroupDetailsByGroupId(int groupId)
{
    IVYNTable *details = table(kGridGroupDetail);
    return details ? details->createRecordList(VYNSqlCondition(kGroupID, groupId), true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::getGridGroupOfColumn(const QString &columnName)
{
    IVYNTable *details = table(kGridGroupDetail);
    IVYNTable *groups = table(kGridGroup);
    if (!details || !groups)
        return IVYNRecordPtr();
    const IVYNRecordPtr detail = details->findByCondition(VYNSqlCondition(kColumnName, columnName));
    return detail ? groups->findByID(detail->asInteger(kGroupID, true)) : IVYNRecordPtr();
}

IVYNRecordList VYNBillElementDelegate::getGridGroupDetailsOfGroups(const IVYNRecordList &groups)
{
    IVYNTable *details = table(kGridGroupDetail);
    if (groups.isEmpty() || !details)
        return IVYNRecordList();
    VYNSqlCondition condition;
    bool first = true;
    for (const IVYNRecordPtr &group : groups) {
        if (!group)
            continue;
        const VYNSqlCondition member(kGroupID, group->id());
        condition = first ? member : (condition | member);
        first = false;
    }
    return first ? IVYNRecordList() : details->createRecordList(condition, true);
}

bool VYNBillElementDelegate::isColumnInGridGroup(const QString &columnName)
{
    IVYNTable *details = table(kGridGroupDetail);
    return details && details->findByCondition(VYNSqlCondition(kColumnName, columnName));
}

void VYNBillElementDelegate::moveGridGroupDetails(const IVYNRecordList &details, const IVYNRecordPtr &targetGroup)
{
    if (!targetGroup)
        return;
    for (const IVYNRecordPtr &detail : details) {
        if (detail)
            detail->setAsInteger(kGroupID, targetGroup->id());
    }
}

QList<QMap<int, IVYNRecordPtr>> VYNBillElementDelegate::getQtyAmountColumnPairs(const int &billElementId)
{
    QList<QMap<int, IVYNRecordPtr>> pairs;
    const IVYNRecordList groups = getGridGroupsByElementId(billElementId);
    for (const IVYNRecordPtr &group : groups) {
        const IVYNRecordList details = getGridGroupDetailsByGroupId(group->id());
        if (details.size() != 2)
            continue;
        const IVYNRecordPtr a = getExpandColumn(expandColumnIdOfName(details.at(0)->asString(kColumnName)));
        const IVYNRecordPtr b = getExpandColumn(expandColumnIdOfName(details.at(1)->asString(kColumnName)));
        const int ta = getExpandColumnType(a);
        const int tb = getExpandColumnType(b);
        if (ta == beexpandcolumn::ecQuantity && tb == beexpandcolumn::ecTotal)
            pairs.append({{0, a}, {1, b}});
        else if (tb == beexpandcolumn::ecQuantity && ta == beexpandcolumn::ecTotal)
            pairs.append({{0, b}, {1, a}});
    }
    return pairs;
}

QList<QMap<int, IVYNRecordPtr>> VYNBillElementDelegate::getAmountExpandColumns(const int &billElementId,
                                                                              bool &allGrouped)
{
    QList<QMap<int, IVYNRecordPtr>> totals;
    IVYNTable *columns = table(QStringLiteral("BEExpandColumn"));
    if (columns) {
        const IVYNRecordList rows = columns->createRecordList(
            VYNSqlCondition(kBillElementID, billElementId) & VYNSqlCondition(QStringLiteral("ItemType"), 1), true);
        for (const IVYNRecordPtr &row : rows)
            totals.append({{1, row}});
    }
    int grouped = 0;
    const IVYNRecordList groups = getGridGroupsByElementId(billElementId);
    for (const IVYNRecordPtr &group : groups) {
        const IVYNRecordList details = getGridGroupDetailsByGroupId(group->id());
        for (const IVYNRecordPtr &detail : details) {
            if (getExpandColumnType(getExpandColumn(expandColumnIdOfName(detail->asString(kColumnName))))
                == beexpandcolumn::ecTotal)
                ++grouped;
        }
    }
    allGrouped = totals.size() == grouped;
    return totals;
}

// ---------------------------------------------------------------- final summary sections

void VYNBillElementDelegate::clearFSSectionKeys()
{
    qDeleteAll(m_fsSectionKeys);
    m_fsSectionKeys.clear();
}

void VYNBillElementDelegate::rebuildFSSections()
{
    clearFSSectionKeys();
    m_fsSectionGroups.clear();
    m_fsSections.clear();
    const IVYNRecordList bills = getTopBills();
    for (const IVYNRecordPtr &bill : bills) {
        const int kind = getItemKind(bill);
        QList<QMap<int, IVYNRecordPtr>> groups;
        if (kind == billelement::bkPreliminaries || kind == billelement::bkProvisionalSums) {
            bool allGrouped = false;
            groups = getAmountExpandColumns(bill->id(), allGrouped);
        } else {
            groups = getQtyAmountColumnPairs(bill->id());
        }
        if (groups.size() > 1) {
            orderExpandColGroupsByBQ(bill->id(), groups);
            for (const QMap<int, IVYNRecordPtr> &group : qAsConst(groups)) {
                const IVYNRecordPtr record = group.value(1);
                const QString name = getExpandColumnCaption(record);
                if (!m_fsSectionGroups.contains(name))
                    m_fsSectionGroups.insert(name, record);
                m_fsSections.append(std::make_shared<VYNFSSectionInfo>(VYNFSSectionInfo{bill, record, name, name}));
            }
        } else {
            m_fsSections.append(std::make_shared<VYNFSSectionInfo>(VYNFSSectionInfo{bill, IVYNRecordPtr(), QString(), QString()}));
        }
    }
}

void VYNBillElementDelegate::loadSavedFSSections(QMap<int, QMap<int, std::shared_ptr<VYNFSSectionInfo>>> &byBill,
                                                 QMap<QString, QString> &byColumn)
{
    byBill.clear();
    IVYNTable *relation = table(kSectionSummaryRelation);
    const IVYNRecordPtr row = relation ? relation->getRecord(0) : IVYNRecordPtr();
    const IVYNRecordPtr first = row ? row : (relation ? relation->firstRecord() : IVYNRecordPtr());
    if (!first)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(first->asString(QStringLiteral("Section")).toUtf8());
    if (!document.isArray())
        return;
    const QJsonArray sections = document.array();
    for (const QJsonValue &value : sections) {
        const QJsonObject object = value.toObject();
        auto saved = std::make_shared<VYNFSSectionInfo>();
        const int billId = object.value(QStringLiteral("BillElementID")).toInt();
        const int itemId = object.value(QStringLiteral("ItemID")).toInt();
        saved->columnName = object.value(QStringLiteral("ColumnName")).toString();
        saved->sectionName = object.value(QStringLiteral("SectionName")).toString();
        byBill[billId].insert(itemId, saved);
        if (itemId != -1 && m_fsSectionGroups.contains(saved->sectionName))
            byColumn.insert(saved->columnName, saved->sectionName);
    }
}

void VYNBillElementDelegate::applySavedFSSectionNames()
{
    QMap<int, QMap<int, std::shared_ptr<VYNFSSectionInfo>>> byBill;
    QMap<QString, QString> byColumn;
    loadSavedFSSections(byBill, byColumn);
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->group) {
            const auto it = byColumn.constFind(section->columnName);
            if (it != byColumn.constEnd())
                section->sectionName = it.value();
            continue;
        }
        const auto bill = byBill.constFind(section->bill->id());
        if (bill == byBill.constEnd())
            continue;
        const std::shared_ptr<VYNFSSectionInfo> saved = bill->value(-1);
        if (saved && m_fsSectionGroups.contains(saved->sectionName))
            section->sectionName = saved->sectionName;
    }
}

QList<QMap<int, IVYNRecordPtr>> VYNBillElementDelegate::buildFSSectionSummary()
{
    QList<QMap<int, IVYNRecordPtr>> summary;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->sectionName.isEmpty())
            continue;
        const QString key =
            QStringLiteral("%1_%2").arg(section->bill->id()).arg(section->group ? section->group->id() : -1);
        QStringList *keys = m_fsSectionKeys.value(section->sectionName, nullptr);
        if (!keys) {
            m_fsSectionKeys.insert(section->sectionName, new QStringList{key});
            summary.append({{1, m_fsSectionGroups.value(section->sectionName)}});
        } else if (!keys->contains(key)) {
            keys->append(key);
        }
    }
    summary.append({{1, IVYNRecordPtr()}});
    return summary;
}

QList<QMap<int, IVYNRecordPtr>> VYNBillElementDelegate::getSectionColumns()
{
    rebuildFSSections();
    applySavedFSSectionNames();
    return buildFSSectionSummary();
}

void VYNBillElementDelegate::saveFSSections(const QList<std::shared_ptr<VYNFSSectionInfo>> &sections)
{
    IVYNTable *relation = table(kSectionSummaryRelation);
    if (!relation)
        return;
    QJsonArray array;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : sections) {
        if (!section || !section->bill)
            continue;
        QJsonObject object;
        object.insert(QStringLiteral("BillElementID"), section->bill->id());
        object.insert(QStringLiteral("ItemID"), section->group ? section->group->id() : -1);
        object.insert(QStringLiteral("ColumnName"), section->columnName);
        object.insert(QStringLiteral("SectionName"), section->sectionName);
        array.append(object);
    }
    relation->removeRecords(relation->createRecordList(VYNSqlCondition(), false));
    const IVYNRecordPtr row = relation->newRecord();
    row->setAsString(QStringLiteral("Section"),
                     QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    relation->appendRecord(row);
}

QList<std::shared_ptr<VYNFSSectionInfo>> VYNBillElementDelegate::getFSSections(bool refresh)
{
    if (refresh) {
        rebuildFSSections();
        applySavedFSSectionNames();
    }
    return m_fsSections;
}

void VYNBillElementDelegate::setFSSectionNameOfBill(int billId, const QString &sectionName)
{
    if (billId == -1)
        return;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->bill && section->bill->id() == billId && !section->group)
            section->sectionName = sectionName;
    }
}

void VYNBillElementDelegate::setFSSectionNameOfColumn(const QString &columnName, const QString &sectionName)
{
    if (columnName.isEmpty() || sectionName.isEmpty())
        return;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->columnName == columnName)
            section->sectionName = sectionName;
    }
}
