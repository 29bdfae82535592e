// Expand columns of bills: making and removing them, their names and the
// columns of a bill by type.
#include "VYNBillElementDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "VYNBillItemColumnOrderDelegate.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billelement.h"
#include "etenderpage.h"
#include "vynappswitch.h"
#include "vynbillelementutils.h"

#include "VYNLog.h"

#include <QHash>

#include <algorithm>
#include <functional>

using namespace vynbillelementutils;

namespace {

const QString kBEExpandColumn = QStringLiteral("BEExpandColumn");
const QString kGridGroup = QStringLiteral("GridGroup");
const QString kBillElementID = QStringLiteral("BillElementID");
const QString kItemType = QStringLiteral("ItemType");
const QString kDescription = QStringLiteral("Description");
const QString kColumnName = QStringLiteral("ColumnName");

// The detail table of each expand column type, indexed by type.
const QStringList &detailTables()
{
    static const QStringList tables{
        QStringLiteral("BEExpandColumnDetail"),       QStringLiteral("BEExpandColumnDetail"),
        QStringLiteral("BERateExpandColumnDetail"),   QStringLiteral("BECustomExpandColumnDetail"),
        QStringLiteral("BEExpandColumnDetail"),       QStringLiteral("BEExpandColumnDetail"),
        QStringLiteral("BEExpandColumnDetail"),       QStringLiteral("BEExpandColumnDetail"),
        QStringLiteral("BEExpandColumnDetail"),       QStringLiteral("BEExpandColumnDetail")};
    return tables;
}

QString detailTableOf(int type)
{
    return type >= 0 && type < detailTables().size() ? detailTables().at(type) : detailTables().first();
}

QString valueFieldOf(int type)
{
    if (type == beexpandcolumn::ecRate)
        return QStringLiteral("Rate");
    if (type == beexpandcolumn::ecCustom)
        return QStringLiteral("Description");
    return QStringLiteral("Value");
}

QString baseNameOf(int type)
{
    switch (type) {
    case beexpandcolumn::ecQuantity:
        return VYNBillElementDelegate::tr("工程量");
    case beexpandcolumn::ecTotal:
        return VYNBillElementDelegate::tr("合价");
    case beexpandcolumn::ecRate:
        return VYNBillElementDelegate::tr("底价");
    case beexpandcolumn::ecCustom:
        return VYNBillElementDelegate::tr("扩展列");
    case beexpandcolumn::ecContractorQuantity:
        return VYNBillElementDelegate::tr("工程量扩展列(承包商)");
    case beexpandcolumn::ecContractorTotal:
        return VYNBillElementDelegate::tr("总价扩展列(承包商)");
    default:
        return QString();
    }
}

} // namespace

IVYNRecordPtr VYNBillElementDelegate::insertExpandColumn(int billElementId, const QString &description, int type,
                                                         bool force)
{
    IVYNTable *columns = findTable(kBEExpandColumn);
    if (!columns)
        return IVYNRecordPtr();
    if (!force) {
        const IVYNRecordPtr existing =
            columns->findByCondition(VYNSqlCondition(kBillElementID, billElementId)
                                     & VYNSqlCondition(kDescription, description) & VYNSqlCondition(kItemType, type));
        if (existing)
            return existing;
    }
    VYNRecordListItem item(kBEExpandColumn);
    item.setAsInteger(kBillElementID, billElementId);
    item.setAsString(kDescription, description);
    item.setAsInteger(kItemType, type);
    item.setAsString(QStringLiteral("FrontColumn"), QStringLiteral("UpdateFrontColumn"));
    const IVYNRecordPtr column = appendRecordItem(item);
    if (!isStored(column))
        return IVYNRecordPtr();
    if (type == beexpandcolumn::ecTotal)
        appendBillAmountUnits(billElementId, column->id());
    return column;
}

IVYNRecordPtr VYNBillElementDelegate::insertSubConExpandColumn(int type)
{
    const IVYNRecordPtr root = getRootElement();
    if (!root)
        return IVYNRecordPtr();
    if (type == beexpandcolumn::ecSubConRate)
        return insertExpandColumn(root->id(), tr("分包单价"), type, true);
    if (type == beexpandcolumn::ecSubConTotal)
        return insertExpandColumn(root->id(), tr("分包总价"), type, true);
    return IVYNRecordPtr();
}

IVYNRecordList VYNBillElementDelegate::getSubConExpandColumns()
{
    IVYNTable *columns = findTable(kBEExpandColumn);
    return columns ? columns->createRecordList(VYNSqlCondition(kItemType, beexpandcolumn::ecSubConTotal)
                                                   | VYNSqlCondition(kItemType, beexpandcolumn::ecSubConRate),
                                               true)
                   : IVYNRecordList();
}

QString VYNBillElementDelegate::getValueExpandColRefName(int columnId)
{
    return QStringLiteral("BEExpandColumnDetail_%1_Value").arg(columnId);
}

QString VYNBillElementDelegate::newExpandColumnDescription(int billElementId, int type)
{
    const QString base = baseNameOf(type);
    QStringList taken;
    IVYNTable *columns = findTable(kBEExpandColumn);
    if (columns && getBillElementById(billElementId)) {
        const IVYNRecordList rows = columns->createRecordList(VYNSqlCondition(kBillElementID, billElementId), true);
        for (const IVYNRecordPtr &row : rows) {
            const QString description = row->asString(kDescription);
            if (description.contains(base))
                taken.append(description);
        }
    }
    if ((type == beexpandcolumn::ecContractorQuantity || type == beexpandcolumn::ecContractorTotal)
        && !taken.contains(base))
        return base;
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

IVYNRecordList VYNBillElementDelegate::insertQtyAmountExpandColumns(int billElementId, const QString &groupDescription)
{
    const IVYNRecordPtr qty = insertExpandColumn(
        billElementId, newExpandColumnDescription(billElementId, beexpandcolumn::ecQuantity), beexpandcolumn::ecQuantity,
        false);
    if (!qty)
        return IVYNRecordList();
    const IVYNRecordPtr total = insertExpandColumn(
        billElementId, newExpandColumnDescription(billElementId, beexpandcolumn::ecTotal), beexpandcolumn::ecTotal, false);
    if (!total)
        return IVYNRecordList();
    if (!isProvisionalSums(billElementId)) {
        const QString rateField = projectType() == projectinfo::ptContract ? QStringLiteral("ContractRate")
                                                                           : QStringLiteral("MarkupRate");
        total->setAsString(QStringLiteral("Formula"),
                           QStringLiteral("[%1]*[%2]").arg(rateField, getExpandColRefName(qty, QString())));
    }
    IVYNTable *groups = findTable(kGridGroup);
    IVYNRecordPtr group = groups ? groups->findByCondition(VYNSqlCondition(kBillElementID, billElementId)
                                                           & VYNSqlCondition(kDescription, groupDescription))
                                 : IVYNRecordPtr();
    if (!group)
        group = insertGridGroup(billElementId, 0, groupDescription);
    if (isStored(group)) {
        insertGridGroupDetail(group->id(), getExpandColRefName(qty, QString()), true);
        insertGridGroupDetail(group->id(), getExpandColRefName(total, QString()), true);
    } else {
        group.reset();
    }
    return IVYNRecordList{qty, total, group};
}

void VYNBillElementDelegate::removeExpandColumn(int columnId)
{
    const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, true);
    releaseLinksToExpandColumn(columnId);
    if (IVYNTable *columns = findTable(kBEExpandColumn))
        columns->deleteRecord(columnId);
}

void VYNBillElementDelegate::clearETenderAmountDetails()
{
    d->amounts.clearETenderAmountDetails();
}

int VYNBillElementDelegate::getExpandColumnCount(int billElementId, int type)
{
    IVYNTable *columns = findTable(kBEExpandColumn);
    return columns ? columns->createRecordList(VYNSqlCondition(kBillElementID, billElementId)
                                                   & VYNSqlCondition(kItemType, type),
                                               false)
                         .size()
                   : 0;
}

bool VYNBillElementDelegate::hasExpandColumns(const IVYNRecordPtr &element, int type)
{
    return !getExpandColumns(element, type).isEmpty();
}

bool VYNBillElementDelegate::hasExpandColumns(int billElementId, int type)
{
    return hasExpandColumns(getBillElementById(billElementId), type);
}

int VYNBillElementDelegate::getExpandColTypeByDetailTable(const QString &tableName)
{
    for (int type = 0; type < detailTables().size(); ++type) {
        if (detailTables().at(type).compare(tableName, Qt::CaseInsensitive) == 0)
            return type;
    }
    return -1;
}

int VYNBillElementDelegate::getExpandColumnType(int columnId)
{
    return getExpandColumnType(getExpandColumn(columnId));
}

int VYNBillElementDelegate::getExpandColumnType(const IVYNRecordPtr &column)
{
    return column ? column->asInteger(kItemType, true) : -1;
}

IVYNRecordPtr VYNBillElementDelegate::getExpandColumn(int columnId)
{
    IVYNTable *columns = findTable(kBEExpandColumn);
    return columns ? columns->findByID(columnId) : IVYNRecordPtr();
}

QString VYNBillElementDelegate::getExpandColRefName(const IVYNRecordPtr &column, const QString &valueField)
{
    if (!column)
        return QString();
    if (!valueField.isEmpty())
        return QStringLiteral("_%1_%2").arg(column->id()).arg(valueField);
    const int type = getExpandColumnType(column);
    return QStringLiteral("%1_%2_%3").arg(detailTableOf(type)).arg(column->id()).arg(valueFieldOf(type));
}

QString VYNBillElementDelegate::getExpandColFieldName(const IVYNRecordPtr &column)
{
    if (!column)
        return QString();
    const int type = getExpandColumnType(column);
    IVYNBillItemDelegate *items = billItemsOf(*this);
    const QString field = items ? items->expandValueFieldName(type) : valueFieldOf(type);
    return QStringLiteral("%1_%2_%3").arg(detailTableOf(type)).arg(column->id()).arg(field);
}

IVYNRecordPtr VYNBillElementDelegate::getExpandColByRefName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    if (parts.size() != 3)
        return IVYNRecordPtr();
    bool ok = false;
    const int id = parts.at(1).toInt(&ok);
    return ok ? getExpandColumn(id) : IVYNRecordPtr();
}

IVYNRecordList VYNBillElementDelegate::getExpandColumns(const IVYNRecordPtr &element, int type)
{
    if (!element)
        return IVYNRecordList();
    int id;
    if (beexpandcolumn::isSpecialExpandCol(static_cast<beexpandcolumn::VYNItemType>(type))) {
        IVYNRecordPtr holder = element;
        if (getItemType(element) != billelement::beRoot)
            holder = getRootElement();
        id = holder ? holder->id() : -1;
    } else {
        id = getBillId(element);
    }
    return d->columns.columnsOf(id, type);
}

IVYNRecordList VYNBillElementDelegate::getExpandColumns(int billElementId, int type)
{
    return getExpandColumns(getBillElementById(billElementId), type);
}

IVYNRecordList VYNBillElementDelegate::getAllExpandColumns(const IVYNRecordPtr &element, bool byColumnOrder)
{
    const int billId = getBillId(element);
    IVYNRecordList list;
    for (int type : {beexpandcolumn::ecQuantity, beexpandcolumn::ecRate, beexpandcolumn::ecTotal,
                     beexpandcolumn::ecCustom, beexpandcolumn::ecContractorQuantity,
                     beexpandcolumn::ecContractorTotal})
        list.append(d->columns.columnsOf(billId, type));
    if (!byColumnOrder || list.isEmpty())
        return list;
    QHash<QString, IVYNRecordPtr> byName;
    for (const IVYNRecordPtr &column : qAsConst(list))
        byName.insert(getExpandColRefName(column, QString()), column);
    IVYNRecordList ordered;
    const QStringList names = d->columnOrder->columnNames(billId);
    for (const QString &name : names) {
        const auto it = byName.constFind(name);
        if (it != byName.constEnd())
            ordered.append(it.value());
    }
    return ordered.isEmpty() ? list : ordered;
}

IVYNBillElementDelegate::VYNExpandColumnData VYNBillElementDelegate::getExpandColumnData(const IVYNRecordPtr &element,
                                                                                         const QList<int> &types)
{
    VYNExpandColumnData data;
    IVYNTable *columns = findTable(kBEExpandColumn);
    if (!columns)
        return data;
    const IVYNRecordList rows = columns->createRecordList(VYNSqlCondition(kBillElementID, getBillId(element)), true);
    for (const IVYNRecordPtr &row : rows) {
        const int type = getExpandColumnType(row);
        if (types.contains(type))
            data.columnsOfType(type).append(row);
    }
    return data;
}

IVYNRecordList VYNBillElementDelegate::getDescendantPages(const IVYNRecordPtr &element)
{
    IVYNRecordList pages;
    if (!element)
        return pages;
    QSet<int> seen{element->id()};
    std::function<void(const IVYNRecordPtr &)> walk = [&](const IVYNRecordPtr &parent) {
        const IVYNRecordList children = d->tree.childrenOf(parent);
        for (const IVYNRecordPtr &child : children) {
            if (seen.contains(child->id()))
                continue;
            seen.insert(child->id());
            const int type = getItemType(child);
            if (type == billelement::bePage || type == billelement::beSubPage)
                pages.append(child);
            else
                walk(child);
        }
    };
    walk(element);
    return pages;
}

IVYNRecordList VYNBillElementDelegate::getSummaryPages(const IVYNRecordPtr &element)
{
    IVYNRecordList result;
    const IVYNRecordList pages = getDescendantPages(element);
    for (const IVYNRecordPtr &page : pages) {
        const IVYNRecordPtr tenderPage = pageOfElement(page);
        const int type = tenderPage ? pageType(tenderPage) : etenderpage::ptNone;
        if (etenderpage::isSummaryPageType(static_cast<etenderpage::VYNPageType>(type)))
            result.append(page);
    }
    return result;
}

bool VYNBillElementDelegate::takeBillsBlockedByRateFormula(const IVYNRecordList &columns, IVYNRecordList &bills,
                                                           IVYNRecordList &blocked)
{
    const bool formulaRate = std::any_of(columns.begin(), columns.end(), [this](const IVYNRecordPtr &column) {
        return getExpandColumnType(column) == beexpandcolumn::ecRate && !column->isNull(QStringLiteral("Formula"));
    });
    if (!formulaRate)
        return false;
    IVYNBillItemDelegate *items = billItemsOf(*this);
    const IVYNRecordList candidates = bills;
    for (const IVYNRecordPtr &bill : candidates) {
        if (items && items->elementHasPricedItems(bill)) {
            blocked.append(bill);
            bills.removeOne(bill);
        }
    }
    return !blocked.isEmpty();
}

QString VYNBillElementDelegate::newGridGroupDescription(int billElementId)
{
    const QString base = tr("扩展列组");
    QStringList taken;
    const IVYNRecordList groups = getGridGroupsByElementId(billElementId);
    for (const IVYNRecordPtr &group : groups)
        taken.append(group->asString(kDescription));
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

bool VYNBillElementDelegate::isQtyAmountGroup(int groupId)
{
    if (groupId <= 0)
        return false;
    const IVYNRecordList details = getGridGroupDetailsByGroupId(groupId);
    if (details.size() != 2)
        return false;
    const IVYNRecordPtr first = getExpandColumn(expandColumnIdOfName(details.at(0)->asString(kColumnName)));
    const IVYNRecordPtr second = getExpandColumn(expandColumnIdOfName(details.at(1)->asString(kColumnName)));
    if (!first || !second)
        return false;
    const int a = getExpandColumnType(first);
    const int b = getExpandColumnType(second);
    return (a == beexpandcolumn::ecQuantity && b == beexpandcolumn::ecTotal)
           || (a == beexpandcolumn::ecTotal && b == beexpandcolumn::ecQuantity);
}

void VYNBillElementDelegate::orderExpandColGroupsByBQ(int billId, QList<QMap<int, IVYNRecordPtr>> &groups)
{
    QHash<QString, QMap<int, IVYNRecordPtr>> byTotalColumn;
    for (const QMap<int, IVYNRecordPtr> &group : qAsConst(groups))
        byTotalColumn.insert(getExpandColRefName(group.value(beexpandcolumn::ecTotal), QString()), group);
    QList<QMap<int, IVYNRecordPtr>> ordered;
    const IVYNRecordList rows = d->columnOrder->columnRecords(billId);
    for (const IVYNRecordPtr &row : rows) {
        const auto it = byTotalColumn.constFind(row->asString(kColumnName));
        if (it != byTotalColumn.constEnd())
            ordered.append(it.value());
    }
    if (ordered.size() == groups.size()) {
        groups = ordered;
        return;
    }
    VYNLog::logInfo(QStringLiteral("VYNBillElementDelegate::orderExpandColGroupsByBQ oGroups.count() = %1, "
                                   "oOrderGroups.count() = %2")
                        .arg(groups.size())
                        .arg(ordered.size()));
}
