// Grid column groups: the groups of a bill's columns and the columns of a group.
#include "VYNBillElementDelegate.h"

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNBillElementDelegatePrivate.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "vynbillelementutils.h"

using namespace vynbillelementutils;

namespace {

const QString kGridGroup = QStringLiteral("GridGroup");
const QString kGridGroupDetail = QStringLiteral("GridGroupDetail");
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
    IVYNTable *groups = findTable(kGridGroup);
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
    IVYNTable *groups = findTable(kGridGroup);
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
    IVYNTable *details = findTable(kGridGroupDetail);
    return details && details->deleteRecord(detailId);
}

void VYNBillElementDelegate::clearGridGroupDetails(int groupId)
{
    IVYNTable *details = findTable(kGridGroupDetail);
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
    IVYNTable *details = findTable(kGridGroupDetail);
    return details ? details->createRecordList(VYNSqlCondition(kGroupID, groupId), true) : IVYNRecordList();
}

IVYNRecordPtr VYNBillElementDelegate::getGridGroupOfColumn(const QString &columnName)
{
    IVYNTable *details = findTable(kGridGroupDetail);
    IVYNTable *groups = findTable(kGridGroup);
    if (!details || !groups)
        return IVYNRecordPtr();
    const IVYNRecordPtr detail = details->findByCondition(VYNSqlCondition(kColumnName, columnName));
    return detail ? groups->findByID(detail->asInteger(kGroupID, true)) : IVYNRecordPtr();
}

IVYNRecordList VYNBillElementDelegate::getGridGroupDetailsOfGroups(const IVYNRecordList &groups)
{
    IVYNTable *details = findTable(kGridGroupDetail);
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
    IVYNTable *details = findTable(kGridGroupDetail);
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
    IVYNTable *columns = findTable(QStringLiteral("BEExpandColumn"));
    if (columns) {
        const IVYNRecordList rows = columns->createRecordList(
            VYNSqlCondition(kBillElementID, billElementId)
                & VYNSqlCondition(QStringLiteral("ItemType"), beexpandcolumn::ecTotal),
            true);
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
