// The resource lines of a bill item's build-up: their codes, the trade code of its unit-rate
// line, deleting lines by code, and the schedule items a rate library's reference map holds.

#include "VYNPricingItemDelegate.h"

#include "IVYNTable.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "pricingitem.h"
#include "vynnames.h"
#include "vynpricingfields.h"

using vynnames::isSameName;
using vynpricingfields::intOf;

namespace {

const QString kItemPID = QStringLiteral("ItemPID");
const QString kRefPricingItemID = QStringLiteral("RefPricingItemID");

// The lines of a build-up, each with the resource it uses; lines without one are left out.
QList<QPair<IVYNRecordPtr, IVYNRecordPtr>> linesWithResources(const IVYNRecordPtr &root)
{
    QList<QPair<IVYNRecordPtr, IVYNRecordPtr>> lines;
    if (!root)
        return lines;
    for (const IVYNRecordPtr &line : root->getDetailRecords(kItemPID, QString(), true, true)) {
        if (const IVYNRecordPtr resource = line->masterRecord(kRefPricingItemID))
            lines.append(qMakePair(line, resource));
    }
    return lines;
}

} // namespace

QList<int> VYNPricingItemDelegate::sorPricingItemIds(const QString &projectGuid, IVYNProjectDelegate *askingProject)
{
    QList<int> ids;
    if (!askingProject || projectGuid.isEmpty())
        return ids;
    IVYNTable *map = findTable(QStringLiteral("SORAndRLReferenceMap"));
    const IVYNRecordPtr external = obtainExternalProject(askingProject);
    if (!map || !external)
        return ids;
    for (const IVYNRecordPtr &row :
         map->createRecordList(VYNSqlCondition(QStringLiteral("SORProjectID"), external->id()), true))
        ids.append(intOf(row, QStringLiteral("SORPricingitemID")));
    return ids;
}

QStringList VYNPricingItemDelegate::resourceCodesOfBillItem(IVYNRecordPtr billItem, bool &refersToBillItemItem)
{
    refersToBillItemItem = false;
    QStringList codes;
    for (const auto &line : linesWithResources(d->relations.cachedPricingItemOfBillItem(billItem))) {
        const int from = itemFromOf(line.second);
        if (from == 0) {
            refersToBillItemItem = true;
            continue;
        }
        QString code;
        if (from == 2 && d->tree.resourceListCode(line.second, code))
            codes.append(code);
    }
    return codes;
}

QStringList VYNPricingItemDelegate::resourceCodesOfBillItem(IVYNRecordPtr billItem)
{
    bool refersToBillItemItem = false;
    return resourceCodesOfBillItem(billItem, refersToBillItemItem);
}

bool VYNPricingItemDelegate::hasOwnItemLine(IVYNRecordPtr billItem)
{
    for (const auto &line : linesWithResources(pricingItemOfBillItem(billItem))) {
        if (itemFromOf(line.second) == 0)
            return true;
    }
    return false;
}

bool VYNPricingItemDelegate::keepOnlyResourceCode(IVYNRecordPtr billItem, const QString &code)
{
    const IVYNRecordPtr root = pricingItemOfBillItem(billItem);
    if (!root)
        return false;
    bool kept = false;
    for (const auto &line : linesWithResources(root)) {
        if (itemFromOf(line.second) != 2)
            continue;
        QString lineCode;
        d->tree.resourceListCode(line.second, lineCode);
        if (!kept && isSameName(lineCode, code)) {
            kept = true;
            continue;
        }
        deleteItem(line.first);
    }
    return true;
}

QString VYNPricingItemDelegate::unitRateTradeCode(IVYNRecordPtr billItem)
{
    for (const auto &line : linesWithResources(d->relations.cachedPricingItemOfBillItem(billItem))) {
        if (itemFromOf(line.second) != 2 || itemTypeOf(line.second) != pricingitem::piUnitRate)
            continue;
        const QString code = displayValue(line.second, QStringLiteral("TradeCodeID"), QString()).toString();
        if (!code.isEmpty())
            return code;
    }
    return QString();
}

bool VYNPricingItemDelegate::removeResourceLinesByCode(IVYNRecordPtr billItem, QStringList codes)
{
    if (codes.isEmpty())
        return true;
    const IVYNRecordPtr root = pricingItemOfBillItem(billItem);
    if (!root)
        return false;
    const auto lines = linesWithResources(root);
    for (auto it = lines.crbegin(); it != lines.crend() && !codes.isEmpty(); ++it) {
        if (itemFromOf(it->second) != 2)
            continue;
        QString code;
        d->tree.resourceListCode(it->second, code);
        if (codes.removeOne(code))
            deleteItem(it->first);
    }
    return true;
}
