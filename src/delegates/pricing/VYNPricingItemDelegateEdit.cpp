// Typed text written into pricing items, codes typed on build-up lines, and
// the creator, modifier and pricing-source stamps.

#include "VYNPricingItemDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNUser.h"
#include "pricingitem.h"
#include "vynnames.h"
#include "vynpricingfields.h"

#include <QCoreApplication>

using vynnames::isOneOf;
using vynnames::isSameName;
using vynpricingfields::fieldNameOf;
using vynpricingfields::intOf;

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
        return d->textEntry.setQuantityFactorText(field, text);
    if (isSameName(name, QStringLiteral("Qty")))
        return d->textEntry.setQuantityText(field, text);
    if (isSameName(name, QStringLiteral("Rate")))
        return d->textEntry.setRateText(field, text);
    if (isSameName(name, QStringLiteral("AdjustAmount")))
        return d->textEntry.setAdjustAmountText(field, text);
    if (isOneOf(name, {"PctProfit", "FixProfit"}))
        return d->textEntry.setProfitText(field, text);
    if (isOneOf(name, {"Description", "Remark"})) {
        field->setAsString(text);
        return true;
    }
    if (isSameName(name, QStringLiteral("TradeCodeID")))
        return d->textEntry.setTradeCodeText(field, text);
    field->setAsVariant(QVariant(text));
    return true;
}

bool VYNPricingItemDelegate::setRecordFieldText(std::shared_ptr<IVYNRecord> row, const QString &field,
                                                const QString &text)
{
    if (!isOwnField(row, field))
        return false;
    if (isSameName(field, QStringLiteral("Code"))) {
        IVYNRecordPtr unused;
        return d->textEntry.setCode(row, text, unused, IVYNRecordPtr());
    }
    if (isSameName(field, QStringLiteral("Description")) && isDivider(row)) {
        setDescriptionOf(row, text);
        return false;
    }
    if (d->values.takesBaseItemValue(row, field)) {
        const IVYNRecordPtr library = basePricingItemOf(row);
        IVYNBasePricingItemDelegate *base = d->basePricingItemDelegate();
        if (!library || !base)
            return false;
        if (field == QLatin1String("Rate")) {
            const bool changes = d->values.isRateTextDifferent(library, text);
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
    } else if (itemTypeOf(row) != pricingitem::piPricingList) {
        target = row->findField(fieldNameOf(row, field));
    }
    if (!target)
        return false;
    beginRateRefreshBatch();
    const bool result = setFieldText(target, text);
    endRateRefreshBatch();
    return result;
}

bool VYNPricingItemDelegate::stampModified(IVYNRecordPtr item, const QString &time)
{
    VYNUser *user = currentUser();
    if (!item || !user)
        return false;
    item->setAsString(QStringLiteral("LastModifyUserEmail"), user->email());
    item->setAsString(QStringLiteral("LastModifyUserName"), user->name());
    d->stamps.stampModifyTime(item, time);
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
    d->stamps.stampModifyTime(item, time);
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
    d->stamps.collectItemsToStamp(item, result, path);
    return result;
}

bool VYNPricingItemDelegate::changeBelongsToSource(IVYNRecordPtr item, const QString &field)
{
    if (!item)
        return false;
    const int type = itemTypeOf(item);
    if (pricingitem::isBaseLMMOItemType(pricingitem::VYNItemType(type))) {
        if (!isPricingItemRecord(item))
            return true;
        return isOneOf(field, {"Code", "Description", "Unit", "Brand", "Supplier", "State", "Remark", "Rate",
                               "MaterialBasePrice", "LaborBasePrice", "EquipmentBasePrice", "OthersBasePrice"});
    }
    if (type == pricingitem::piUnitRate)
        return true;
    if (type == pricingitem::piCompositeMaterial || type == pricingitem::piCompositeLabour) {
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
    if (itemTypeOf(item) == pricingitem::piUnitRate)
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
