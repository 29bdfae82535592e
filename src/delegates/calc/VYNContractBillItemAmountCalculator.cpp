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
    const double quantity = baseItemQuantity(base, cell, [&]() {
        return cachedValue(valueType, cell.expandColumn, base, [&]() -> double {
            const QString formula = cell.expandColumn ? cell.expandColumn->asString(QStringLiteral("Formula")) : QString();
            if (!formula.isEmpty() && billItemDelegate->rateType(base) != billitem::rtAmountOnly)
                return billItemDelegate->calcFormula(formula, base);
            return baseItemDetailValue(base, cell);
        });
    });
    const IVYNRecordPtr contract = billItemDelegate->getContractBillItem(item->id());
    if (!contract)
        return 0;
    const double rate = billItemDelegate->roundedMarkupRate(contract->findField(QStringLiteral("ContractRate")));
    return quantity * percentFactor(item, rate);
}
