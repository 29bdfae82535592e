// Element codes and trade codes: the code lists of the grid's code cells, look-ups of typed codes,
// the code rows (with the rows above them) that a bill item points to, and the texts of trade codes.
#include "VYNBillItemDelegate.h"

#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNSqlCondition.h"

namespace {

const QString kCode = QStringLiteral("Code");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kItemType = QStringLiteral("ItemType");

// Rows of a code table in view order; a missing table has none.
IVYNRecordList rowsInViewOrder(IVYNTable *table)
{
    IVYNRecordList rows;
    const std::shared_ptr<IVYNTableView> view = table ? table->createView() : std::shared_ptr<IVYNTableView>();
    if (!view)
        return rows;
    const int count = view->recordsCount();
    for (int i = 0; i < count; ++i) {
        if (const IVYNRecordPtr row = view->getRecord(i))
            rows.append(row);
    }
    return rows;
}

// Only leaves of the tree are chosen; type 4 rows are kept from the lists.
bool isSelectableElementCode(const IVYNRecordPtr &row)
{
    return row->isLeaf(kItemPID) && row->asInteger(kItemType, true) != 4;
}

IVYNRecordPtr parentCode(const IVYNRecordPtr &row)
{
    return row && !row->isNull(kItemPID) ? row->masterRecord(kItemPID) : IVYNRecordPtr();
}

IVYNRecordPtr findCode(IVYNTable *table, const IVYNRecordList &candidates, const QString &code, int mode)
{
    if (mode == 1)
        return table ? table->findByCondition(VYNSqlCondition(kCode, code)) : IVYNRecordPtr();
    if (mode != 0)
        return IVYNRecordPtr();
    const QString wanted = code.toUpper();
    for (const IVYNRecordPtr &row : candidates) {
        if (row->asString(kCode).toUpper() == wanted)
            return row;
    }
    return IVYNRecordPtr();
}

} // namespace

IVYNRecordList VYNBillItemDelegate::elementCodeRecords()
{
    IVYNRecordList result;
    for (const IVYNRecordPtr &row : rowsInViewOrder(findTable(QStringLiteral("ElementCode")))) {
        if (isSelectableElementCode(row))
            result.append(row);
    }
    return result;
}

QStringList VYNBillItemDelegate::elementCodes()
{
    QStringList codes;
    for (const IVYNRecordPtr &row : elementCodeRecords()) {
        const QString code = row->asString(kCode);
        if (!code.isEmpty())
            codes.append(code);
    }
    return codes;
}

IVYNRecordList VYNBillItemDelegate::tradeCodeRecords()
{
    return rowsInViewOrder(findTable(QStringLiteral("TradeCode")));
}

QStringList VYNBillItemDelegate::tradeCodes(int mode)
{
    QStringList codes;
    for (const IVYNRecordPtr &row : tradeCodeRecords()) {
        const QString code = row->asString(kCode);
        if (row->asInteger(kItemType, true) == 0 && !code.isEmpty())
            codes.append(mode == 1 ? code : code.toUpper());
    }
    return codes;
}

IVYNRecordPtr VYNBillItemDelegate::findElementCode(const QString &code, int mode)
{
    return findCode(findTable(QStringLiteral("ElementCode")), mode == 0 ? elementCodeRecords() : IVYNRecordList(),
                    code, mode);
}

IVYNRecordPtr VYNBillItemDelegate::findTradeCode(const QString &code, int mode)
{
    return findCode(findTable(QStringLiteral("TradeCode")), mode == 0 ? tradeCodeRecords() : IVYNRecordList(), code,
                    mode);
}

QString VYNBillItemDelegate::elementCodeDescription(const QString &code)
{
    const IVYNRecordPtr row = findElementCode(code, 1);
    return row ? row->asString(QStringLiteral("Description")) : QString();
}

QString VYNBillItemDelegate::tradeCodeDescription(const QString &code)
{
    const IVYNRecordPtr row = findTradeCode(code, 1);
    return row ? row->asString(QStringLiteral("Description")) : QString();
}

IVYNRecordPtr VYNBillItemDelegate::elementCodeOfItem(const IVYNRecordPtr &item)
{
    const QString link = QStringLiteral("ElementCodeID");
    return item && !item->isNull(link) ? item->masterRecord(link) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::levelOneElementCodeOfItem(const IVYNRecordPtr &item)
{
    const IVYNRecordPtr code = elementCodeOfItem(item);
    switch (code ? code->asInteger(kItemType, true) : -1) {
    case 1:
        return code;
    case 2:
        return parentCode(code);
    case 3:
    case 4:
        return parentCode(parentCode(code));
    default:
        return IVYNRecordPtr();
    }
}

IVYNRecordPtr VYNBillItemDelegate::levelTwoElementCodeOfItem(const IVYNRecordPtr &item)
{
    const IVYNRecordPtr code = elementCodeOfItem(item);
    switch (code ? code->asInteger(kItemType, true) : -1) {
    case 2:
        return code;
    case 3:
    case 4:
        return parentCode(code);
    default:
        return IVYNRecordPtr();
    }
}

IVYNRecordPtr VYNBillItemDelegate::levelThreeElementCodeOfItem(const IVYNRecordPtr &item)
{
    const IVYNRecordPtr code = elementCodeOfItem(item);
    const int type = code ? code->asInteger(kItemType, true) : -1;
    return type == 3 || type == 4 ? code : IVYNRecordPtr();
}

int VYNBillItemDelegate::elementCodeTypeOfItem(const IVYNRecordPtr &item)
{
    const IVYNRecordPtr code = elementCodeOfItem(item);
    return code ? code->asInteger(kItemType, true) : -1;
}

IVYNRecordPtr VYNBillItemDelegate::tradeCodeOfItem(const IVYNRecordPtr &item)
{
    const QString link = QStringLiteral("TradeCodeID");
    IVYNTable *codes = item && !item->isNull(link) ? findTable(QStringLiteral("TradeCode")) : nullptr;
    return codes ? codes->findByID(item->asInteger(link, true)) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::tradeCodeGroupOfItem(const IVYNRecordPtr &item)
{
    const IVYNRecordPtr code = tradeCodeOfItem(item);
    if (!code || code->isNull(kItemPID))
        return code;
    IVYNTable *codes = findTable(QStringLiteral("TradeCode"));
    return codes ? codes->findByID(code->asInteger(kItemPID, true)) : IVYNRecordPtr();
}

QString VYNBillItemDelegate::tradeDescriptionOf(int)
{
    d->notBuiltYet("tradeDescriptionOf");
    return QString();
}

QString VYNBillItemDelegate::tradeCodeOf(int)
{
    d->notBuiltYet("tradeCodeOf");
    return QString();
}

QString VYNBillItemDelegate::tradeSortKeyOf(int)
{
    d->notBuiltYet("tradeSortKeyOf");
    return QString();
}

QString VYNBillItemDelegate::tradeUnitOf(const IVYNRecordPtr &)
{
    d->notBuiltYet("tradeUnitOf");
    return QString();
}

QStringList VYNBillItemDelegate::customTradeCodes(bool, bool)
{
    d->notBuiltYet("customTradeCodes");
    return QStringList();
}

QStringList VYNBillItemDelegate::customElementCodes(bool, bool)
{
    d->notBuiltYet("customElementCodes");
    return QStringList();
}
