// What each cell of a bill item row shows: the value of its field by name, the texts of Amount and
// Remark, the names of item types, the fields behind header cells, and the defaults put back into
// cleared ratio and amount cells.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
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
    return VYNBillItemCellTexts::isNotUsedTextField(fieldName);
}

QString VYNBillItemDelegate::descriptionText(const IVYNRecordPtr &record)
{
    return d->cells.descriptionText(record);
}

QVariant VYNBillItemDelegate::cellValue(const VYNBillItemFieldData &data, int valueType)
{
    return d->cells.cellValue(data, valueType);
}

QString VYNBillItemDelegate::breakdownDescriptionText(const IVYNRecordPtr &record)
{
    return d->cells.breakdownDescriptionText(record);
}

QVariant VYNBillItemDelegate::limitFreeDecimals(const IVYNFieldPtr &field, const QVariant &value, int valueType,
                                                int decimals)
{
    return d->cells.limitFreeDecimals(field, value, valueType, decimals);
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
