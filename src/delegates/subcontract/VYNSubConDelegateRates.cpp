#include "VYNSubConDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNTable.h"
#include "VYNOwnTransaction.h"
#include "VYNParseArithmetic.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "billitem.h"
#include "vynmathutils.h"

#include "VYNLog.h"

namespace {

const QString kBillItemID = QStringLiteral("BillItemID");
const QString kSCItemID = QStringLiteral("SCItemID");
const QString kSCProjectID = QStringLiteral("SCProjectID");
const QString kFactor = QStringLiteral("Factor");
const QString kFactorExpr = QStringLiteral("FactorExpr");
const QString kNetRate = QStringLiteral("NetRate");
const QString kNetRateExpr = QStringLiteral("NetRateExpr");
const QString kAmount = QStringLiteral("Amount");
const QString kValue = QStringLiteral("Value");

bool hasFactor(const IVYNRecordPtr &detail)
{
    return !detail->dataIsNull(kFactor);
}

} // namespace

bool VYNSubConDelegate::checkSubconRateExpr(const QString &fieldName, const QString &text)
{
    if (text.isEmpty())
        return true;
    if (fieldName == kFactor || fieldName == kNetRate)
        return VYNParseArithmetic::check(text, true);
    return true;
}

void VYNSubConDelegate::setSubconRateExpr(const IVYNRecordPtr &detail, const QString &fieldName, const QVariant &expr,
                                          bool &ok)
{
    ok = false;
    if (!detail || !detail->hasField(fieldName))
        return;
    const QString text = expr.toString();
    double value = 0.0;
    if (!VYNParseArithmetic::calc(text, value, QMap<QString, double>(), QStringLiteral("["), QStringLiteral("]"), true))
        return;
    detail->setAsDouble(fieldName, value);
    // A line carries a factor or a net rate, never both.
    if (fieldName == kFactor) {
        detail->setAsString(kFactorExpr, text);
        detail->setIsNull(kNetRate);
        detail->setIsNull(kNetRateExpr);
    } else if (fieldName == kNetRate) {
        detail->setAsString(kNetRateExpr, text);
        detail->setIsNull(kFactor);
        detail->setIsNull(kFactorExpr);
    }
    if (const IVYNRecordPtr billItem = detail->masterRecord(kBillItemID))
        billItem->setIsNull(QStringLiteral("Rate"));
    ok = true;
}

IVYNRecordPtr VYNSubConDelegate::getOrCreateSubconRateDetail(const IVYNRecordPtr &scItem)
{
    if (!scItem)
        return IVYNRecordPtr();
    if (const IVYNRecordPtr found = getSubconRateDetailBySCItemId(scItem->id()))
        return found;
    VYNRecordListItem item(QStringLiteral("SubconRateDetail"));
    item.setAsInteger(kBillItemID, scItem->asInteger(kBillItemID, true));
    item.setAsInteger(kSCItemID, scItem->id());
    return insertRecordItem(-1, item);
}

IVYNRecordPtr VYNSubConDelegate::copySubconRateDetail(const IVYNRecordPtr &billItem, const IVYNRecordPtr &source,
                                                      bool withAmounts)
{
    if (!billItem || !source)
        return IVYNRecordPtr();
    VYNRecordListItem item(QStringLiteral("SubconRateDetail"));
    item.setAsInteger(kBillItemID, billItem->id());
    item.setAsString(QStringLiteral("Description"), source->asString(QStringLiteral("Description")));
    QStringList fields{kFactor, QStringLiteral("SCRate"), kNetRate};
    if (withAmounts)
        fields << QStringLiteral("SCAmount") << QStringLiteral("NetAmount");
    for (const QString &field : qAsConst(fields)) {
        if (!source->isNull(field))
            item.setAsFloat(field, source->asDouble(field));
    }
    return insertRecordItem(-1, item);
}

bool VYNSubConDelegate::copySubconRateDetails(const IVYNRecordPtr &sourceBillItem, const IVYNRecordPtr &targetBillItem,
                                              bool withAmounts)
{
    if (!sourceBillItem || !targetBillItem)
        return false;
    // All lines or none: a target with half of the source's rates would price wrongly.
    VYNOwnTransaction transaction(model());
    for (const IVYNRecordPtr &line : getActiveSubconRateDetails(sourceBillItem)) {
        if (!copySubconRateDetail(targetBillItem, line, withAmounts)) {
            VYN_LOG_ERROR(QStringLiteral("The subcontract rates of bill item %1 could not be copied to bill item %2")
                              .arg(sourceBillItem->id())
                              .arg(targetBillItem->id()));
            transaction.rollback();
            return false;
        }
    }
    return transaction.commit();
}

void VYNSubConDelegate::removeSubconRateDetails(const IVYNRecordPtr &billItem)
{
    if (!billItem)
        return;
    VYNOwnTransaction transaction(model());
    for (const IVYNRecordPtr &line : getSubconRateDetailsByBillItemId(billItem->id())) {
        if (!removeRecord(line)) {
            VYN_LOG_ERROR(
                QStringLiteral("The subcontract rates of bill item %1 could not be removed").arg(billItem->id()));
            transaction.rollback();
            return;
        }
    }
    transaction.commit();
}

bool VYNSubConDelegate::hasSubconRateDetails(const IVYNRecordPtr &billItem)
{
    IVYNTable *table = rateDetails();
    return billItem && table && table->findByCondition(VYNSqlCondition(kBillItemID, billItem->id()));
}

IVYNRecordPtr VYNSubConDelegate::getSubconRateDetailBySCItemId(const int &scItemId)
{
    IVYNTable *table = rateDetails();
    return table ? table->findByCondition(VYNSqlCondition(kSCItemID, scItemId)) : IVYNRecordPtr();
}

IVYNRecordList VYNSubConDelegate::getSubconRateDetailsByBillItemId(const int &billItemId)
{
    IVYNTable *table = rateDetails();
    return table ? table->createRecordList(kBillItemID, billItemId, true) : IVYNRecordList();
}

double VYNSubConDelegate::getNetRate(const IVYNRecordPtr &detail)
{
    if (!detail)
        return 0.0;
    if (hasFactor(detail))
        return detail->asDouble(QStringLiteral("SCRate")) * detail->asDouble(kFactor);
    return detail->asDouble(kNetRate);
}

QVariant VYNSubConDelegate::getNetRateValue(const IVYNRecordPtr &detail)
{
    if (!detail)
        return QVariant();
    if (hasFactor(detail))
        return vynmathutils::floatToStr(detail->asDouble(QStringLiteral("SCRate")) * detail->asDouble(kFactor));
    if (!detail->isNull(kNetRateExpr))
        return detail->asString(kNetRateExpr);
    return detail->asDouble(kNetRate);
}

double VYNSubConDelegate::getNetAmount(const IVYNRecordPtr &detail)
{
    if (!detail)
        return 0.0;
    if (hasFactor(detail))
        return detail->asDouble(QStringLiteral("SCAmount")) * detail->asDouble(kFactor);
    return detail->asDouble(QStringLiteral("NetAmount"));
}

IVYNRecordList VYNSubConDelegate::getActiveSubconRateDetails(const IVYNRecordPtr &billItem)
{
    const IVYNRecordPtr group = getActiveSCGroup();
    IVYNTable *items = scItems();
    IVYNTable *projects = scProjects();
    if (!billItem || !group)
        return IVYNRecordList();
    IVYNRecordList result;
    for (const IVYNRecordPtr &line : getSubconRateDetailsByBillItemId(billItem->id())) {
        if (line->isNull(kSCItemID)) {
            result.append(line);
            continue;
        }
        // Lines of removed assignments and of other groups drop out.
        const IVYNRecordPtr scItem = items ? items->findByID(line->asInteger(kSCItemID, true)) : IVYNRecordPtr();
        const IVYNRecordPtr project =
            scItem && projects ? projects->findByID(scItem->asInteger(kSCProjectID, true)) : IVYNRecordPtr();
        if (project && !project->isNull(QStringLiteral("ItemPID"))
            && project->asInteger(QStringLiteral("ItemPID"), true) == group->id())
            result.append(line);
    }
    return result;
}

double VYNSubConDelegate::getTotalNetRate(const IVYNRecordPtr &billItem)
{
    double total = 0.0;
    for (const IVYNRecordPtr &line : getActiveSubconRateDetails(billItem))
        total += getNetRate(line);
    return total;
}

double VYNSubConDelegate::getTotalNetAmount(const IVYNRecordPtr &billItem)
{
    double total = 0.0;
    for (const IVYNRecordPtr &line : getActiveSubconRateDetails(billItem))
        total += getNetAmount(line);
    return total;
}

QVariant VYNSubConDelegate::calcSCItemAmount(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr scItem = field ? field->record() : IVYNRecordPtr();
    const IVYNRecordPtr billItem = scItem ? scItem->masterRecord(kBillItemID) : IVYNRecordPtr();
    IVYNBillItemDelegate *items = billItems();
    if (!billItem || !items)
        return QVariant();
    const int rate = items->rateType(billItem);
    // Amounts of these items are entered, not worked out.
    if (rate == billitem::rtAmountOnly || rate == billitem::rtFixedAmount)
        return scItem->isNull(kAmount) ? QVariant() : QVariant(scItem->asDouble(kAmount));
    IVYNBillItemDelegate::VYNBillItemFieldData qty;
    qty.record = billItem;
    qty.fieldName = QStringLiteral("Qty");
    qty.field = billItem->findField(qty.fieldName);
    if (!items->isFieldApplicable(qty) || scItem->isNull(kValue))
        return QVariant();
    return scItem->asDouble(kValue) * items->roundedQty(qty.field);
}

QVariant VYNSubConDelegate::getSCFieldValue(std::shared_ptr<IVYNField> field)
{
    if (!field)
        return QVariant();
    const QString name = field->getFieldName();
    if (name == kAmount)
        return calcSCItemAmount(field);
    if (name == kValue)
        return field->isNull() ? QVariant() : QVariant(field->asDouble());
    return QVariant();
}

QVariant VYNSubConDelegate::getSCColumnValue(const IVYNBillItemDelegate::VYNBillItemFieldData &data, bool display)
{
    const IVYNFieldPtr &field = data.field;
    if (!field)
        return QVariant();
    QVariant result;
    bool number = false;
    if (data.fieldName == kValue) {
        number = true;
        if (!field->isNull())
            result = field->asDouble();
    } else if (data.fieldName == kAmount) {
        number = true;
        if (!field->dataIsNull())
            result = calcSCItemAmount(field);
    } else if (data.fieldName == QLatin1String("SCName") || data.fieldName == QLatin1String("SCRemark")) {
        result = field->asString();
    }
    if (display && number && result.isValid() && !result.isNull())
        result = vynmathutils::formatFloat(result.toDouble(), -1, true, 6);
    return result;
}

void VYNSubConDelegate::useBillItemOf(IVYNBillItemDelegate::VYNBillItemFieldData &data)
{
    if (!data.record)
        return;
    IVYNTable *table = data.record->table();
    if (table && table->getTableName() == QLatin1String("BillItem"))
        return;
    data.record = data.record->masterRecord(kBillItemID);
    // The cell then reads the bill item's own field of that name.
    data.field = data.record ? data.record->findField(data.fieldName) : IVYNFieldPtr();
}

QVariant VYNSubConDelegate::getSCDisplayValue(IVYNBillItemDelegate::VYNBillItemFieldData &data)
{
    if (data.isExpandColumn)
        return getSCColumnValue(data, true);
    useBillItemOf(data);
    IVYNBillItemDelegate *items = billItems();
    return items ? items->displayValue(data) : QVariant();
}

QVariant VYNSubConDelegate::getSCEditValue(IVYNBillItemDelegate::VYNBillItemFieldData &data)
{
    if (data.isExpandColumn)
        return getSCColumnValue(data, false);
    useBillItemOf(data);
    IVYNBillItemDelegate *items = billItems();
    if (!items)
        return QVariant();
    if (data.record && items->storedItemType(data.record) == billitem::biSplitItem)
        return items->breakdownPlainText(data.record->id());
    return items->plainValue(data);
}

int VYNSubConDelegate::getSCExpandColumnId(int itemType, int groupId)
{
    const IVYNRecordPtr group = groupId == -1 ? getActiveSCGroup() : getSCGroupById(groupId);
    IVYNTable *relations = expandColRelations();
    IVYNBillElementDelegate *elements = billElements();
    if (!group || !relations || !elements)
        return -1;
    for (const IVYNRecordPtr &relation : relations->createRecordList(kSCProjectID, group->id(), true)) {
        const int columnId = relation->asInteger(QStringLiteral("ExpandColumnID"), true);
        if (elements->getExpandColumnType(columnId) == itemType)
            return columnId;
    }
    return -1;
}

IVYNRecordPtr VYNSubConDelegate::getSCExpandColumn(const int &itemType)
{
    const IVYNRecordPtr group = getSCGroup(getActiveSCGroup());
    IVYNTable *relations = expandColRelations();
    IVYNBillElementDelegate *elements = billElements();
    if (!group || !relations || !elements)
        return IVYNRecordPtr();
    for (const IVYNRecordPtr &relation : relations->createRecordList(kSCProjectID, group->id(), true)) {
        const int columnId = relation->asInteger(QStringLiteral("ExpandColumnID"), true);
        if (elements->getExpandColumnType(columnId) == itemType)
            return relation->masterRecord(QStringLiteral("ExpandColumnID"));
    }
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNSubConDelegate::getSCExpandColumnDetail(const IVYNRecordPtr &billItem, const int &itemType)
{
    if (!billItem)
        return IVYNRecordPtr();
    const IVYNRecordPtr column = getSCExpandColumn(itemType);
    IVYNBillItemDelegate *items = billItems();
    return column && items ? items->expandColumnDetailOf(billItem, column) : IVYNRecordPtr();
}
