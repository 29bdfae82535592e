// Pricing codes typed into a bill item: splitting, checking and joining code texts, the build-up lines
// they stand for, and the description and unit that a new item takes from them.
#include "VYNBillItemDelegate.h"

#include "IVYNPricingItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "basepricingitem.h"
#include "billitem.h"
#include "pricingitem.h"
#include "projectinfo.h"
#include "vynstringutils.h"

QStringList VYNBillItemDelegate::sorCodesOfText(const QString &text)
{
    if (text.isEmpty())
        return QStringList();
    return trimmed(text.split(QLatin1Char('+')));
}

QString VYNBillItemDelegate::joinPricingCodes(const QStringList &codes)
{
    return codes.join(QLatin1Char('+'));
}

bool VYNBillItemDelegate::isValidPricingCodeText(const QString &text)
{
    const QString code = text.trimmed();
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (code.isEmpty() || !pricing)
        return true;
    IVYNBillItemDelegate *self = this;
    for (const QString &part : self->sorCodesOfText(code)) {
        const QString one = part.trimmed();
        if (one.isEmpty() || !pricing->isValidCode(one))
            return false;
    }
    return true;
}

bool VYNBillItemDelegate::addPricingItemByCode(const IVYNRecordPtr &item, const QString &code, IVYNRecordPtr resource)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (!item || !pricing)
        return false;
    const QString trimmedCode = code.trimmed();
    const IVYNRecordPtr found = findResourceByCode(trimmedCode, true);
    int type = pricing->itemTypeOf(found);
    // A group stands for its members: the line is made for the first of them.
    if (found && type == basepricingitem::bpGroup) {
        const IVYNRecordList members = found->getDetailRecords(QStringLiteral("GroupID"), QString(), true, true);
        if (!members.isEmpty()) {
            resource = members.first();
            type = pricing->itemTypeOf(resource);
        }
    }
    const IVYNRecordPtr line = pricing->createItemForBillItem(type, item, IVYNRecordPtr(), -1, -1, QString(), true);
    if (!line)
        return false;
    IVYNRecordPtr replacing;
    return pricing->enterCode(line, trimmedCode, replacing, resource);
}

bool VYNBillItemDelegate::addPricingItemsByCodes(const IVYNRecordPtr &item, const QStringList &codes)
{
    for (const QString &code : codes) {
        const QString one = code.trimmed();
        if (one.isEmpty())
            continue;
        if (!addPricingItemByCode(item, one, IVYNRecordPtr()))
            return false;
    }
    return true;
}

bool VYNBillItemDelegate::keepOnlyCodeReference(const IVYNRecordPtr &item, const QString &code)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    return pricing && pricing->keepOnlyResourceCode(item, code);
}

bool VYNBillItemDelegate::removeCodeReferences(const IVYNRecordPtr &item, const QStringList &codes)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    return pricing && pricing->removeResourceLinesByCode(item, codes);
}

QString VYNBillItemDelegate::pricingCodesDescription(const IVYNRecordPtr &item)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    if (!item || !pricing)
        return QString();
    QStringList codes = pricing->resourceCodesOfBillItem(item);
    codes.removeDuplicates();
    QStringList descriptions;
    for (const QString &code : qAsConst(codes)) {
        if (const IVYNRecordPtr resource = findResourceByCode(code, true))
            descriptions.append(resource->asString(QStringLiteral("Description")));
    }
    return descriptions.join(QLatin1Char('\n'));
}

QString VYNBillItemDelegate::pricingCodesUnit(const IVYNRecordPtr &item)
{
    IVYNPricingItemDelegate *pricing = d->pricingItems();
    const IVYNRecordPtr relation = item ? pricingItemRelation(item->id()) : IVYNRecordPtr();
    const IVYNRecordPtr top =
        pricing && relation ? pricing->findItemById(relation->asInteger(QStringLiteral("PricingItemID"), true))
                            : IVYNRecordPtr();
    if (!top)
        return QString();
    for (const IVYNRecordPtr &child : top->getDetailRecords(QStringLiteral("ItemPID"), QString(), true, false)) {
        const IVYNRecordPtr referenced = pricing->referencedItem(child);
        if (!referenced || pricing->itemFromOf(referenced) != 2)
            continue;
        const int type = pricing->itemTypeOf(referenced);
        if (type == pricingitem::piUnitRate || pricingitem::isComposite(static_cast<pricingitem::VYNItemType>(type)))
            return referenced->asString(QStringLiteral("Unit"));
        if (const IVYNRecordPtr base = pricing->basePricingItemOf(referenced))
            return base->asString(QStringLiteral("Unit"));
    }
    return QString();
}

bool VYNBillItemDelegate::canFillItemTexts(const IVYNRecordPtr &item)
{
    if (projectType() == projectinfo::ptTenderSubmission)
        return isFlagged(item);
    return projectState() != projectinfo::psPublished;
}

void VYNBillItemDelegate::fillTextsFromPricingCodes(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool force)
{
    if (!source || !target || !canFillItemTexts(target))
        return;
    const bool write = force || itemType(target, false) == billitem::biBillSubItem;
    if (target->asString(QStringLiteral("Description")).isEmpty()) {
        const QString description = pricingCodesDescription(source);
        if (write)
            target->setAsString(QStringLiteral("Description"), description);
    }
    if (target->asString(QStringLiteral("Unit")).isEmpty()) {
        const QString unit = pricingCodesUnit(source);
        if (write)
            target->setAsString(QStringLiteral("Unit"), unit);
    }
}
