#include "VYNBillItemSubTotalCalculator.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "billelement.h"
#include "billitem.h"

namespace {

const QString kAmount = QStringLiteral("Amount");
const QString kNetAmount = QStringLiteral("NetAmount");
const QString kAdjAmount = QStringLiteral("AdjAmount");

} // namespace

VYNBillItemSubTotalCalculator::VYNBillItemSubTotalCalculator(IVYNBillItemDelegate *billItemDelegate,
                                                             IVYNProjectDelegates *projectDelegates)
    : billItemDelegate(billItemDelegate)
    , projectDelegates(projectDelegates)
{
}

void VYNBillItemSubTotalCalculator::setExpandColValueGetter(ExpandColValueGetter getter)
{
    expandColValueGetter = std::move(getter);
}

IVYNRecordList VYNBillItemSubTotalCalculator::childRows(const IVYNRecordPtr &row) const
{
    if (!row || !projectDelegates || !projectDelegates->model())
        return IVYNRecordList();
    IVYNTable *items = projectDelegates->model()->findTable(QStringLiteral("BillItem"));
    return items ? items->createRecordList(QStringLiteral("ItemPID"), row->id(), false) : IVYNRecordList();
}

bool VYNBillItemSubTotalCalculator::isCountedItem(const IVYNRecordPtr &row, int itemType)
{
    if (!row || !billItemDelegate || itemType == billitem::biSubtotal)
        return false;
    if (itemType == billitem::biPageHead) {
        IVYNBillElementDelegate *elements = projectDelegates ? projectDelegates->billElementDelegate() : nullptr;
        const IVYNRecordPtr element = row->masterRecord(QStringLiteral("BillElementID"));
        if (elements && element && elements->getItemType(element) == billelement::beSubPage)
            return false;
    }
    return !billItemDelegate->isNotUsed(row);
}

bool VYNBillItemSubTotalCalculator::isGroupingItem(int itemType, const IVYNRecordPtr &row, const QString &fieldName)
{
    if (itemType == billitem::biHeading || itemType == billitem::biNote)
        return true;
    return fieldName == kNetAmount && billItemDelegate && billItemDelegate->childItemKind(row) == 1;
}

double VYNBillItemSubTotalCalculator::sumItems(const IVYNRecordPtr &parent, const ValueGetter &getter,
                                               const QString &fieldName, bool underItem)
{
    if (!parent || !billItemDelegate)
        return 0;
    double sum = 0;
    const IVYNRecordList children = childRows(parent);
    for (const IVYNRecordPtr &child : children) {
        const int type = billItemDelegate->itemType(child, false);
        if (!isCountedItem(child, type))
            continue;
        if (isGroupingItem(type, child, fieldName)) {
            sum += sumItems(child, getter, fieldName, false);
        } else if (!underItem) {
            sum += getter(child);
            sum += sumItems(child, getter, fieldName, true);
        }
    }
    return sum;
}

double VYNBillItemSubTotalCalculator::calcSubTotal(const IVYNRecordPtr &row, const QString &fieldName,
                                                   VYNGetFieldValueType valueType)
{
    Q_UNUSED(valueType)
    if (!row || !billItemDelegate)
        return 0;
    const IVYNRecordPtr parent = row->masterRecord(QStringLiteral("ItemPID"));
    if (!parent)
        return 0;
    IVYNBillItemDelegate *delegate = billItemDelegate;
    ValueGetter getter;
    if (fieldName == kAmount)
        getter = [delegate](const IVYNRecordPtr &item) { return delegate->roundedAmount(item->findField(kAmount)); };
    else if (fieldName == kNetAmount)
        getter = [delegate](const IVYNRecordPtr &item) {
            return delegate->roundedNetAmount(item->findField(kNetAmount));
        };
    else if (fieldName == kAdjAmount)
        getter = [delegate](const IVYNRecordPtr &item) {
            return delegate->roundedAdjAmount(item->findField(kAdjAmount));
        };
    else
        return 0;
    return sumItems(parent, getter, fieldName, false);
}

double VYNBillItemSubTotalCalculator::calcExpandColSubTotal(const IVYNRecordPtr &row, const QString &fieldName,
                                                            VYNGetFieldValueType valueType,
                                                            const IVYNRecordPtr &expandColumn)
{
    if (!row || !billItemDelegate || !expandColValueGetter || fieldName != kAmount || !expandColumn)
        return 0;
    const IVYNRecordPtr parent = row->masterRecord(QStringLiteral("ItemPID"));
    if (!parent)
        return 0;
    IVYNBillItemDelegate *delegate = billItemDelegate;
    const ExpandColValueGetter valueGetter = expandColValueGetter;
    const ValueGetter getter = [delegate, valueGetter, expandColumn, valueType](const IVYNRecordPtr &item) {
        return valueGetter(expandCell(delegate, item, expandColumn), valueType);
    };
    return sumItems(parent, getter, fieldName, false);
}

VYNBillItemSubTotalCalculator::FieldData VYNBillItemSubTotalCalculator::expandCell(IVYNBillItemDelegate *delegate,
                                                                                  const IVYNRecordPtr &item,
                                                                                  const IVYNRecordPtr &expandColumn)
{
    FieldData cell;
    cell.record = item;
    cell.fieldName = QStringLiteral("Value");
    cell.isExpandColumn = true;
    cell.expandColumn = expandColumn;
    if (delegate && item && expandColumn)
        cell.expandColumnDetail = delegate->expandColumnDetail(item, expandColumn->id());
    if (cell.expandColumnDetail)
        cell.field = cell.expandColumnDetail->findField(cell.fieldName);
    return cell;
}
