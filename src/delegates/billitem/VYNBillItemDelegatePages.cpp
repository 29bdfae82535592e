// E-tender pages of bill items: the modify status (per column, whether the page still shows what the
// items of its bill element hold), and the page rows and cells of an item.
#include "VYNBillItemDelegate.h"

#include "IVYNETenderDelegate.h"
#include "IVYNTable.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "billitem.h"
#include "billitemsummary.h"
#include "etenderpage.h"
#include "etenderpageentifyschema.h"
#include "kvdcommon.h"
#include "vynmathutils.h"
#include "vynstringutils.h"

namespace {

bool isNumberKind(int kind)
{
    using namespace etenderpageentifyschema;
    return kind == etQuantity || kind == etRate || kind == etAmount || kind == etSubAmount;
}

bool takesPart(int itemType)
{
    return itemType == billitem::biBillItem || itemType == billitem::biUnitRateSubItem
           || itemType == billitem::biBillSubItem || itemType == billitem::biSplitItem
           || itemType == billitemsummary::bsLine;
}

} // namespace

IVYNRecordPtr VYNBillItemDelegate::eTenderPageOf(const IVYNRecordPtr &record)
{
    if (!record || !d->eTenderPageTable)
        return IVYNRecordPtr();
    return d->eTenderPageTable->findByCondition(
        VYNSqlCondition(QStringLiteral("BillElementID"), record->asInteger(QStringLiteral("BillElementID"), true)));
}

void VYNBillItemDelegate::refreshETenderPageCells(const IVYNRecordPtr &item, int cellKind)
{
    updatePageModifyStatus(item, QList<int>{cellKind});
}

void VYNBillItemDelegate::updatePageModifyStatus(const IVYNRecordPtr &item, const QList<int> &kinds)
{
    if (item)
        updateElementPageModifyStatus(item->asInteger(QStringLiteral("BillElementID"), true), kinds);
}

int VYNBillItemDelegate::modifyStatusBit(int kind)
{
    switch (kind) {
    case etenderpageentifyschema::etUnit:
        return 1;
    case etenderpageentifyschema::etQuantity:
        return 2;
    case etenderpageentifyschema::etRate:
        return 4;
    case etenderpageentifyschema::etAmount:
    case etenderpageentifyschema::etSubAmount:
        return 8;
    default:
        return 0;
    }
}

int VYNBillItemDelegate::modifyStatusBits(const QList<int> &kinds)
{
    int bits = 0;
    for (int kind : kinds)
        bits |= modifyStatusBit(kind);
    return bits;
}

void VYNBillItemDelegate::updateElementPageModifyStatus(int billElementId, const QList<int> &kinds)
{
    // Most projects have no e-tender page: the question comes with every changed quantity and rate.
    if (!d->eTenderPageTable || d->eTenderPageTable->recordsCount() == 0)
        return;
    const IVYNRecordPtr page =
        d->eTenderPageTable->findByCondition(VYNSqlCondition(QStringLiteral("BillElementID"), billElementId));
    if (!page)
        return;
    IVYNETenderDelegate *tenders = d->eTenders();
    const int pageType = tenders ? tenders->pageType(page) : page->asInteger(QStringLiteral("PageType"), true);
    IVYNTable *rowsTable = nullptr;
    if (pageType == etenderpage::ptBill)
        rowsTable = d->billItemTable();
    else if (etenderpage::isSummaryPageType(etenderpage::VYNPageType(pageType)))
        rowsTable = findTable(QStringLiteral("BillItemSummary"));
    IVYNTable *pageRows = findTable(QStringLiteral("ETenderPageRow"));
    int bits = 0;
    if (rowsTable && pageRows) {
        const QString rowKey = pageType == etenderpage::ptBill ? QStringLiteral("BillItemID") : QStringLiteral("BillItemSummaryID");
        for (const IVYNRecordPtr &row :
             rowsTable->createRecordList(VYNSqlCondition(QStringLiteral("BillElementID"), billElementId), true)) {
            const int type = pageType == etenderpage::ptBill ? itemType(row, false) : row->asInteger(QStringLiteral("ItemType"), true);
            if (!takesPart(type))
                continue;
            const IVYNRecordPtr pageRow = pageRows->findByCondition(VYNSqlCondition(rowKey, row->id()));
            if (!pageRow)
                continue;
            const QMap<int, QString> texts = pageRowTexts(row, pageType, kinds);
            compareRowTexts(texts, pageRow, bits);
            // With one column compared, nothing further can change the result.
            if (bits != 0 && texts.size() == 1)
                break;
        }
    }
    const int old = page->asInteger(QStringLiteral("ModifyStatus"), true);
    const int status = bits != 0 ? (old | bits) : (old & ~modifyStatusBits(kinds) & 15);
    if (status != old || page->isNull(QStringLiteral("ModifyStatus")))
        page->setAsInteger(QStringLiteral("ModifyStatus"), status);
}

QMap<int, QString> VYNBillItemDelegate::pageRowTexts(const IVYNRecordPtr &row, int pageType, const QList<int> &kinds)
{
    if (pageType == etenderpage::ptBill)
        return billPageRowTexts(row, kinds);
    QMap<int, QString> texts;
    if (etenderpage::isSummaryPageType(etenderpage::VYNPageType(pageType)) && row)
        texts.insert(etenderpageentifyschema::etAmount, row->asString(QStringLiteral("Amount")));
    return texts;
}

QMap<int, QString> VYNBillItemDelegate::billPageRowTexts(const IVYNRecordPtr &item, const QList<int> &kinds)
{
    QMap<int, QString> texts;
    if (!item)
        return texts;
    const int rate = rateType(item);
    for (int kind : kinds) {
        const char *field = nullptr;
        if (kind == etenderpageentifyschema::etUnit)
            field = "Unit";
        else if (rate == billitem::rtFixedRate || rate == billitem::rtFixedAmount)
            field = nullptr;
        else if (kind == etenderpageentifyschema::etQuantity && rate != billitem::rtRateOnly && rate != billitem::rtAmountOnly)
            field = "Qty";
        else if (kind == etenderpageentifyschema::etRate && rate != billitem::rtAmountOnly)
            field = "Rate";
        else if (kind == etenderpageentifyschema::etAmount && rate != billitem::rtRateOnly)
            field = "NetAmount";
        if (field)
            texts.insert(kind, plainFieldValue(item, QLatin1String(field)).toString());
    }
    return texts;
}

QVariant VYNBillItemDelegate::plainFieldValue(const IVYNRecordPtr &record, const QString &fieldName)
{
    VYNBillItemFieldData data;
    data.record = record;
    data.field = record ? record->findField(fieldName) : IVYNFieldPtr();
    data.fieldName = fieldName;
    IVYNBillItemDelegate *self = this;
    return self->plainValue(data);
}

void VYNBillItemDelegate::compareRowTexts(const QMap<int, QString> &texts, const IVYNRecordPtr &pageRow, int &bits)
{
    for (auto text = texts.constBegin(); text != texts.constEnd(); ++text)
        compareCell(text.key(), text.value(), pageRow, bits);
}

void VYNBillItemDelegate::compareCell(int kind, const QString &text, const IVYNRecordPtr &pageRow, int &bits)
{
    const QVariant shown = pageCellValue(pageRow, kind);
    // A page that shows nothing, or nothing it can compare, counts as unchanged.
    if (!shown.isValid() || shown.isNull())
        return;
    bool differs;
    if (isNumberKind(kind)) {
        const double value = strToFloatDef(vynmathutils::formatPrice(text, false), 0.0);
        differs = !sameValue(value, shown.toDouble(), 1e-12);
    } else {
        differs = text.trimmed().compare(shown.toString().trimmed(), Qt::CaseInsensitive) != 0;
    }
    if (differs)
        bits |= modifyStatusBit(kind);
}

QVariant VYNBillItemDelegate::pageCellValue(const IVYNRecordPtr &pageRow, int kind)
{
    if (!pageRow)
        return QVariant();
    IVYNETenderDelegate *tenders = d->eTenders();
    IVYNRecordList cells;
    const IVYNRecordList rowCells = tenders ? tenders->rowCells(pageRow) : IVYNRecordList();
    for (const IVYNRecordPtr &cell : rowCells) {
        if (cell->asInteger(QStringLiteral("ItemType"), true) == kind)
            cells.append(cell);
    }
    if (cells.isEmpty())
        return QVariant();
    if (kind == etenderpageentifyschema::etUnit) {
        QStringList texts;
        for (const IVYNRecordPtr &line : tenders->cellLines(cells.first()))
            texts.append(line->asString(QStringLiteral("Value")));
        return texts.join(QLatin1Char(' '));
    }
    if (!isNumberKind(kind))
        return QVariant();
    double total = 0;
    for (const IVYNRecordPtr &cell : qAsConst(cells)) {
        const IVYNRecordList lines = tenders->cellLines(cell);
        if (lines.isEmpty())
            return QVariant();
        const QString value = lines.first()->asString(QStringLiteral("Value"));
        if (hasRateOrOnlyString(value) || hasAmountOrOnlyString(value))
            return QVariant();
        const QString number = vynmathutils::formatPrice(value, false);
        if (isValidNumeric(number))
            total += strToFloatDef(number, 0.0);
    }
    return total;
}

bool VYNBillItemDelegate::mergeETenderPageLines(const IVYNRecordPtr &, const IVYNRecordList &)
{
    d->notBuiltYet("mergeETenderPageLines");
    return false;
}

IVYNRecordList VYNBillItemDelegate::eTenderPageRows(const IVYNRecordPtr &)
{
    d->notBuiltYet("eTenderPageRows");
    return IVYNRecordList();
}

void VYNBillItemDelegate::updateETenderPageCellBounds(const IVYNRecordPtr &)
{
    d->notBuiltYet("updateETenderPageCellBounds");
}

IVYNRecordPtr VYNBillItemDelegate::eTenderPageCell(const IVYNRecordPtr &, int)
{
    d->notBuiltYet("eTenderPageCell");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::obtainETenderPageRow(const IVYNRecordPtr &)
{
    d->notBuiltYet("obtainETenderPageRow");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::obtainETenderPageCell(const IVYNRecordPtr &, int)
{
    d->notBuiltYet("obtainETenderPageCell");
    return IVYNRecordPtr();
}
