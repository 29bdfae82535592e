#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemDelegate.h"
#include "VYNGetFieldValueType.h"

#include <functional>

class IVYNProjectDelegates;
class IVYNTable;

// Sums of the siblings of a sub-total row (item type 10): each sibling item
// once, items below a heading or note at any depth, never the items directly
// below an item.
class VYNBUSINESSDELEGATES_EXPORT VYNBillItemSubTotalCalculator
{
public:
    using FieldData = IVYNBillItemDelegate::VYNBillItemFieldData;
    using ExpandColValueGetter = std::function<double(const FieldData &cell, VYNGetFieldValueType valueType)>;
    using ValueGetter = std::function<double(const IVYNRecordPtr &row)>;

    VYNBillItemSubTotalCalculator(IVYNBillItemDelegate *billItemDelegate, IVYNProjectDelegates *projectDelegates);
    VYNBillItemSubTotalCalculator(const VYNBillItemSubTotalCalculator &) = delete;
    VYNBillItemSubTotalCalculator &operator=(const VYNBillItemSubTotalCalculator &) = delete;

    void setExpandColValueGetter(ExpandColValueGetter getter);

    // "Amount", "NetAmount" or "AdjAmount" of a sub-total row; 0 for any other name or without a parent.
    double calcSubTotal(const IVYNRecordPtr &row, const QString &fieldName, VYNGetFieldValueType valueType);
    // The sub-total row's "Amount" in an amount expand column.
    double calcExpandColSubTotal(const IVYNRecordPtr &row, const QString &fieldName, VYNGetFieldValueType valueType,
                                 const IVYNRecordPtr &expandColumn);
    // Not a sub-total, not a page item of a sub-page element and not marked not used.
    bool isCountedItem(const IVYNRecordPtr &row, int itemType);
    // Headings and notes, and for "NetAmount" items with item children, stand for their children.
    bool isGroupingItem(int itemType, const IVYNRecordPtr &row, const QString &fieldName);
    double sumItems(const IVYNRecordPtr &parent, const ValueGetter &getter, const QString &fieldName, bool underItem);

    // The direct children of a row (through "ItemPID"), in no particular order.
    IVYNRecordList childRows(const IVYNRecordPtr &row) const;
    // The item's cell in an expand column: its value row's "Value" field, when it has a value row.
    static FieldData expandCell(IVYNBillItemDelegate *delegate, const IVYNRecordPtr &item,
                                const IVYNRecordPtr &expandColumn);

private:
    IVYNBillItemDelegate *billItemDelegate;
    IVYNProjectDelegates *projectDelegates;
    ExpandColValueGetter expandColValueGetter;
};
