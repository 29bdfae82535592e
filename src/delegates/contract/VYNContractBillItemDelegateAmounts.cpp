// Contract amounts and rates: their calculation, and the resets that keep
// them right after a change.
#include "VYNContractBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNParseArithmetic.h"
#include "beexpandcolumn.h"
#include "billelement.h"
#include "billitem.h"
#include "floatformating.h"
#include "vynappswitch.h"

#include <QSet>

namespace {

const QString kContractAmount = QStringLiteral("ContractAmount");
const QString kContractRate = QStringLiteral("ContractRate");

// Contract rows whose values are being worked out or rolled up in this thread:
// a parent link that comes round again ends the walk.
thread_local QSet<int> t_calculating;
thread_local QSet<int> t_rollingUp;

struct Visit
{
    QSet<int> &set;
    int id;
    bool entered;
    Visit(QSet<int> &set, int id)
        : set(set)
        , id(id)
        , entered(!set.contains(id))
    {
        if (entered)
            set.insert(id);
    }
    ~Visit()
    {
        if (entered)
            set.remove(id);
    }
};

} // namespace

bool VYNContractBillItemDelegate::replaying()
{
    return isReplaying();
}

bool VYNContractBillItemDelegate::hasSubBillItems(const IVYNRecordPtr &billItem)
{
    return billItem && hasBillItemBelow(billItem, true);
}

QVariant VYNContractBillItemDelegate::calculateFieldValue(IVYNFieldPtr field)
{
    const IVYNRecordPtr row = field ? field->record() : IVYNRecordPtr();
    const QString name = field ? field->getFieldName() : QString();
    const bool amount = name.compare(kContractAmount, Qt::CaseInsensitive) == 0;
    const bool rate = name.compare(kContractRate, Qt::CaseInsensitive) == 0;
    if (!isContractRow(row) || (!amount && !rate))
        return VYNBillItemDelegate::calculateFieldValue(field);
    VYNBillItemFieldData data;
    data.record = row->masterRecord(QStringLiteral("BillItemID"));
    data.field = field;
    data.fieldName = name;
    IVYNBillItemDelegate *self = this;
    if (!data.record || !self->isFieldApplicable(data))
        return QVariant();
    const Visit visit(t_calculating, row->id());
    if (!visit.entered)
        return QVariant();
    return amount ? contractAmountOf(field) : contractRateOf(field);
}

double VYNContractBillItemDelegate::ownContractRate(const IVYNRecordPtr &contract)
{
    return contract ? roundFieldValue(floatformating::ffMarkupRate, contract->findField(kContractRate)) : 0;
}

QVariant VYNContractBillItemDelegate::contractAmountOf(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr row = field->record();
    const IVYNRecordPtr item = row->masterRecord(QStringLiteral("BillItemID"));
    if (!item)
        return QVariant();
    const int type = itemType(item, false);
    if (type == billitem::biBillItem || type == billitem::biBillSubItem) {
        if (childItemKind(item) == 1 || hasSubBillItems(item))
            return childContractAmounts(item);
        if (rateType(item) == billitem::rtProvisionalPrice) {
            const IVYNRecordPtr fixed = precedingFixedAmountItem(item);
            const IVYNRecordPtr fixedRow = fixed ? getContractBillItem(fixed->id()) : IVYNRecordPtr();
            double value = fixedRow ? roundedContractAmount(fixedRow->findField(kContractAmount)) * ownContractRate(row) : 0;
            if (item->asString(QStringLiteral("Unit")).trimmed() == QLatin1String("%"))
                value *= 0.01;
            return value;
        }
        return roundedQty(item->findField(QStringLiteral("Qty"))) * ownContractRate(row);
    }
    if (type == billitem::biHeading || isElementItemType(type))
        return childContractAmounts(item);
    return QVariant();
}

QVariant VYNContractBillItemDelegate::childContractAmounts(const IVYNRecordPtr &billItem)
{
    VYNBillItemAmountCalculator *calculator = amounts();
    return calculator ? QVariant(calculator->calcChildrenContractAmount(billItem)) : QVariant();
}

QVariant VYNContractBillItemDelegate::contractRateOf(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr item = field->record()->masterRecord(QStringLiteral("BillItemID"));
    if (!item)
        return QVariant();
    const int type = itemType(item, false);
    if ((type == billitem::biBillItem || type == billitem::biBillSubItem || type == billitem::biCompositeItem)
        && childItemKind(item) == 2)
        return sumOfSubItemContractRates(item);
    return QVariant();
}

double VYNContractBillItemDelegate::sumOfSubItemContractRates(const IVYNRecordPtr &billItem)
{
    double sum = 0;
    const IVYNRecordList children = childItems(billItem);
    for (const IVYNRecordPtr &child : children) {
        if (!child || itemType(child, false) != billitem::biUnitRateSubItem)
            continue;
        if (const IVYNRecordPtr row = getContractBillItem(child->id()))
            sum += roundedRate(row->findField(kContractRate));
    }
    return sum;
}

void VYNContractBillItemDelegate::clearContractAmount(const IVYNRecordPtr &contract)
{
    if (!contract)
        return;
    contract->setIsNull(QStringLiteral("ContractAmountExpr"));
    contract->setIsNull(kContractAmount);
}

void VYNContractBillItemDelegate::clearContractRate(const IVYNRecordPtr &contract)
{
    if (!contract)
        return;
    contract->setIsNull(QStringLiteral("ContractRateExpr"));
    contract->setIsNull(kContractRate);
}

void VYNContractBillItemDelegate::onFieldUpdated(IVYNFieldPtr field)
{
    const IVYNRecordPtr row = field ? field->record() : IVYNRecordPtr();
    if (!isContractRow(row)) {
        VYNBillItemDelegate::onFieldUpdated(field);
        return;
    }
    if (replaying() || applicationFlag(vynappswitch::BatchExpandColumn))
        return;
    const QString name = field->getFieldName();
    if (name.compare(kContractRate, Qt::CaseInsensitive) == 0) {
        onContractRateChanged(row);
        invalidateDependentExpandValues(field);
    } else if (name.compare(kContractAmount, Qt::CaseInsensitive) == 0) {
        rollUpContractAmount(row);
    } else {
        VYNBillItemDelegate::onFieldUpdated(field);
    }
}

void VYNContractBillItemDelegate::onContractRateChanged(const IVYNRecordPtr &contract)
{
    const IVYNRecordPtr item = contract ? contract->masterRecord(QStringLiteral("BillItemID")) : IVYNRecordPtr();
    if (!item)
        return;
    if (rateType(item) != billitem::rtAmountOnly)
        clearContractAmount(contract);
    if (itemType(item, false) != billitem::biUnitRateSubItem)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    const IVYNRecordPtr parentRow = parent ? getContractBillItem(parent->id()) : IVYNRecordPtr();
    if (parentRow && rateType(parent) != billitem::rtAmountOnly)
        clearContractRate(parentRow);
}

void VYNContractBillItemDelegate::rollUpContractAmount(const IVYNRecordPtr &contract)
{
    if (applicationFlag(vynappswitch::blockUpLevelCalculate) || !contract)
        return;
    const Visit visit(t_rollingUp, contract->id());
    if (!visit.entered)
        return;
    const IVYNRecordPtr item = contract->masterRecord(QStringLiteral("BillItemID"));
    if (!item)
        return;
    if (rateType(item) == billitem::rtFixedAmount) {
        clearDependentNetAmounts(item, true);
        // The provisional items after a fixed total take their contract amount from it in every bill.
        const IVYNRecordPtr owner = item->masterRecord(QStringLiteral("ItemPID"));
        for (const IVYNRecordPtr &sibling : owner ? childItems(owner) : IVYNRecordList()) {
            if (sibling && sibling->recno() > item->recno() && rateType(sibling) == billitem::rtProvisionalPrice)
                clearContractAmount(getContractBillItem(sibling->id()));
        }
    }
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    const IVYNRecordPtr parentRow = parent ? getContractBillItem(parent->id()) : IVYNRecordPtr();
    if (!parentRow)
        return;
    // A total-only parent keeps its typed amount unless it sums bill items below it.
    if (rateType(parent) == billitem::rtAmountOnly && !hasSubBillItems(parent))
        return;
    clearContractAmount(parentRow);
}

void VYNContractBillItemDelegate::resetContractAmounts(const IVYNRecordPtr &billItem)
{
    if (!billItem || rateType(billItem) == billitem::rtAmountOnly)
        return;
    clearContractAmount(getContractBillItem(billItem->id()));
}

void VYNContractBillItemDelegate::afterQtyChanged(const IVYNRecordPtr &record)
{
    VYNBillItemDelegate::afterQtyChanged(record);
    if (isBillItemRecord(record))
        resetContractAmounts(record);
}

void VYNContractBillItemDelegate::afterUnitChanged(const IVYNRecordPtr &record)
{
    VYNBillItemDelegate::afterUnitChanged(record);
    if (!isBillItemRecord(record) || rateType(record) != billitem::rtProvisionalPrice)
        return;
    if (const IVYNRecordPtr row = getContractBillItem(record->id()))
        onContractRateChanged(row);
}

void VYNContractBillItemDelegate::clearNetAmount(const IVYNRecordPtr &item)
{
    VYNBillItemDelegate::clearNetAmount(item);
    if (item)
        clearContractAmount(getContractBillItem(item->id()));
}

void VYNContractBillItemDelegate::refreshAmountOnlyNetAmount(const IVYNRecordPtr &record)
{
    VYNBillItemDelegate::refreshAmountOnlyNetAmount(record);
    if (record)
        rollUpContractAmount(getContractBillItem(record->id()));
}

void VYNContractBillItemDelegate::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (!isContractRow(record)) {
        VYNBillItemDelegate::doAfterInsertRecordEvent(record);
        return;
    }
    m_contractIds.insert(record->asInteger(QStringLiteral("BillItemID"), true), record->id());
    afterContractInserted(record);
}

void VYNContractBillItemDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (!isContractRow(record)) {
        VYNBillItemDelegate::doAfterDeleteRecordEvent(record);
        // A deleted item leaves its parent's summed contract amount behind.
        if (isBillItemRecord(record) && !replaying() && !applicationFlag(vynappswitch::blockUpLevelCalculate)) {
            const IVYNRecordPtr parent = record->masterRecord(QStringLiteral("ItemPID"));
            const IVYNRecordPtr parentRow = parent ? getContractBillItem(parent->id()) : IVYNRecordPtr();
            if (parentRow && !(rateType(parent) == billitem::rtAmountOnly && !hasSubBillItems(parent)))
                clearContractAmount(parentRow);
        }
        return;
    }
    const int billItemId = record->asInteger(QStringLiteral("BillItemID"), true);
    if (m_contractIds.value(billItemId, -1) == record->id())
        m_contractIds.remove(billItemId);
    afterContractDeleted(record);
}

void VYNContractBillItemDelegate::afterContractInserted(const IVYNRecordPtr &contract)
{
    if (replaying())
        return;
    resetParentAfterChange(contract, false);
}

void VYNContractBillItemDelegate::afterContractDeleted(const IVYNRecordPtr &contract)
{
    if (replaying())
        return;
    resetParentAfterChange(contract, true);
}

void VYNContractBillItemDelegate::resetParentAfterChange(const IVYNRecordPtr &contract, bool deleted)
{
    const IVYNRecordPtr item = contract ? contract->masterRecord(QStringLiteral("BillItemID")) : IVYNRecordPtr();
    const IVYNRecordPtr parent = item ? item->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    const IVYNRecordPtr parentRow = parent ? getContractBillItem(parent->id()) : IVYNRecordPtr();
    if (!parentRow)
        return;
    const int type = itemType(item, false);
    IVYNBillItemDelegate *self = this;
    if (type == billitem::biHeading || type == billitem::biBillItem || type == billitem::biBillSubItem
        || type == billitem::biElementHead || (deleted && type == billitem::biPageHead)) {
        if (const IVYNFieldPtr field = parentRow->findField(kContractAmount))
            self->setFieldValue(field, QString());
    } else if (type == billitem::biUnitRateSubItem) {
        const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
        if (const IVYNFieldPtr field = parentRow->findField(kContractRate))
            self->setFieldValue(field, QString());
    }
    if (!deleted
        || !(type == billitem::biBillItem || type == billitem::biUnitRateSubItem || type == billitem::biBillSubItem))
        return;
    const int parentType = itemType(parent, false);
    if ((parentType == billitem::biBillItem || parentType == billitem::biBillSubItem) && childItemKind(parent) != 1)
        self->adjustFieldsToItemType(parent);
}

QString VYNContractBillItemDelegate::fieldVariableName(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr row = field ? field->record() : IVYNRecordPtr();
    if (!row || !row->table())
        return QString();
    const QString table = row->table()->getTableName();
    if (isBillItemRecord(row) || isContractRow(row))
        return field->getFieldName();
    if (m_expandDetailTables.contains(table, Qt::CaseInsensitive))
        return QString::number(row->asInteger(QStringLiteral("ExpandColumnID"), true));
    return QString();
}

IVYNRecordList VYNContractBillItemDelegate::expandColumnsOfItem(const IVYNRecordPtr &billItem, int kind)
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    IVYNBillElementDelegate *elements = registry ? registry->billElementDelegate() : nullptr;
    IVYNTable *table = findTable(QStringLiteral("BillElement"));
    if (!elements || !table || !billItem)
        return IVYNRecordList();
    const IVYNRecordPtr element = table->findByID(billItem->asInteger(QStringLiteral("BillElementID"), true));
    const IVYNRecordPtr bill = element ? elements->getAncestorOfType(element, billelement::beBill) : IVYNRecordPtr();
    return bill ? elements->getExpandColumns(bill, kind) : IVYNRecordList();
}

void VYNContractBillItemDelegate::invalidateDependentExpandValues(const IVYNFieldPtr &field)
{
    const IVYNRecordPtr row = field ? field->record() : IVYNRecordPtr();
    const IVYNRecordPtr item = formatingRecordOf(row);
    if (!isContractRow(row) || !item || rateType(item) == billitem::rtAmountOnly)
        return;
    const QString variable = fieldVariableName(field);
    for (const IVYNRecordPtr &column : expandColumnsOfItem(item, beexpandcolumn::ecTotal)) {
        if (!VYNParseArithmetic::containsFieldVar(column->asString(QStringLiteral("Formula")), variable))
            continue;
        const IVYNRecordPtr detail = expandColumnDetailOf(item, column);
        if (detail && detail->asInteger(QStringLiteral("RateType"), true) != billitem::rtRateOnly) {
            detail->setIsNull(QStringLiteral("Value"));
            detail->setIsNull(QStringLiteral("ValueExpr"));
        }
    }
}
