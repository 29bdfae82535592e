#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemDelegate.h"
#include "VYNGetFieldValueType.h"

#include <QVariant>

#include <functional>
#include <memory>

class IVYNProjectDelegates;
class VYNBillItemSubTotalCalculator;

// The money values of bill items that follow from other rows: parent totals,
// sub-totals, amount expand-column cells and percentage items. Every number
// comes from the project database through the owning bill item delegate; the
// calculator keeps nothing but the delegate's formula cache hook.
class VYNBUSINESSDELEGATES_EXPORT VYNBillItemAmountCalculator
{
public:
    using FieldData = IVYNBillItemDelegate::VYNBillItemFieldData;
    // The owning delegate's amount expand-column cache: (value type, expand
    // column ID, bill item ID, computation) -> the cached or computed value.
    using ExpandColCache =
        std::function<double(VYNGetFieldValueType valueType, int expandColumnId, int billItemId,
                              const std::function<double()> &compute)>;

    VYNBillItemAmountCalculator(IVYNBillItemDelegate *billItemDelegate, IVYNProjectDelegates *projectDelegates);
    VYNBillItemAmountCalculator(const VYNBillItemAmountCalculator &) = delete;
    VYNBillItemAmountCalculator &operator=(const VYNBillItemAmountCalculator &) = delete;
    virtual ~VYNBillItemAmountCalculator();

    // "ContractAmount" of a parent item; 0 outside post-contract projects.
    virtual double calcChildrenContractAmount(const IVYNRecordPtr &billItem);
    // A percentage item's (RateType 6) value in an amount expand column.
    virtual double calcBaseItemAmountExpandCol(const FieldData &cell, VYNGetFieldValueType valueType);

    // "Amount" of the counted children (expandColumnId -1), or their values in that expand column.
    double sumChildrenAmount(const IVYNRecordPtr &row, int expandColumnId);
    // "NetAmount" or "AdjAmount" of the counted children, headings, notes and parents standing
    // for their own children; 0 for any other name.
    double sumChildrenFieldAmount(const IVYNRecordPtr &row, const QString &fieldName);
    double calcSubTotalAmount(const IVYNRecordPtr &row, const QString &fieldName, VYNGetFieldValueType valueType,
                              const IVYNRecordPtr &expandColumn);
    // The value of a cell of an amount expand column (kinds 1 and 9).
    QVariant amountExpandColValue(const FieldData &cell, VYNGetFieldValueType valueType);
    double calcAmountExpandColFormula(const FieldData &cell, VYNGetFieldValueType valueType, const QString &formula);
    double sumChildrenExpandColValue(const IVYNRecordPtr &row, const IVYNRecordPtr &expandColumn);

    // Formula values and contract base quantities go through this cache; without
    // one they are computed on every request.
    void setExpandColCache(ExpandColCache cache);

protected:
    double cachedValue(VYNGetFieldValueType valueType, const IVYNRecordPtr &expandColumn, const IVYNRecordPtr &item,
                       const std::function<double()> &compute);
    // The Amount float formatting's text of a value, padded to the display decimals when asked.
    QVariant amountText(double value, const IVYNRecordPtr &item, bool pad);
    // "MarkupRate"-like factor of a percentage item, as a fraction when the unit is "%".
    static double percentFactor(const IVYNRecordPtr &item, double rate);
    // The quantity a percentage item takes from its base item in the cell's column: the children's
    // values of a base with item children, else what ownValue gives.
    double baseItemQuantity(const IVYNRecordPtr &base, const FieldData &cell, const std::function<double()> &ownValue);
    // The base item's own value in the cell's column, rounded as an amount; 0 without a value row.
    double baseItemDetailValue(const IVYNRecordPtr &base, const FieldData &cell);

    IVYNBillItemDelegate *billItemDelegate;
    IVYNProjectDelegates *projectDelegates;
    std::unique_ptr<VYNBillItemSubTotalCalculator> subTotalCalculator;

private:
    double nestedFieldSum(const IVYNRecordPtr &row, const QString &fieldName);

    ExpandColCache m_expandColCache;
};
