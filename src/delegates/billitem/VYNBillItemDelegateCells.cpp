// What each cell of a bill item row shows: the value of its field by name, the texts of Amount and
// Remark, the names of item types, the fields behind header cells, and the defaults put back into
// cleared ratio and amount cells.
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"

#include "kvdcommon.h"
#include "vynmathutils.h"
#include "vynnames.h"

#include <QCoreApplication>
#include <QRegularExpression>

using vynnames::isOneOf;
using vynnames::isSameName;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VYNBillItemDelegate", text);
}

} // namespace

bool VYNBillItemDelegate::isNotUsedTextField(const QString &fieldName)
{
    return isOneOf(fieldName, {"SN", "Description", "Remark", "ItemType", "Code"});
}

QString VYNBillItemDelegate::descriptionText(const IVYNRecordPtr &record)
{
    if (!record)
        return QString();
    if (isNotUsed(record)) {
        const QString text = record->asString(QStringLiteral("NotUsedDes"));
        return text.isEmpty() ? tr("(Not used)") : text;
    }
    if (isElementItemType(itemType(record, true))) {
        const IVYNRecordPtr element = record->masterRecord(QStringLiteral("BillElementID"));
        return element ? element->asString(QStringLiteral("Description")) : QString();
    }
    return record->asString(QStringLiteral("Description"));
}

QVariant VYNBillItemDelegate::cellValue(const VYNBillItemFieldData &data, int valueType)
{
    const QString &name = data.fieldName;
    // An item marked not used keeps only its number, description, remark, type and code.
    if (isNotUsed(data.record) && !isNotUsedTextField(name))
        return QString();
    if (isSameName(name, "Description"))
        return descriptionText(data.record);
    if (isSameName(name, "PrintToReport"))
        return QString();
    if (isSameName(name, "ItemType"))
        return itemTypeCellText(data.record);
    if (isSameName(name, "Qty"))
        return qtyCellValue(data, valueType);
    if (isSameName(name, "Rate"))
        return rateCellValue(data, valueType);
    if (isSameName(name, "AdjRate"))
        return adjRateCellValue(data, valueType);
    if (isSameName(name, "NetAmount"))
        return netAmountCellValue(data, valueType);
    if (isSameName(name, "AdjAmount"))
        return adjAmountCellValue(data, valueType);
    if (isSameName(name, "MarkupRate"))
        return markupRateCellValue(data, valueType);
    if (isSameName(name, "AdjRatio") || isSameName(name, "MarkupRatio"))
        return ratioCellValue(data, valueType);
    if (isVirtualRateColumn(name))
        return virtualRateCellValue(data, valueType);
    if (isVirtualAmountColumn(name))
        return virtualAmountCellValue(data, valueType);
    if (isSameName(name, "Amount") && data.field)
        return amountCellText(data.field, valueType, data.useThousandsSeparator);
    if (isSameName(name, "Remark") && data.field)
        return remarkCellText(data.field);
    if (isSameName(name, "ElementCodeID") && data.field)
        return elementCodeText(data.record);
    if (isSameName(name, "TradeCodeID"))
        return d->projectKind == 5 ? data.record->asVariant(QStringLiteral("Trade")) : QVariant(tradeCodeText(data.record));
    if (isSameName(name, "TradeFactor") && data.field)
        return tradeFactorText(data);
    if (isSameName(name, "TradeQty"))
        return tradeQtyText(data);
    return data.field ? data.field->asVariant() : QVariant();
}

QString VYNBillItemDelegate::itemTypeCellText(const IVYNRecordPtr &record)
{
    const int type = itemType(record, false);
    if (type == billitem::biBillHead) {
        IVYNBillElementDelegate *elements = d->billElements();
        const IVYNRecordPtr element =
            findRecordById(QStringLiteral("BillElement"), record->asInteger(QStringLiteral("BillElementID"), true));
        if (elements && element && elements->isPreliminaries(element))
            return tr("开办费");
    }
    IVYNBillItemDelegate *self = this;
    return self->itemTypeName(record, type);
}

QVariant VYNBillItemDelegate::tradeFactorText(const VYNBillItemFieldData &data)
{
    if (data.field->isNull())
        return data.field->asVariant();
    const double value = vynmathutils::fRoundEx(data.field->asDouble(), 6);
    return vynmathutils::formatFloat(value, -1, data.useThousandsSeparator, -1);
}

QVariant VYNBillItemDelegate::tradeQtyText(const VYNBillItemFieldData &data)
{
    const IVYNRecordPtr &record = data.record;
    if (!record || record->dataIsNull(QStringLiteral("Qty")) || record->isNull(QStringLiteral("TradeFactor")))
        return QString();
    if (!data.field)
        return QVariant();
    return formatFloatValue(floatformating::ffQty, data.field->asDouble(), record, data.useThousandsSeparator, false);
}

QString VYNBillItemDelegate::amountCellText(IVYNFieldPtr field, int valueType, const bool &useThousandsSeparator)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return QString();
    if (rateType(record) == billitem::rtNotPriced)
        return record->asString(QStringLiteral("NetAmountExpr"));
    IVYNSQLiteModel *db = model();
    if (!db || !db->isCacheCalculatorValue())
        return QString();
    const QVariant subtotal = subtotalValue(record, QStringLiteral("Amount"), valueType);
    const double amount = subtotal.isValid() ? subtotal.toDouble() : field->asDouble();
    const bool thousands = valueType == gfvDisplayText && useThousandsSeparator;
    return formatFloatValue(floatformating::ffAmount, amount, record, thousands, true);
}

QString VYNBillItemDelegate::remarkCellText(IVYNFieldPtr field)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return QString();
    static const char *const labels[] = {"", "仅报单价", "仅报总价", "固定单价", "固定总价", "不报价", "暂估价"};
    const int rate = rateType(record);
    const QString other = isFlagged(record) ? QStringLiteral("(%1)").arg(tr("其他")) : QString();
    const QString remark = field->asVariant().toString();
    if (rate == 0)
        return other.isEmpty() ? remark : QStringLiteral("%1%2").arg(remark, other);
    if (rate >= 1 && rate <= 6)
        return QStringLiteral("%1%2(%3)").arg(remark, other, tr(labels[rate]));
    return QString();
}

QString VYNBillItemDelegate::breakdownDescriptionText(const IVYNRecordPtr &record)
{
    if (!record)
        return QString();
    const QString description = record->asString(QStringLiteral("Description"));
    const QString applyUnit = record->asString(QStringLiteral("ApplyUnit"));
    if (description.trimmed().compare(QLatin1String("Total Cost"), Qt::CaseInsensitive) == 0 && !applyUnit.isEmpty()
        && applyUnit.compare(QLatin1String("[Null]"), Qt::CaseInsensitive) != 0)
        return description + QStringLiteral(" per ") + applyUnit;
    return description;
}

QVariant VYNBillItemDelegate::limitFreeDecimals(const IVYNFieldPtr &field, const QVariant &value, int valueType,
                                                int decimals)
{
    if (!field || !field->record())
        return value;
    IVYNBillItemDelegate *self = this;
    if (!self->copyValueOfField(field).toString().contains(QLatin1Char('/')))
        return value;
    const QStringList parts = field->asString().split(QLatin1Char('.'));
    if (parts.size() != 2 || parts.at(1).size() <= decimals)
        return value;
    return vynmathutils::formatFloat(field->asDouble(), decimals, valueType == gfvDisplayText, decimals);
}

void VYNBillItemDelegate::restoreClearedValue(const VYNBillItemFieldData &data)
{
    if (!data.field || !data.field->dataIsNull())
        return;
    const QString &name = data.fieldName;
    IVYNBillItemDelegate *self = this;
    if (isOneOf(name, {"NetAmount", "NetAmountExpr", "AdjAmount", "Amount"}))
        self->setFieldValue(data.field, QStringLiteral("0"));
    else if (isSameName(name, "AdjRatio"))
        setAdjRatioExpr(data.field, QStringLiteral("1"), QStringLiteral("1"), true);
    else if (isSameName(name, "MarkupRatio"))
        setMarkupRatioExpr(data.field, QStringLiteral("1"), QStringLiteral("1"), true);
}

QString VYNBillItemDelegate::itemTypeName(const IVYNRecordPtr &record, const int &itemType)
{
    switch (itemType) {
    case 0:
        if (!record)
            return tr("标题");
        return tr("标题 %1").arg(QString::number(headingLevel(record) + 1));
    case 1:
    case 4:
        return tr("清单");
    case 2:
        return tr("单价子项");
    case 3:
        return tr("说明项");
    case 5:
        return d->projectKind == 5 ? tr("类别") : tr("章");
    case 6:
        return d->projectKind == 5 ? tr("子类别") : tr("节");
    case 7:
        return tr("页");
    case 8:
        return tr("组价项");
    case 9:
        return tr("拆分项");
    case 10:
        return tr("Subtotal");
    default:
        return QString();
    }
}

int VYNBillItemDelegate::itemTypeFromName(const QString &text)
{
    const auto equals = [&text](const char *source) { return text.compare(tr(source), Qt::CaseInsensitive) == 0; };
    if (equals("章") || equals("类别"))
        return 5;
    if (equals("节") || equals("子类别"))
        return 6;
    if (equals("页"))
        return 7;
    if (text.contains(tr("标题")))
        return 0;
    if (equals("说明项"))
        return 3;
    if (equals("单价子项"))
        return 2;
    if (equals("清单"))
        return 1;
    if (equals("拆分项"))
        return 9;
    return -1;
}

int VYNBillItemDelegate::styleType(const IVYNRecordPtr &record, int itemType)
{
    if (!record)
        return -1;
    const int type = itemType == -1 ? this->itemType(record, false) : itemType;
    switch (type) {
    case 0:
        switch (headingLevel(record)) {
        case 0:
            return -1;
        case 1:
            return 3;
        case 2:
            return 4;
        case 3:
            return 5;
        default:
            return 6;
        }
    case 1:
        if (record->asInteger(QStringLiteral("ItemType"), true) != 1)
            return -1;
        return isUnderBillItem(record, true) ? 8 : 7;
    case 2:
        return 9;
    case 3:
        return 10;
    case 4:
        return 8;
    case 5: {
        IVYNBillElementDelegate *elements = d->billElements();
        const IVYNRecordPtr element =
            findRecordById(QStringLiteral("BillElement"), record->asInteger(QStringLiteral("BillElementID"), true));
        return elements && element && elements->getItemKind(element) == 2 ? 13 : 0;
    }
    case 6:
        return 1;
    case 7:
        return 2;
    case 8:
    case 9:
        return 7;
    case 10:
        return 3;
    default:
        return -1;
    }
}

QString VYNBillItemDelegate::fieldNameOfHeaderType(int, bool, bool)
{
    d->notBuiltYet("fieldNameOfHeaderType");
    return QString();
}

QString VYNBillItemDelegate::fieldNameOfHeaderTypeWithAmount(int, bool)
{
    d->notBuiltYet("fieldNameOfHeaderTypeWithAmount");
    return QString();
}
