// Typed text written into pricing items, codes typed on build-up lines, and
// the creator, modifier and pricing-source stamps.

#include "VYNPricingItemDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNTable.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNSqlCondition.h"
#include "VYNUser.h"
#include "kvdcommon.h"
#include "vynmathutils.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QCoreApplication>
#include <QDateTime>

using vynnames::isOneOf;
using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

const char *const kContext = "VYNPricingItemDelegate";
const QString kTimeFormat = QStringLiteral("MMM d,yyyy hh:mm:ss");

VYNUser *currentUser()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    return login ? login->currentUser() : nullptr;
}

} // namespace

bool VYNPricingItemDelegate::setFieldText(std::shared_ptr<IVYNField> field, const QString &text)
{
    if (!field)
        return false;
    const QString name = field->getFieldName();
    if (isOneOf(name, {"Wastage", "Factor"}))
        return setQuantityFactorText(field, text);
    if (isSameName(name, QStringLiteral("Qty")))
        return setQuantityText(field, text);
    if (isSameName(name, QStringLiteral("Rate")))
        return setRateText(field, text);
    if (isSameName(name, QStringLiteral("AdjustAmount")))
        return setAdjustAmountText(field, text);
    if (isOneOf(name, {"PctProfit", "FixProfit"}))
        return setProfitText(field, text);
    if (isOneOf(name, {"Description", "Remark"})) {
        field->setAsString(text);
        return true;
    }
    if (isSameName(name, QStringLiteral("TradeCodeID")))
        return setTradeCodeText(field, text);
    field->setAsVariant(QVariant(text));
    return true;
}

bool VYNPricingItemDelegate::setQuantityText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    const QString expression = field->getFieldName() + QStringLiteral("Expr");
    if (text.isEmpty()) {
        field->setIsNull();
        record->setIsNull(expression);
        return true;
    }
    double value = 0;
    if (!evaluate(text, value))
        return false;
    field->setAsDouble(value);
    record->setAsString(expression, text);
    return true;
}

bool VYNPricingItemDelegate::setQuantityFactorText(const IVYNFieldPtr &field, const QString &text)
{
    QString numberText;
    if (!text.isEmpty()) {
        double value = 0;
        if (!evaluate(text, value))
            return false;
        numberText = floatToStr(value);
    }
    writeNumberText(field, field->getFieldName() + QStringLiteral("Expr"), text, numberText);
    return true;
}

bool VYNPricingItemDelegate::setProfitText(const IVYNFieldPtr &field, const QString &text)
{
    return setQuantityFactorText(field, text);
}

QString VYNPricingItemDelegate::rateNumberText(const IVYNFieldPtr &field, const QString &text, double value)
{
    const QVariant rounded = roundQuotientValue(field, text, QVariant(floatToStr(value)), 1);
    return vynmathutils::formatPriceSimple(rounded.toString());
}

void VYNPricingItemDelegate::writeNumberText(const IVYNFieldPtr &field, const QString &exprField, const QString &text,
                                             const QString &numberText)
{
    const IVYNRecordPtr record = field->record();
    if (numberText.isEmpty()) {
        field->setIsNull();
        record->setIsNull(exprField);
        return;
    }
    field->setAsDouble(strToFloat(numberText));
    record->setAsString(exprField, text);
}

void VYNPricingItemDelegate::writeRateNumber(const IVYNFieldPtr &field, const QString &text, const QString &numberText)
{
    writeNumberText(field, QStringLiteral("RateExpr"), text, numberText);
}

bool VYNPricingItemDelegate::setRateText(const IVYNFieldPtr &field, const QString &text)
{
    QString numberText;
    if (!text.isEmpty()) {
        double value = 0;
        if (!evaluate(text, value))
            return false;
        numberText = rateNumberText(field, text, value);
    }
    writeRateNumber(field, text, numberText);
    if (isRefreshingReferences())
        return true;
    // The lines that use the resource take its new rate again; the edited row keeps what was typed.
    const IVYNRecordPtr record = field->record();
    const IVYNRecordPtr used = resolvedPricingItem(record);
    if (!used)
        return true;
    for (const IVYNRecordPtr &line : referrersOfItemId(used->id())) {
        if (!line || (record && line->id() == record->id()))
            continue;
        line->setIsNull(field->getFieldName());
        line->setIsNull(QStringLiteral("RateExpr"));
    }
    return true;
}

bool VYNPricingItemDelegate::setAdjustAmountText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    if (itemTypeOf(record) != 1)
        return false;
    double value = 0;
    if (!text.isEmpty() && !evaluate(text, value))
        return false;
    if (pricingItemTable) {
        for (const IVYNRecordPtr &child :
             pricingItemTable->createRecordList(QStringLiteral("ItemPID"), record->id(), true)) {
            if (intOf(child, QStringLiteral("ItemFrom")) == 3)
                deleteItem(child);
        }
    }
    const QString numberText = text.isEmpty() ? QString() : rateNumberText(field, text, value);
    // A unit rate keeps a typed adjustment as its rate.
    writeRateNumber(record->findField(QStringLiteral("Rate")), text, numberText);
    return true;
}

int VYNPricingItemDelegate::findTradeCodeId(const QString &text)
{
    IVYNBillItemDelegate *bills = billItemDelegate();
    if (!bills)
        return -1;
    for (const IVYNRecordPtr &code : bills->tradeCodeRecords()) {
        if (code && isSameName(code->asString(QStringLiteral("Code")), text)
            && intOf(code, QStringLiteral("ItemType")) == 0)
            return code->id();
    }
    return -1;
}

bool VYNPricingItemDelegate::setTradeCodeText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field->record();
    const QString custom = QStringLiteral("TradeCodeCustom");
    const bool hasCustom = record && record->findField(custom);
    if (text.isEmpty()) {
        field->setIsNull();
        if (hasCustom)
            record->setIsNull(custom);
        return true;
    }
    const int id = findTradeCodeId(text);
    if (id > 0) {
        field->setAsInteger(id);
        if (hasCustom)
            record->setIsNull(custom);
        return true;
    }
    if (!hasCustom)
        return false;
    field->setIsNull();
    record->setAsString(custom, text);
    return true;
}

bool VYNPricingItemDelegate::setRecordFieldText(std::shared_ptr<IVYNRecord> row, const QString &field,
                                                const QString &text)
{
    if (!isOwnField(row, field))
        return false;
    if (isSameName(field, QStringLiteral("Code"))) {
        IVYNRecordPtr unused;
        return setCode(row, text, unused, IVYNRecordPtr());
    }
    if (isSameName(field, QStringLiteral("Description")) && isDivider(row)) {
        setDescriptionOf(row, text);
        return false;
    }
    if (takesBaseItemValue(row, field)) {
        const IVYNRecordPtr library = basePricingItemOf(row);
        IVYNBasePricingItemDelegate *base = basePricingItemDelegate();
        if (!library || !base)
            return false;
        if (field == QLatin1String("Rate")) {
            const bool changes = isRateTextDifferent(library, text);
            if (changes)
                base->beginBatchUpdate();
            library->setIsNull(QStringLiteral("Factor"));
            library->setIsNull(QStringLiteral("FactorExpr"));
            if (changes)
                base->endBatchUpdate();
        }
        return base->setFieldTextByName(library, field, text);
    }
    IVYNFieldPtr target;
    if (isBuildUpLine(row)) {
        const IVYNRecordPtr used = row->masterRecord(QStringLiteral("RefPricingItemID"));
        // A line that refers to nothing keeps the shared values itself.
        if (used && isOneOf(field, {"Description", "Unit", "Rate", "Brand", "Supplier", "State", "Remark"}))
            target = used->findField(fieldNameOf(used, field));
        else
            target = row->findField(fieldNameOf(row, field));
    } else if (itemTypeOf(row) != 0) {
        target = row->findField(fieldNameOf(row, field));
    }
    if (!target)
        return false;
    beginRateRefreshBatch();
    const bool result = setFieldText(target, text);
    endRateRefreshBatch();
    return result;
}

bool VYNPricingItemDelegate::setCode(const IVYNRecordPtr &line, const QString &code, IVYNRecordPtr &replacingLine,
                                     const IVYNRecordPtr &resource)
{
    if (!line)
        return false;
    if (isBuildUpLine(line)) {
        IVYNRecordPtr target = resource ? resource : findResourceByCode(code, true);
        const IVYNRecordPtr parent = line->masterRecord(QStringLiteral("ItemPID"));
        // The new line takes the old one's place under its parent; without a parent the code renames instead.
        if (target && parent && !isBuildUpLine(target)) {
            if (!isPricingItemRecord(target))
                target = createFromBasePricingItem(target);
            if (itemTypeOf(target) == 12) {
                target->setAsInteger(QStringLiteral("ItemFrom"), 2);
                target->setAsInteger(QStringLiteral("ItemType"), 2);
            }
            const IVYNRecordPtr created = insertReferenceItem(parent, target, line->recno(), 7);
            stampCreated(created, QString(), 1, QString());
            copyEnteredValues(line, created);
            propagateRateChange(created);
            deleteItem(line);
            replacingLine = created;
            return true;
        }
    }
    const IVYNRecordPtr source = sourceRecord(line);
    if (source && isSameName(tableNameOf(source), QStringLiteral("BasePricingItem"))) {
        IVYNBasePricingItemDelegate *base = basePricingItemDelegate();
        const bool written = base && base->setFieldTextByName(source, QStringLiteral("Code"), code);
        stampModified(line, QString());
        return written;
    }
    const IVYNRecordPtr used = resolvedPricingItem(line);
    used->setAsString(QStringLiteral("Code"), code);
    stampModified(used, QString());
    stampModified(line, QString());
    return true;
}

void VYNPricingItemDelegate::copyEnteredValues(const IVYNRecordPtr &from, const IVYNRecordPtr &to)
{
    if (!from || !to)
        return;
    for (const char *name : {"Qty", "Wastage", "Factor"}) {
        if (!from->isNull(QLatin1String(name)))
            copyFieldThroughText(from, to, QLatin1String(name));
    }
    if (!from->isNull(QStringLiteral("PctProfit")))
        copyFieldThroughText(from, to, QStringLiteral("PctProfit"));
    else if (!from->isNull(QStringLiteral("FixProfit")))
        copyFieldThroughText(from, to, QStringLiteral("FixProfit"));
}

void VYNPricingItemDelegate::copyFieldThroughText(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                                  const QString &field)
{
    if (!source || !target)
        return;
    setRecordFieldText(target, field, variantToString(rawValue(source, field, QString())));
}

bool VYNPricingItemDelegate::stampModifyTime(const IVYNRecordPtr &item, const QString &time)
{
    if (!item)
        return false;
    // A text that does not read as a time stamps the present.
    QDateTime stamp = time.isEmpty() ? QDateTime() : QLocale::c().toDateTime(time, kTimeFormat);
    if (!stamp.isValid())
        stamp = QDateTime::currentDateTime();
    item->setAsDateTime(QStringLiteral("LastModifyTime"), stamp);
    return true;
}

bool VYNPricingItemDelegate::stampModified(IVYNRecordPtr item, const QString &time)
{
    VYNUser *user = currentUser();
    if (!item || !user)
        return false;
    item->setAsString(QStringLiteral("LastModifyUserEmail"), user->email());
    item->setAsString(QStringLiteral("LastModifyUserName"), user->name());
    stampModifyTime(item, time);
    return true;
}

bool VYNPricingItemDelegate::stampModifiedItems(IVYNRecordList items, const QString &time)
{
    bool result = false;
    for (const IVYNRecordPtr &item : qAsConst(items))
        result = stampModified(item, time);
    return result;
}

bool VYNPricingItemDelegate::stampCreated(IVYNRecordPtr item, const QString &time, int sourceType,
                                          const QString &sourceDescription)
{
    VYNUser *user = currentUser();
    if (!item || !user)
        return false;
    item->setAsInteger(QStringLiteral("PricingSourceType"), sourceType);
    item->setAsString(QStringLiteral("PricingSourceDesc"), sourceDescription);
    item->setAsString(QStringLiteral("LastModifyUserEmail"), user->email());
    item->setAsString(QStringLiteral("LastModifyUserName"), user->name());
    item->setAsString(QStringLiteral("CreatorEmail"), user->email());
    item->setAsString(QStringLiteral("CreatorName"), user->name());
    stampModifyTime(item, time);
    return true;
}

bool VYNPricingItemDelegate::stampCreatedItems(IVYNRecordList items, const QString &time, int sourceType,
                                               const QString &sourceDescription)
{
    bool result = false;
    for (const IVYNRecordPtr &item : qAsConst(items))
        result = stampCreated(item, time, sourceType, sourceDescription);
    return result;
}

IVYNRecordList VYNPricingItemDelegate::itemsToStamp(IVYNRecordPtr item)
{
    IVYNRecordList result;
    QSet<int> path;
    collectItemsToStamp(item, result, path);
    return result;
}

void VYNPricingItemDelegate::collectItemsToStamp(const IVYNRecordPtr &item, IVYNRecordList &result, QSet<int> &path)
{
    // Only a row on the way up from itself ends the walk: it is a cycle.
    if (!item || path.contains(item->id()))
        return;
    path.insert(item->id());
    result.append(item);
    if (itemTypeOf(item) != 1) {
        for (const IVYNRecordPtr &line : referencingItems(item, true)) {
            if (!line)
                continue;
            IVYNRecordList above;
            collectItemsToStamp(line->masterRecord(QStringLiteral("ItemPID")), above, path);
            result.append(line);
            result.append(above);
        }
    }
    path.remove(item->id());
}

bool VYNPricingItemDelegate::changeBelongsToSource(IVYNRecordPtr item, const QString &field)
{
    if (!item)
        return false;
    const int type = itemTypeOf(item);
    if (isBaseResourceType(type)) {
        if (!isPricingItemRecord(item))
            return true;
        return isOneOf(field, {"Code", "Description", "Unit", "Brand", "Supplier", "State", "Remark", "Rate",
                               "MaterialBasePrice", "LaborBasePrice", "EquipmentBasePrice", "OthersBasePrice"});
    }
    if (type == 1)
        return true;
    if (type == 3 || type == 14) {
        if (!isBuildUpLine(item))
            return true;
        return isOneOf(field, {"Code", "Description", "Unit", "Brand", "Supplier", "State", "Remark", "Rate",
                               "MaterialBasePrice"});
    }
    return false;
}

IVYNRecordList VYNPricingItemDelegate::itemsToStampForChange(IVYNRecordPtr item, const QString &field)
{
    if (!item)
        return IVYNRecordList();
    if (itemTypeOf(item) == 1)
        return IVYNRecordList{item};
    return itemsToStamp(changeBelongsToSource(item, field) ? sourceRecord(item) : item);
}

QString VYNPricingItemDelegate::pricingSourceText(IVYNRecordPtr item, const QString &field)
{
    if (!item)
        return QString();
    if (isSameName(field, QStringLiteral("PricingSourceType"))) {
        const IVYNRecordPtr source = sourceRecord(item);
        if (!source)
            return QString();
        const QString description = source->asString(QStringLiteral("PricingSourceDesc"));
        switch (intOf(source, QStringLiteral("PricingSourceType"))) {
        case 1:
            return QCoreApplication::translate(kContext, "Manual Input");
        case 2:
            return QCoreApplication::translate(kContext, "From Bill Item");
        case 3:
            return QCoreApplication::translate(kContext, "From RL[%1]").arg(description);
        case 4:
            return description;
        case 5:
            return QCoreApplication::translate(kContext, "From Excel[%1]").arg(description);
        default:
            return QString();
        }
    }
    if (isSameName(field, QStringLiteral("LastModifyTime"))) {
        if (item->isNull(QStringLiteral("LastModifyTime")))
            return QString();
        return locale.toString(item->asDateTime(QStringLiteral("LastModifyTime")), kTimeFormat);
    }
    IVYNRecordPtr stamped;
    QString emailField;
    QString nameField;
    if (isSameName(field, QStringLiteral("CreatorName"))) {
        stamped = sourceRecord(item);
        emailField = QStringLiteral("CreatorEmail");
        nameField = QStringLiteral("CreatorName");
    } else if (isSameName(field, QStringLiteral("LastModifyUserName"))) {
        stamped = item;
        emailField = QStringLiteral("LastModifyUserEmail");
        nameField = QStringLiteral("LastModifyUserName");
    } else {
        return QString();
    }
    if (!stamped)
        return QString();
    const QString email = stamped->asString(emailField);
    if (email.isEmpty())
        return QString();
    return userNames.contains(email) ? userNames.value(email) : stamped->asString(nameField);
}

bool VYNPricingItemDelegate::isPricingSourceField(const QString &field)
{
    return isOneOf(field, {"PricingSourceType", "PricingSourceDesc", "CreatorEmail", "CreatorName",
                           "LastModifyUserEmail", "LastModifyUserName", "LastModifyTime"});
}

QString VYNPricingItemDelegate::userDisplayName(const QString &email)
{
    return email.isEmpty() ? QString() : userNames.value(email);
}
