// What each cell of a bill item row shows: the value of its field by name, the texts of Amount and
// Remark, the names of item types, the fields behind header cells, and the defaults put back into
// cleared ratio and amount cells.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "billelement.h"
#include "billitem.h"
#include "projectinfo.h"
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
    const bool library = d->projectKind == projectinfo::pkBQLibrary;
    switch (itemType) {
    case billitem::biHeading:
        if (!record)
            return tr("标题");
        return tr("标题 %1").arg(QString::number(headingLevel(record) + 1));
    case billitem::biBillItem:
    case billitem::biBillSubItem:
        return tr("清单");
    case billitem::biUnitRateSubItem:
        return tr("单价子项");
    case billitem::biNote:
        return tr("说明项");
    case billitem::biBillHead:
        return library ? tr("类别") : tr("章");
    case billitem::biElementHead:
        return library ? tr("子类别") : tr("节");
    case billitem::biPageHead:
        return tr("页");
    case billitem::biCompositeItem:
        return tr("组价项");
    case billitem::biSplitItem:
        return tr("拆分项");
    case billitem::biSubtotal:
        return tr("Subtotal");
    default:
        return QString();
    }
}

int VYNBillItemDelegate::itemTypeFromName(const QString &text)
{
    const auto equals = [&text](const char *source) { return text.compare(tr(source), Qt::CaseInsensitive) == 0; };
    if (equals("章") || equals("类别"))
        return billitem::biBillHead;
    if (equals("节") || equals("子类别"))
        return billitem::biElementHead;
    if (equals("页"))
        return billitem::biPageHead;
    if (text.contains(tr("标题")))
        return billitem::biHeading;
    if (equals("说明项"))
        return billitem::biNote;
    if (equals("单价子项"))
        return billitem::biUnitRateSubItem;
    if (equals("清单"))
        return billitem::biBillItem;
    if (equals("拆分项"))
        return billitem::biSplitItem;
    return billitem::biNone;
}

int VYNBillItemDelegate::styleType(const IVYNRecordPtr &record, int itemType)
{
    if (!record)
        return -1;
    const int type = itemType == -1 ? this->itemType(record, false) : itemType;
    switch (type) {
    case billitem::biHeading:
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
    case billitem::biBillItem:
        if (record->asInteger(QStringLiteral("ItemType"), true) != billitem::biBillItem)
            return -1;
        return isUnderBillItem(record, true) ? 8 : 7;
    case billitem::biUnitRateSubItem:
        return 9;
    case billitem::biNote:
        return 10;
    case billitem::biBillSubItem:
        return 8;
    case billitem::biBillHead: {
        IVYNBillElementDelegate *elements = d->billElements();
        const IVYNRecordPtr element =
            findRecordById(QStringLiteral("BillElement"), record->asInteger(QStringLiteral("BillElementID"), true));
        return elements && element && elements->getItemKind(element) == billelement::bkPreliminaries ? 13 : 0;
    }
    case billitem::biElementHead:
        return 1;
    case billitem::biPageHead:
        return 2;
    case billitem::biCompositeItem:
    case billitem::biSplitItem:
        return 7;
    case billitem::biSubtotal:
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
