#include "VYNContractBillItemAmountCalculator.h"

#include "VYNBillItemSubTotalCalculator.h"
#include "billitem.h"

double VYNContractBillItemAmountCalculator::calcChildrenContractAmount(const IVYNRecordPtr &billItem)
{
    if (!billItem || !billItemDelegate)
        return 0;
    double sum = 0;
    const IVYNRecordList children = billItem->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, false);
    for (const IVYNRecordPtr &child : children) {
        if (!subTotalCalculator->isCountedItem(child, billItemDelegate->itemType(child, false)))
            continue;
        if (const IVYNRecordPtr contract = billItemDelegate->getContractBillItem(child->id()))
            sum += billItemDelegate->roundedContractAmount(contract->findField(QStringLiteral("ContractAmount")));
    }
    return sum;
}

double VYNContractBillItemAmountCalculator::calcBaseItemAmountExpandCol(const FieldData &cell,
                                                                        VYNGetFieldValueType valueType)
{
    const IVYNRecordPtr item = cell.record;
    if (!item || !billItemDelegate)
        return 0;
    const IVYNRecordPtr base = billItemDelegate->precedingFixedAmountItem(item);
    if (!base)
        return 0;
    double quantity = 0;
    if (billItemDelegate->childItemKind(base) == 1) {
        quantity = sumChildrenExpandColValue(base, cell.expandColumn);
    } else {
        IVYNBillItemDelegate *delegate = billItemDelegate;
        const IVYNRecordPtr column = cell.expandColumn;
        const QString fieldName = cell.fieldName;
        quantity = cachedValue(valueType, column, base, [delegate, column, base, fieldName]() -> double {
            const QString formula = column ? column->asString(QStringLiteral("Formula")) : QString();
            if (!formula.isEmpty() && delegate->rateType(base) != billitem::rtAmountOnly)
                return delegate->calcFormula(formula, base);
            const IVYNRecordPtr detail = delegate->expandColumnDetailOf(base, column);
            return detail ? delegate->roundedAmount(detail->findField(fieldName)) : 0;
        });
    }
    const IVYNRecordPtr contract = billItemDelegate->getContractBillItem(item->id());
    if (!contract)
        return 0;
    const double rate = billItemDelegate->roundedMarkupRate(contract->findField(QStringLiteral("ContractRate")));
    return quantity * percentFactor(item, rate);
}
