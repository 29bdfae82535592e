#include "VYNBillItemTextEntry.h"

#include "IVYNManualDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNOwnTransaction.h"
#include "VYNSqlCondition.h"
#include "billitem.h"
#include "kvdcommon.h"
#include "vynbillitemfields.h"
#include "vynmathutils.h"
#include "vynstringutils.h"

using vynbillitemfields::evaluate;
using vynbillitemfields::qtySourceWords;
using vynbillitemfields::replaceWord;

VYNBillItemTextEntry::VYNBillItemTextEntry(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

bool VYNBillItemTextEntry::takeNegativeValueFlag()
{
    const double value = strToFloatDef(lastValueText, 0.0);
    lastValueText.clear();
    return value < 0;
}

bool VYNBillItemTextEntry::setDescriptionFromText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    if (q.isBillItemRecord(record) && q.isElementItemType(q.itemType(record, true))) {
        const IVYNRecordPtr element = record->masterRecord(QStringLiteral("BillElementID"));
        if (!element)
            return false;
        element->setAsString(QStringLiteral("Description"), text);
        return true;
    }
    field->setAsString(text);
    return true;
}

void VYNBillItemTextEntry::releaseDroppedQtySources(const IVYNRecordPtr &item, const IVYNRecordPtr &detail,
                                                    const QString &oldExpr, const QString &newText)
{
    if (!item)
        return;
    IVYNProjectDelegates *registry = q.projectDelegatesInterface();
    const int columnId = detail ? detail->asInteger(QStringLiteral("ExpandColumnID"), true) : 0;
    for (int i = 0; i < qtySourceWords().size(); ++i) {
        const QString &word = qtySourceWords().at(i);
        if (newText.contains(word, Qt::CaseInsensitive) || !oldExpr.contains(word, Qt::CaseInsensitive))
            continue;
        if (i < 3) {
            q.clearLinkedQty(item, detail, i + 1);
        } else if (word == QLatin1String("ManualQTY")) {
            if (IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr)
                manual->clearSheetReferenced(item->id(), columnId);
        } else if (IVYNTable *links = q.findTable(QStringLiteral("BillItemQtyXlsDetail"))) {
            VYNSqlCondition condition(QStringLiteral("BillItemID"), item->id());
            if (detail)
                condition = condition & VYNSqlCondition(QStringLiteral("BEExpandDetailID"), detail->id());
            const IVYNRecordList rows = links->createRecordList(condition, true);
            if (!rows.isEmpty())
                links->removeRecords(rows);
        }
    }
}

QString VYNBillItemTextEntry::substituteQtySources(const IVYNRecordPtr &item, const IVYNRecordPtr &detail,
                                                   const QString &text)
{
    QString working = text;
    const IVYNRecordPtr keyRecord = detail ? detail : item;
    for (int kind = 1; kind <= 3; ++kind) {
        const QString &word = qtySourceWords().at(kind - 1);
        if (working.contains(word, Qt::CaseInsensitive))
            working = replaceWord(working, word, floatToStr(q.externalQtyOfKind(keyRecord, kind).toDouble()));
    }
    const QString manualWord = QStringLiteral("ManualQTY");
    if (item && working.contains(manualWord, Qt::CaseInsensitive)) {
        IVYNProjectDelegates *registry = q.projectDelegatesInterface();
        IVYNManualDelegate *manual = registry ? registry->manualDelegate() : nullptr;
        const int columnId = detail ? detail->asInteger(QStringLiteral("ExpandColumnID"), true) : 0;
        QString value = QStringLiteral("0");
        if (manual) {
            const QVariant sheet = manual->sheetValue(item->id(), columnId);
            if (sheet.isValid() && !sheet.isNull())
                value = floatToStr(sheet.toDouble());
        }
        if (value == QLatin1String("0"))
            q.removeDivisionBy(working, manualWord);
        if (manual && manual->isSheetReferenced(item->id(), columnId)) {
            working = replaceWord(working, manualWord, value);
        } else {
            q.removeDivisionBy(working, manualWord);
            working = replaceWord(working, manualWord, QStringLiteral("0"));
        }
    }
    const QString excelWord = QStringLiteral("ExcelQTY");
    if (working.contains(excelWord))
        working.replace(excelWord, floatToStr(excelQty(item, detail).toDouble()));
    return working;
}

bool VYNBillItemTextEntry::setRateFromText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    QString expr;
    QString valueText;
    if (!text.isEmpty()) {
        double value = 0;
        if (!evaluate(text, value))
            return false;
        expr = text;
        valueText = floatToStr(value);
        lastValueText = valueText;
        if (!q.keepsTypedRate(record)) {
            if (!setAllInRateText(record, valueText))
                return false;
            expr.clear();
            valueText.clear();
        }
    }
    return q.setRateExpr(field, expr, valueText, false);
}

bool VYNBillItemTextEntry::setNetAmountFromText(const IVYNFieldPtr &field, const QString &text)
{
    if (!field)
        return false;
    if (text.isEmpty())
        return q.setNetAmountExpr(field, QString(), QString());
    double value = 0;
    if (!evaluate(text, value))
        return false;
    lastValueText = floatToStr(value);
    return q.setNetAmountExpr(field, text, lastValueText);
}

bool VYNBillItemTextEntry::setRatioFromText(const IVYNFieldPtr &field, const QString &text, bool markup)
{
    if (!field || text.isEmpty())
        return false;
    double value = 0;
    if (!evaluate(text, value))
        return false;
    return markup ? q.setMarkupRatioExpr(field, text, floatToStr(value), false)
                  : q.setAdjRatioExpr(field, text, floatToStr(value), false);
}

bool VYNBillItemTextEntry::setAdjustedRateFromText(const IVYNFieldPtr &field, const QString &text)
{
    double value = 0;
    if (!evaluate(text, value))
        return false;
    // A value that comes from a division keeps six decimals.
    const QStringList parts = floatToStr(value).split(QLatin1Char('.'));
    if (text.contains(QLatin1Char('/')) && parts.size() == 2 && parts.at(1).size() > 6)
        value = strToFloat(vynmathutils::formatFloat(value, 6, false, 6));
    field->setAsDouble(value);
    return true;
}

bool VYNBillItemTextEntry::setAmountFromText(const IVYNFieldPtr &field, const QString &text)
{
    if (!field)
        return false;
    if (text.isEmpty()) {
        field->setIsNull();
        return true;
    }
    double value = 0;
    if (!evaluate(text, value))
        return false;
    field->setAsDouble(value);
    return true;
}

bool VYNBillItemTextEntry::setCodeIdFromText(const IVYNFieldPtr &field, const QString &text, const QString &codeTable,
                                             const QString &idField, const QString &customField)
{
    const IVYNRecordPtr record = field->record();
    IVYNTable *codes = q.findTable(codeTable);
    const IVYNRecordPtr code =
        codes && !text.isEmpty() ? codes->findByCondition(VYNSqlCondition(QStringLiteral("Code"), text)) : IVYNRecordPtr();
    if (text.isEmpty()) {
        record->setIsNull(idField);
        record->setIsNull(customField);
    } else if (code) {
        record->setAsInteger(idField, code->id());
        record->setIsNull(customField);
    } else {
        record->setIsNull(idField);
        record->setAsString(customField, text);
    }
    // Bill items under the item follow its element code.
    if (idField == QLatin1String("ElementCodeID")) {
        const IVYNRecordList children = q.childItems(record);
        for (const IVYNRecordPtr &child : children) {
            if (q.itemType(child, false) == billitem::biBillSubItem)
                d.fieldRules.inheritElementCode(child);
        }
    }
    return true;
}

bool VYNBillItemTextEntry::setSORCodeFromText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    IVYNPricingItemDelegate *pricing = d.pricingItems();
    if (!record || !pricing)
        return false;
    const QStringList codes = q.sorCodesOfText(text);
    const QStringList current = pricing->resourceCodesOfBillItem(record);
    // Lines added for the first codes must not stay behind when a later step fails.
    VYNOwnTransaction transaction(q.model());
    bool done = false;
    if (codes.size() == 1) {
        const QString code = codes.first().trimmed();
        done = (code.isEmpty() || current.contains(code) || q.addPricingItemByCode(record, code, IVYNRecordPtr()))
               && q.keepOnlyCodeReference(record, code);
    } else {
        const QStringList added = notInclude(codes, current, true);
        const QStringList removed = notInclude(current, codes, true);
        done = q.addPricingItemsByCodes(record, added) && q.removeCodeReferences(record, removed);
    }
    if (!done) {
        VYN_LOG_ERROR(QStringLiteral("The codes %1 of bill item %2 were not stored").arg(text).arg(record->id()));
        return false;
    }
    return transaction.commit();
}

bool VYNBillItemTextEntry::setAllInRateText(const IVYNRecordPtr &item, const QString &text)
{
    IVYNPricingItemDelegate *pricing = d.pricingItems();
    if (!item || !pricing) {
        VYN_LOG_ERROR(QStringLiteral("No pricing item delegate: the all-in rate %1 of bill item %2 was not written")
                          .arg(text)
                          .arg(item ? item->id() : -1));
        return false;
    }
    const int allIn = 4;
    IVYNPricingItemDelegate::VYNResourceRateRequest request;
    request.billItem = item;
    request.resourceType = allIn;
    request.input.columnName = QStringLiteral("VirtualColumnAllInRate");
    request.input.text = text;
    request.editMode = pricing->resourceRateEditMode(item, allIn, request.targetItem);
    return pricing->setBillItemResourceRate(request);
}

QVariant VYNBillItemTextEntry::excelQty(const IVYNRecordPtr &billItem, const IVYNRecordPtr &expandDetail)
{
    IVYNTable *links = q.findTable(QStringLiteral("BillItemQtyXlsDetail"));
    if (!links || !billItem)
        return QVariant(0.0);
    double total = 0;
    const VYNSqlCondition condition = VYNSqlCondition(QStringLiteral("BillItemID"), billItem->id())
                                      & VYNSqlCondition(QStringLiteral("BEExpandDetailID"),
                                                        expandDetail ? expandDetail->id() : -1);
    for (const IVYNRecordPtr &link : links->createRecordList(condition, true)) {
        if (const IVYNRecordPtr cell =
                q.findRecordById(QStringLiteral("XLSTenderCellDetail"), link->asInteger(QStringLiteral("XlsCellItemID"), true)))
            total += cell->asDouble(QStringLiteral("Value"));
    }
    return QVariant(total);
}
