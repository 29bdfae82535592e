// Merging bill items and splitting one along its page lines: which fields the kept item takes from the
// others, how their descriptions are joined, where the children of merged items go, and the test for
// quantity details.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNTable.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNSqlCondition.h"
#include "beexpandcolumn.h"
#include "billitem.h"
#include "vynnames.h"

#include <QRegularExpression>

using vynnames::isSameName;

namespace {

bool contains(const IVYNRecordList &records, const IVYNRecordPtr &record)
{
    for (const IVYNRecordPtr &entry : records) {
        if (entry && record && entry->id() == record->id())
            return true;
    }
    return false;
}

bool isListDelimiter(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(')') || c == QLatin1Char('-') || c == QLatin1Char(' ');
}

} // namespace

QString VYNBillItemDelegate::descriptionJoinSeparator(const QString &text)
{
    static const QRegularExpression leadingBlanks(QStringLiteral("^ +\\s*"));
    QString rest = text;
    rest.remove(leadingBlanks);
    if (rest.isEmpty())
        return QString();
    const QChar first = rest.at(0);
    if (first.isUpper() || first == QLatin1Char('-'))
        return QStringLiteral("\n");
    if (rest.size() >= 2 && first.isLetterOrNumber() && isListDelimiter(rest.at(1)))
        return QStringLiteral("\n");
    static const char *const numerals[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"};
    for (const char *numeral : numerals) {
        const QString roman = QLatin1String(numeral);
        if (rest.size() > roman.size() && rest.startsWith(roman, Qt::CaseInsensitive)
            && isListDelimiter(rest.at(roman.size())))
            return QStringLiteral("\n");
    }
    return QStringLiteral(" ");
}

void VYNBillItemDelegate::joinIntoDescription(const QString &fieldName, const IVYNRecordPtr &target,
                                              const IVYNRecordList &sources)
{
    if (!target || isNotUsed(target))
        return;
    QString text;
    for (const IVYNRecordPtr &source : sources) {
        if (!source)
            continue;
        const QString part = source->asString(fieldName);
        if (!text.isEmpty() && !part.isEmpty())
            text += descriptionJoinSeparator(part);
        text += part;
    }
    target->setAsString(QStringLiteral("Description"), text);
}

bool VYNBillItemDelegate::hasQtyDetails(const IVYNRecordPtr &record)
{
    IVYNTable *details = findTable(QStringLiteral("BillItemQtyDetail"));
    if (!record || !details)
        return false;
    if (isBillItemRecord(record))
        return static_cast<bool>(details->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), record->id())
                                                          & VYNSqlCondition(QStringLiteral("BEQtyExpandDetailID"), QVariant())));
    const IVYNRecordPtr item = record->masterRecord(QStringLiteral("BillItemID"));
    if (!item)
        return false;
    return static_cast<bool>(details->findByCondition(VYNSqlCondition(QStringLiteral("BEQtyExpandDetailID"), record->id())
                                                      & VYNSqlCondition(QStringLiteral("BillItemID"), item->id())));
}

int VYNBillItemDelegate::nearestParentIdOutside(const IVYNRecordPtr &item, const IVYNRecordList &selection)
{
    QSet<int> visited;
    IVYNRecordPtr parent = item ? item->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    while (parent && contains(selection, parent) && !visited.contains(parent->id())) {
        visited.insert(parent->id());
        parent = parent->masterRecord(QStringLiteral("ItemPID"));
    }
    // Without a parent outside the selection the children end at the top of the tree.
    return parent && !contains(selection, parent) ? parent->id() : -1;
}

void VYNBillItemDelegate::reparentChildrenOfMerged(const IVYNRecordList &selection, const IVYNRecordPtr &kept,
                                                   int keptType)
{
    IVYNTable *items = d->billItemTable();
    if (!kept || !items)
        return;
    const int newParent = keptType == billitem::biBillItem || keptType == billitem::biUnitRateSubItem
                              ? nearestParentIdOutside(kept, selection)
                              : kept->id();
    IVYNBillItemDelegate *self = this;
    for (int i = 0; i < selection.size(); ++i) {
        const IVYNRecordPtr &item = selection.at(i);
        if (!item)
            continue;
        IVYNRecordPtr anchor = kept;
        for (const IVYNRecordPtr &child : items->createRecordList(QStringLiteral("ItemPID"), item->id(), true)) {
            if (contains(selection, child))
                continue;
            const int parentId =
                child->asInteger(QStringLiteral("ItemType"), true) == billitem::biSplitItem ? kept->id() : newParent;
            if (parentId < 0)
                child->setIsNull(QStringLiteral("ItemPID"));
            else
                child->setAsInteger(QStringLiteral("ItemPID"), parentId);
            self->moveItem(child, anchor, true);
            if (i == selection.size() - 1 && isSplitGroupCandidate(child))
                self->applyBreakdownUnitFromSibling(child);
            anchor = child;
        }
    }
}

bool VYNBillItemDelegate::isMergeableField(const VYNBillItemFieldData &data)
{
    const QString &name = data.fieldName;
    if (isIdentityField(data) || isSameName(name, QStringLiteral("ItemType")) || isSameName(name, QStringLiteral("ReferenceStatus"))
        || name.contains(QLatin1String("Decimal")) || name.contains(QLatin1String("FormulaMode")))
        return false;
    IVYNBillItemDelegate *self = this;
    return self->canEditField(data);
}

void VYNBillItemDelegate::copyFieldWithSettings(const IVYNRecordPtr &target, const IVYNRecordPtr &source,
                                                const QString &fieldName)
{
    if (!target || !source)
        return;
    IVYNBillItemDelegate *self = this;
    static const QStringList codeFields{QStringLiteral("ElementCodeID"), QStringLiteral("TradeCodeID"),
                                        QStringLiteral("ElementCodeCustom"), QStringLiteral("TradeCodeCustom")};
    // Codes are never filled by a merge.
    if (!codeFields.contains(fieldName))
        self->setFieldValue(target->findField(fieldName), source->asString(fieldName));
    if (isSameName(fieldName, QStringLiteral("Qty")) && hasQtyDetails(source)) {
        target->setAsVariant(QStringLiteral("QtyExpr"), source->asVariant(QStringLiteral("QtyExpr")));
        // The source is deleted by the merge: its take-off rows go over to the kept item.
        self->moveTakeoffQtyDetails(source, IVYNRecordPtr(), target, IVYNRecordPtr());
    }
    static const QStringList valueFields{QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("NetAmount"),
                                         QStringLiteral("MarkupRate"), QStringLiteral("Amount")};
    if (!valueFields.contains(fieldName))
        return;
    const QStringList settings{fieldName + QStringLiteral("Decimal"), fieldName + QStringLiteral("FormulaMode")};
    for (const QString &setting : settings) {
        if (source->hasField(setting) && !source->isNull(setting))
            target->setAsVariant(setting, source->asVariant(setting));
    }
}

void VYNBillItemDelegate::fillFieldFromList(const IVYNRecordPtr &kept, const IVYNRecordList &selection,
                                            const QString &fieldName)
{
    for (const IVYNRecordPtr &item : selection) {
        if (!item || item == kept || item->id() == kept->id())
            continue;
        if (!item->asString(fieldName).trimmed().isEmpty()) {
            copyFieldWithSettings(kept, item, fieldName);
            return;
        }
    }
}

void VYNBillItemDelegate::mergeItemFields(const IVYNRecordPtr &kept, const IVYNRecordList &selection)
{
    if (!kept)
        return;
    IVYNBillItemDelegate *self = this;
    const int childKind = self->childItemKind(kept);
    for (const IVYNRecordPtr &item : selection) {
        if (item && item->id() != kept->id() && item->asInteger(QStringLiteral("ItemPID"), true) == kept->id()
            && !item->isNull(QStringLiteral("ItemPID")))
            item->setIsNull(QStringLiteral("ItemPID"));
    }
    if (childKind == 2)
        self->setFieldValue(kept->findField(QStringLiteral("Rate")), QString());
    QStringList names;
    for (int i = 0; i < kept->fieldCount(); ++i) {
        const IVYNFieldPtr field = kept->getField(i);
        if (!field)
            continue;
        VYNBillItemFieldData data;
        data.record = kept;
        data.field = field;
        data.fieldName = field->getFieldName();
        if (isMergeableField(data))
            names.append(data.fieldName);
    }
    for (const QString &name : qAsConst(names)) {
        if (name == QLatin1String("Description"))
            self->joinIntoDescription(QStringLiteral("Description"), kept, selection);
        else if (kept->asString(name).trimmed().isEmpty())
            fillFieldFromList(kept, selection, name);
    }
}

void VYNBillItemDelegate::mergeExpandColumnValues(const IVYNRecordPtr &kept, const QString &valueField,
                                                  const QString &secondField, int kind, const IVYNRecordList &selection)
{
    IVYNBillElementDelegate *elements = d->billElements();
    const IVYNRecordPtr element = kept ? kept->masterRecord(QStringLiteral("BillElementID")) : IVYNRecordPtr();
    if (!elements || !element)
        return;
    IVYNBillItemDelegate *self = this;
    for (const IVYNRecordPtr &column : elements->getExpandColumns(element, kind)) {
        const IVYNRecordPtr detail = self->obtainExpandColumnDetail(kept, column);
        if (!detail || !detail->dataIsNull(valueField))
            continue;
        if (!secondField.isEmpty() && isRateTypeExprDetail(detail))
            continue;
        for (const IVYNRecordPtr &item : selection) {
            if (!item || item->id() == kept->id())
                continue;
            for (const IVYNRecordPtr &other : self->expandColumnDetails(item, kind)) {
                if (other->isNull(valueField)
                    || other->asInteger(QStringLiteral("ExpandColumnID"), true) != detail->asInteger(QStringLiteral("ExpandColumnID"), true))
                    continue;
                detail->setAsVariant(valueField, other->asVariant(valueField));
                if (!secondField.isEmpty())
                    detail->setAsVariant(secondField, other->asVariant(secondField));
                if (kind == beexpandcolumn::ecQuantity && hasQtyDetails(other))
                    self->moveTakeoffQtyDetails(item, other, kept, detail);
                break;
            }
            if (!detail->isNull(valueField))
                break;
        }
    }
}

IVYNRecordPtr VYNBillItemDelegate::mergeBillItems(const IVYNRecordList &)
{
    d->notBuiltYet("mergeBillItems");
    return IVYNRecordPtr();
}

bool VYNBillItemDelegate::splitByPageLines(const IVYNRecordPtr &)
{
    d->notBuiltYet("splitByPageLines");
    return false;
}
