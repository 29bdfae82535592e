#include "VYNBasePricingItemDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNFieldSchema.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNBasePricingItemFieldCalculator.h"
#include "VYNBasePricingItemSourceSpec.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNParseArithmetic.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "basepricingitem.h"
#include "billitem.h"
#include "pricingitem.h"
#include "pricintElement.h"
#include "projectdbconsts.h"
#include "projectinfo.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include "VYNLog.h"
#include "kvdcommon.h"

#include <QCoreApplication>

using vynnames::isSameName;
using vynrecordtable::isOfTable;

namespace {

const QString kTable = QStringLiteral("BasePricingItem");
const QString kPricingItems = QStringLiteral("PricingItem");
const QString kElements = QStringLiteral("PricingElement");
const QString kItemType = QStringLiteral("ItemType");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kGroupID = QStringLiteral("GroupID");
const QString kPricingElementID = QStringLiteral("PricingElementID");
const QString kCode = QStringLiteral("Code");
const QString kDescription = QStringLiteral("Description");
const QString kRate = QStringLiteral("Rate");
const QString kRateExpr = QStringLiteral("RateExpr");
const QString kFactor = QStringLiteral("Factor");
const QString kFactorExpr = QStringLiteral("FactorExpr");
const QString kMarkUpRate = QStringLiteral("MarkUpRate");
const QString kRemark = QStringLiteral("Remark");
const QString kRefBase = QStringLiteral("RefBasePricingItemID");
const QString kRefPricing = QStringLiteral("RefPricingItemID");

constexpr int kRateType = 17;
constexpr int kFactorType = 18;
constexpr int kMarkUpRateType = 19;

// Projects whose library observes no table events: one of them is the built-in rate library.
const QString kQuietProjects[] = {QStringLiteral("{fb614a65-ea1d-4fa3-800d-22569335a873}"),
                                  QStringLiteral("{ca29577c-c28a-49c7-a42e-1b57df2a5abf}")};

bool isResourceType(int type)
{
    return type == basepricingitem::bpMaterial || type == basepricingitem::bpLabour
           || type == basepricingitem::bpEquipment || type == basepricingitem::bpOthers;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("VYNBasePricingItemDelegate", text);
}

} // namespace

VYNBasePricingItemDelegate::VYNBasePricingItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
    const QString guid = projectGuid();
    bool quiet = false;
    for (const QString &skipped : kQuietProjects)
        quiet = quiet || guid == skipped;
    if (!quiet)
        registerEventHandler();
}

VYNBasePricingItemDelegate::~VYNBasePricingItemDelegate()
{
    unRegisterEventHandler();
    uninstallFieldCalculators();
}

IVYNTable *VYNBasePricingItemDelegate::itemTable()
{
    return findTable(kTable);
}

IVYNPricingItemDelegate *VYNBasePricingItemDelegate::pricingItemDelegate()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->pricingItemDelegate() : nullptr;
}

IVYNPricingElementDelegate *VYNBasePricingItemDelegate::pricingElementDelegate()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->pricingElementDelegate() : nullptr;
}

IVYNRecordPtr VYNBasePricingItemDelegate::defaultPricingElement(basepricingitem::VYNItemType type)
{
    const IVYNRecordPtr info = projectInfoRecord();
    IVYNTable *elements = findTable(kElements);
    if (!info || !elements)
        return IVYNRecordPtr();
    const IVYNRecordPtr root = elements->findByCondition(VYNSqlCondition(kItemType, 0)
                                                         & VYNSqlCondition(QStringLiteral("ProjectID"), info->id()));
    if (!root)
        return IVYNRecordPtr();
    const IVYNRecordPtr second = elements->findByCondition(
        VYNSqlCondition(kItemPID, root->id()) & VYNSqlCondition(QStringLiteral("ItemKind"), pricintElement::pkLarge));
    if (!second)
        return IVYNRecordPtr();
    return elements->findByCondition(VYNSqlCondition(kItemPID, second->id())
                                     & VYNSqlCondition(QStringLiteral("ItemKind"), baseTypeToKind(type)));
}

VYNRecordListItem VYNBasePricingItemDelegate::newItemRecordItem(int itemType, int pricingElementId, int parentId)
{
    VYNRecordListItem values(kTable);
    values.setAsInteger(kItemType, itemType);
    if (pricingElementId == -1) {
        if (const IVYNRecordPtr element = defaultPricingElement(static_cast<basepricingitem::VYNItemType>(itemType)))
            values.setAsInteger(kPricingElementID, element->id());
        if (parentId > 0)
            values.setAsInteger(kItemPID, parentId);
        return values;
    }
    values.setAsInteger(kPricingElementID, pricingElementId);
    if (parentId > 0) {
        values.setAsInteger(kItemPID, parentId);
        return values;
    }
    // Without a parent a row sits under the divider row of its category.
    IVYNPricingElementDelegate *elements = pricingElementDelegate();
    const IVYNRecordPtr divider = elements ? elements->dividerItem(pricingElementId) : IVYNRecordPtr();
    if (divider && findItemById(divider->id()))
        values.setAsInteger(kItemPID, divider->id());
    return values;
}

QString VYNBasePricingItemDelegate::generatedCode(const IVYNRecordPtr &row, const QString &code,
                                                  const QString &prefix, bool autoCode)
{
    QString result = code;
    if (result.isEmpty() && autoCode)
        result = prefix + QString::number(row->id());
    if (autoCode)
        result = generateResourceCode(result);
    return result;
}

IVYNRecordPtr VYNBasePricingItemDelegate::insertItem(const VYNBasePricingItemParam &param, bool autoCode,
                                                     int groupId, int parentId)
{
    if (param.itemType == basepricingitem::bpHeading)
        autoCode = false;
    VYNRecordListItem values = newItemRecordItem(param.itemType, param.pricingElementId, parentId);
    if (groupId != -1)
        values.setAsInteger(kGroupID, groupId);
    const IVYNRecordPtr row = insertRecordItem(param.position, values);
    if (!row)
        return IVYNRecordPtr();
    const QString code = generatedCode(
        row, param.code, basepricingitem::getDefaultCodePrefix(static_cast<basepricingitem::VYNItemType>(param.itemType)),
        autoCode);
    if (!code.isEmpty())
        row->setAsString(kCode, code);
    return row;
}

IVYNRecordPtr VYNBasePricingItemDelegate::insertItemOfType(int itemType, int pricingElementId, int position,
                                                           bool autoCode, int groupId, int parentId)
{
    VYNBasePricingItemParam param;
    param.itemType = itemType;
    param.pricingElementId = pricingElementId;
    param.position = position;
    return insertItem(param, autoCode, groupId, parentId);
}

IVYNRecordPtr VYNBasePricingItemDelegate::insertBareItem(int itemType, int position, int pricingElementId,
                                                         int parentId)
{
    VYNRecordListItem values = newItemRecordItem(itemType, pricingElementId, -1);
    if (parentId > 0)
        values.setAsInteger(kItemPID, parentId);
    return insertRecordItem(position, values);
}

IVYNRecordPtr VYNBasePricingItemDelegate::createItemFromRecord(const VYNBasePricingItemSourceSpec &request)
{
    if (!request.source)
        return IVYNRecordPtr();
    const int type = request.asOthers ? int(basepricingitem::bpOthers) : itemType(request.source);
    const bool autoCode = type != basepricingitem::bpHeading;
    VYNRecordListItem values = newItemRecordItem(type, request.pricingElementId, -1);
    for (const QString &name : {kDescription, QStringLiteral("Unit"), kRate, kFactor, kRemark}) {
        const QString text = request.source->hasField(name) ? request.source->asString(name) : QString();
        if (!text.isEmpty())
            values.setAsString(name, text);
    }
    const IVYNRecordPtr row = insertRecordItem(request.position, values);
    if (!row)
        return IVYNRecordPtr();
    // Made from another record, a resource takes the "others" prefix whatever its type.
    const QString code = generatedCode(row, request.source->hasField(kCode) ? request.source->asString(kCode) : QString(),
                                       basepricingitem::getDefaultCodePrefix(basepricingitem::bpOthers), autoCode);
    if (!code.isEmpty())
        row->setAsString(kCode, code);
    return row;
}

IVYNRecordPtr VYNBasePricingItemDelegate::createItemFromPricingItem(IVYNProjectDelegates *source,
                                                                    const IVYNRecordPtr &pricingItem)
{
    IVYNPricingItemDelegate *pricing = source ? source->pricingItemDelegate() : nullptr;
    if (!pricing || !pricingItem)
        return IVYNRecordPtr();
    const basepricingitem::VYNItemType type = projectdbconsts::toBasePricingItemType(
        static_cast<pricingitem::VYNItemType>(pricing->itemTypeOf(pricingItem)));
    if (type == basepricingitem::bpNone)
        return IVYNRecordPtr();
    VYNBasePricingItemParam param;
    param.itemType = type;
    param.code = pricingItem->asString(kCode);
    IVYNPricingElementDelegate *elements = pricingElementDelegate();
    const IVYNRecordPtr category = elements ? elements->defaultSubcategory(type, true) : IVYNRecordPtr();
    param.pricingElementId = category ? category->id() : -1;
    // Within one project the code moves to the library item.
    if (source->isSameModel(projectDelegatesInterface()))
        pricingItem->setIsNull(kCode);
    const IVYNRecordPtr row = insertItem(param, true, -1, -1);
    if (!row)
        return row;
    for (const QString &name : {kDescription, QStringLiteral("Unit"), kRate, kRemark}) {
        if (!pricingItem->dataIsNull(name))
            row->setAsString(name, pricingItem->asString(name));
    }
    return row;
}

IVYNRecordPtr VYNBasePricingItemDelegate::makeGroupInCategory(const IVYNRecordPtr &item, int pricingElementId,
                                                              int parentId)
{
    const IVYNRecordPtr group = insertItemOfType(basepricingitem::bpGroup, pricingElementId, -1, false, -1, parentId);
    if (group && item) {
        group->setAsString(kCode, item->asString(kCode));
        item->setIsNull(kCode);
        group->setAsString(kDescription, item->asString(kDescription));
        item->setIsNull(kDescription);
        item->setAsInteger(kGroupID, group->id());
    }
    return group;
}

IVYNRecordPtr VYNBasePricingItemDelegate::makeGroup(const IVYNRecordPtr &item, const IVYNRecordPtr &category,
                                                    int parentId)
{
    return category ? makeGroupInCategory(item, category->id(), parentId) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBasePricingItemDelegate::groupOf(const IVYNRecordPtr &item)
{
    if (!item)
        return IVYNRecordPtr();
    if (itemType(item) == basepricingitem::bpGroup)
        return item;
    return item->masterRecord(kGroupID);
}

IVYNRecordList VYNBasePricingItemDelegate::groupMembers(const IVYNRecordPtr &item)
{
    const IVYNRecordPtr group = groupOf(item);
    return group ? group->getDetailRecords(kGroupID, QString(), true, true) : IVYNRecordList();
}

void VYNBasePricingItemDelegate::collectItemsUnder(const IVYNRecordPtr &item, IVYNRecordList &list, QSet<int> &seen)
{
    const IVYNRecordList children = item->getDetailRecords(kItemPID, QString(), true, true);
    for (const IVYNRecordPtr &child : children) {
        if (seen.contains(child->id()))
            continue;
        seen.insert(child->id());
        list.append(child);
        collectItemsUnder(child, list, seen);
    }
}

IVYNRecordList VYNBasePricingItemDelegate::itemsUnder(const IVYNRecordPtr &item, bool allDescendants)
{
    if (!item)
        return IVYNRecordList();
    if (!allDescendants)
        return item->getDetailRecords(kItemPID, QString(), true, true);
    IVYNRecordList list;
    QSet<int> seen{item->id()};
    collectItemsUnder(item, list, seen);
    return list;
}

IVYNRecordPtr VYNBasePricingItemDelegate::findDividerItem(int pricingElementId)
{
    const IVYNRecordPtr element = findRecordById(kElements, pricingElementId);
    IVYNTable *table = itemTable();
    if (!element || !table)
        return IVYNRecordPtr();
    int dividerType = -1;
    switch (element->asInteger(kItemType, true)) {
    case 2:
        dividerType = basepricingitem::bpCategoryDivider;
        break;
    case 3:
        dividerType = basepricingitem::bpSubcategoryDivider;
        break;
    default:
        return IVYNRecordPtr();
    }
    return table->findByCondition(VYNSqlCondition(kPricingElementID, pricingElementId)
                                  & VYNSqlCondition(kItemType, dividerType));
}

IVYNRecordPtr VYNBasePricingItemDelegate::findItemByCode(const QString &code)
{
    IVYNTable *table = itemTable();
    if (code.isEmpty() || !table)
        return IVYNRecordPtr();
    return table->findByCondition(VYNSqlCondition(kCode, code));
}

IVYNRecordPtr VYNBasePricingItemDelegate::findItemByCodeAndType(const QString &code, int type)
{
    const IVYNRecordPtr row = findItemByCode(code);
    return row && itemType(row) == type ? row : IVYNRecordPtr();
}

IVYNRecordPtr VYNBasePricingItemDelegate::findItemById(int id)
{
    IVYNTable *table = itemTable();
    return table ? table->findByID(id) : IVYNRecordPtr();
}

int VYNBasePricingItemDelegate::itemTypeById(int id)
{
    return itemType(findItemById(id));
}

int VYNBasePricingItemDelegate::itemType(const IVYNRecordPtr &item)
{
    return item ? item->asInteger(kItemType, true) : -1;
}

bool VYNBasePricingItemDelegate::codeExists(const QString &code, bool alsoPricingItems)
{
    return findResourceByCode(code, alsoPricingItems) != nullptr;
}

bool VYNBasePricingItemDelegate::hasDuplicateCodes()
{
    IVYNRecordList rows;
    if (IVYNTable *table = itemTable())
        rows = table->createRecordList(VYNSqlCondition(), true);
    if (IVYNTable *pricing = findTable(kPricingItems)) {
        // A reference left empty counts as none.
        const auto noReference = [](const QString &field) {
            return VYNSqlCondition(field, QVariant()) | VYNSqlCondition(field, 0);
        };
        rows.append(pricing->createRecordList(VYNSqlCondition(QStringLiteral("ItemFrom"), 2) & noReference(kRefBase)
                                                  & noReference(kRefPricing),
                                              true));
    }
    QSet<QString> seen;
    for (const IVYNRecordPtr &row : qAsConst(rows)) {
        const QString code = row->asString(kCode);
        if (code.isEmpty())
            continue;
        if (seen.contains(code))
            return true;
        seen.insert(code);
    }
    return false;
}

QString VYNBasePricingItemDelegate::codeOf(const IVYNRecordPtr &item)
{
    if (!item)
        return QString();
    if (item->hasField(kGroupID) && !item->isNull(kGroupID)) {
        const IVYNRecordPtr group = item->masterRecord(kGroupID);
        return group ? group->asString(kCode) : QString();
    }
    return item->asString(kCode);
}

QString VYNBasePricingItemDelegate::descriptionOf(const IVYNRecordPtr &item)
{
    if (!item)
        return QString();
    if (isSubcategoryItem(item)) {
        const IVYNRecordPtr category = pricingElementOf(item);
        return category ? category->asString(kDescription) : QString();
    }
    if (item->isNull(kGroupID))
        return item->asString(kDescription);
    const IVYNRecordPtr group = item->masterRecord(kGroupID);
    return group ? group->asString(kDescription) : QString();
}

void VYNBasePricingItemDelegate::setCode(const IVYNRecordPtr &item, const QString &code)
{
    if (!item)
        return;
    if (item->isNull(kGroupID)) {
        item->setAsString(kCode, code);
        return;
    }
    const IVYNRecordPtr group = item->masterRecord(kGroupID);
    if (!group)
        return;
    group->setAsString(kCode, code);
    // Each member keeps its stored code but goes through the code change reactions.
    const IVYNRecordList members = group->getDetailRecords(kGroupID, QString(), true, true);
    for (const IVYNRecordPtr &member : members) {
        const QString stored = member->asString(kCode);
        member->setAsString(kCode, code);
        member->setAsString(kCode, stored);
    }
}

void VYNBasePricingItemDelegate::setDescription(const IVYNRecordPtr &item, const QString &text)
{
    if (!item)
        return;
    if (isSubcategoryItem(item)) {
        if (const IVYNRecordPtr category = pricingElementOf(item))
            category->setAsString(kDescription, text);
        return;
    }
    item->setAsString(kDescription, text);
    if (!item->isNull(kGroupID)) {
        if (const IVYNRecordPtr group = item->masterRecord(kGroupID))
            group->setAsString(kDescription, text);
    }
}

bool VYNBasePricingItemDelegate::isSubcategoryType(int type)
{
    return type == basepricingitem::bpSubcategoryDivider;
}

bool VYNBasePricingItemDelegate::isSubcategoryItem(const IVYNRecordPtr &item)
{
    return item && isSubcategoryType(itemType(item));
}

bool VYNBasePricingItemDelegate::isDefaultSubcategoryItem(const IVYNRecordPtr &item)
{
    IVYNPricingElementDelegate *elements = pricingElementDelegate();
    return isSubcategoryItem(item) && elements
           && elements->isDefaultSubcategory(item->asInteger(kPricingElementID, true));
}

IVYNRecordPtr VYNBasePricingItemDelegate::pricingElementOf(const IVYNRecordPtr &item)
{
    return item ? item->masterRecord(kPricingElementID) : IVYNRecordPtr();
}

int VYNBasePricingItemDelegate::lastGroupMemberRecno(const IVYNRecordPtr &group)
{
    if (!group)
        return -1;
    const IVYNRecordList members = group->getDetailRecords(kGroupID, QString(), true, true);
    return members.isEmpty() ? -1 : members.last()->recno();
}

IVYNRecordPtr VYNBasePricingItemDelegate::newGroupMember(const IVYNRecordPtr &sibling, const IVYNRecordPtr &group,
                                                         bool afterSibling)
{
    if (!group || !sibling)
        return IVYNRecordPtr();
    const int position = (afterSibling ? sibling->recno() : lastGroupMemberRecno(group)) + 1;
    return insertItemOfType(itemType(sibling), sibling->asInteger(kPricingElementID, true), position, false,
                            group->id(), -1);
}

IVYNRecordPtr VYNBasePricingItemDelegate::newGroupMemberOf(const IVYNRecordPtr &item, bool afterItem)
{
    if (!item)
        return IVYNRecordPtr();
    IVYNRecordPtr group = groupOf(item);
    if (!group)
        group = makeGroupInCategory(item, item->asInteger(kPricingElementID, true), -1);
    return newGroupMember(item, group, afterItem);
}

IVYNRecordPtr VYNBasePricingItemDelegate::newGroupMemberOfType(const IVYNRecordPtr &group, int type, int position)
{
    if (!group)
        return IVYNRecordPtr();
    if (position == -1) {
        const int last = lastGroupMemberRecno(group);
        position = last == -1 ? -1 : last + 1;
    }
    return insertItemOfType(type, group->asInteger(kPricingElementID, true), position, false, group->id(),
                            group->asInteger(kItemPID, true));
}

IVYNRecordPtr VYNBasePricingItemDelegate::findMatchingGroupMember(const IVYNRecordPtr &item,
                                                                  const IVYNRecordPtr &group)
{
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    if (!item || !group || !pricing)
        return IVYNRecordPtr();
    const IVYNRecordList members = group->getDetailRecords(kGroupID, QString(), true, true);
    for (const IVYNRecordPtr &member : members) {
        if (pricing->sameResource(item, member))
            return member;
    }
    return IVYNRecordPtr();
}

bool VYNBasePricingItemDelegate::isSameItem(const IVYNRecordPtr &first, const IVYNRecordPtr &second)
{
    if (!first || !second)
        return false;
    if (codeOf(first) != codeOf(second) || descriptionOf(first) != descriptionOf(second))
        return false;
    const IVYNRecordPtr a = pricingElementOf(first);
    const IVYNRecordPtr b = pricingElementOf(second);
    if (!a || !b)
        return false;
    const auto resourceType = [](const IVYNRecordPtr &category) {
        return projectdbconsts::toBasePricingItemType(
            static_cast<pricintElement::VYNItemKind>(category->asInteger(QStringLiteral("ItemKind"), true)));
    };
    return resourceType(a) == resourceType(b);
}

bool VYNBasePricingItemDelegate::isEqualItem(const IVYNRecordPtr &first, const IVYNRecordPtr &second)
{
    return isSameItem(first, second);
}

IVYNRecordList VYNBasePricingItemDelegate::childItems(const IVYNRecordPtr &item, bool directOnly, bool sorted)
{
    return item ? item->getDetailRecords(kItemPID, QString(), directOnly, sorted) : IVYNRecordList();
}

bool VYNBasePricingItemDelegate::isEditableResourceField(const IVYNRecordPtr &item, const QString &fieldName)
{
    Q_UNUSED(item)
    static const char *const locked[] = {"Status",     "Ref 1",     "Ref 2",             "ItemType",
                                         "MarkUpRate", "RelatedRL", "PricingSourceType", "CreatorName",
                                         "LastModifyUserName", "LastModifyTime"};
    for (const char *name : locked) {
        if (isSameName(fieldName, QLatin1String(name)))
            return false;
    }
    return true;
}

bool VYNBasePricingItemDelegate::isFieldSetInEither(const IVYNRecordPtr &first, const IVYNRecordPtr &second,
                                                    const QString &fieldName)
{
    return !(first->isNull(fieldName) && second->isNull(fieldName));
}

void VYNBasePricingItemDelegate::stampModification(const IVYNFieldPtr &field)
{
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record || !pricing)
        return;
    const QString &name = field->getFieldName();
    if ((isSameName(name, kDescription) || isSameName(name, kCode)) && !record->isNull(kGroupID))
        pricing->stampModifiedItems(groupMembers(record), QString());
    else
        pricing->stampModified(record, QString());
}

bool VYNBasePricingItemDelegate::setValueFromExpression(const IVYNFieldPtr &field, const QString &text,
                                                        const QString &exprFieldName)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return false;
    QString number;
    if (!text.isEmpty()) {
        double value = 0;
        if (!VYNParseArithmetic::calc(text, value, QMap<QString, double>(), QStringLiteral("["),
                                      QStringLiteral("]"), true))
            return false;
        number = floatToStr(value);
    }
    if (number.isEmpty()) {
        field->setIsNull();
        record->setIsNull(exprFieldName);
    } else {
        field->setAsDouble(strToFloat(number));
        record->setAsString(exprFieldName, text);
    }
    return true;
}

bool VYNBasePricingItemDelegate::setRateFromExpression(const IVYNFieldPtr &field, const QString &text)
{
    return setValueFromExpression(field, text, kRateExpr);
}

bool VYNBasePricingItemDelegate::setFactorFromExpression(const IVYNFieldPtr &field, const QString &text)
{
    return setValueFromExpression(field, text, kFactorExpr);
}

void VYNBasePricingItemDelegate::formatNumberValue(const IVYNFieldPtr &field, QVariant &value,
                                                   const VYNValueOption &option)
{
    if (!field || option.mode != 1)
        return;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return;
    const int type = floatFormatingTypeOf(field);
    if (type == -1)
        return;
    const IVYNRecordPtr record = field->record();
    const auto formatType = static_cast<floatformating::VYNItemType>(type);
    value = formatFloatValue(formatType, number, record, option.thousandsSeparator, false);
    const VYNFloatFormating formating = floatFormatingOf(formatType, record);
    if (formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        value = limitExprDecimals(field, field->getFieldName() + QStringLiteral("Expr"), value, 1);
    else
        padToDisplayDecimal(value, formating);
}

bool VYNBasePricingItemDelegate::canEditField(const IVYNRecordPtr &item, const QString &fieldName)
{
    const int type = itemType(item);
    if (isResourceType(type))
        return isEditableResourceField(item, fieldName);
    if (type == basepricingitem::bpHeading)
        return isSameName(fieldName, kDescription) || isSameName(fieldName, kRemark);
    if (type == basepricingitem::bpSubcategoryDivider)
        return isSameName(fieldName, kDescription);
    return false;
}

void VYNBasePricingItemDelegate::itemChanged(const IVYNRecordPtr &item)
{
    Q_UNUSED(item)
}

bool VYNBasePricingItemDelegate::hasFieldForType(const IVYNRecordPtr &item, const QString &fieldName)
{
    if (!item || fieldName.isEmpty())
        return false;
    switch (itemType(item)) {
    case basepricingitem::bpHeading:
        return isSameName(fieldName, kDescription) || isSameName(fieldName, kRemark)
               || isSameName(fieldName, kItemType);
    case basepricingitem::bpSubcategoryDivider:
        return isSameName(fieldName, kDescription) || isSameName(fieldName, kItemType);
    default:
        return true;
    }
}

bool VYNBasePricingItemDelegate::isValidFieldText(const IVYNRecordPtr &item, const QString &fieldName,
                                                  const QString &text)
{
    Q_UNUSED(item)
    if (text.isEmpty())
        return true;
    if (isSameName(fieldName, kCode)) {
        IVYNPricingItemDelegate *pricing = pricingItemDelegate();
        return !pricing || pricing->isValidCode(text);
    }
    if (isSameName(fieldName, kRate) || isSameName(fieldName, kFactor))
        return VYNParseArithmetic::check(text, true);
    return true;
}

QVariant VYNBasePricingItemDelegate::formattedFieldValue(const IVYNFieldPtr &field, const VYNValueOption &option)
{
    if (!field)
        return QVariant();
    const IVYNRecordPtr record = field->record();
    const QString name = field->getFieldName();
    if (!hasFieldForType(record, name))
        return QVariant();
    if (isSameName(name, kItemType))
        return itemTypeText(itemType(record), record);
    if (isSameName(name, kDescription))
        return descriptionOf(record);
    if (field->getFieldDataType() == QVariant::Double) {
        QVariant value;
        if (!field->isNull())
            value = field->asDouble();
        else if (field->isCalcOrNullCalcField() && !field->dataIsNull())
            value = field->asDouble();
        formatNumberValue(field, value, option);
        return value;
    }
    if (isSameName(name, kCode))
        return codeOf(record);
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    if (pricing && pricing->isPricingSourceField(name))
        return pricing->pricingSourceText(record, name);
    return field->asVariant();
}

QVariant VYNBasePricingItemDelegate::displayFieldValue(const IVYNFieldPtr &field)
{
    VYNValueOption option(1);
    option.thousandsSeparator = true;
    option.fixedDecimals = false;
    return formattedFieldValue(field, option);
}

double VYNBasePricingItemDelegate::displayFieldNumber(const IVYNFieldPtr &field)
{
    VYNValueOption option(1);
    option.thousandsSeparator = false;
    option.fixedDecimals = false;
    QString text = formattedFieldValue(field, option).toString();
    text.remove(QLatin1Char(','));
    return strToFloatDef(text, 0.0);
}

QVariant VYNBasePricingItemDelegate::displayValueByName(const IVYNRecordPtr &item, const QString &fieldName)
{
    return item ? formattedFieldValue(item->findField(fieldName), VYNValueOption(0)) : QVariant();
}

QVariant VYNBasePricingItemDelegate::editFieldValue(const IVYNFieldPtr &field)
{
    if (!field)
        return QVariant();
    const IVYNRecordPtr record = field->record();
    const QString name = field->getFieldName();
    QString expression;
    if (record && isSameName(name, kRate))
        expression = record->asString(kRateExpr);
    else if (record && isSameName(name, kFactor))
        expression = record->asString(kFactorExpr);
    if (!expression.isEmpty())
        return expression;
    return displayValueByName(record, name);
}

bool VYNBasePricingItemDelegate::setFieldTextByName(const IVYNRecordPtr &item, const QString &fieldName,
                                                    const QString &text)
{
    if (!canEditField(item, fieldName))
        return false;
    return setFieldText(item->findField(fieldName), text);
}

bool VYNBasePricingItemDelegate::setFieldText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return false;
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    // Bill items whose pricing items follow this change are recalculated once, at the end.
    if (pricing)
        pricing->beginRateRefreshBatch();
    const QString name = field->getFieldName();
    bool written = true;
    bool textField = false;
    QString shown;
    if (isSameName(name, kRate)) {
        written = setRateFromExpression(field, text);
    } else if (isSameName(name, kFactor)) {
        written = setFactorFromExpression(field, text);
    } else if (isSameName(name, kDescription)) {
        textField = true;
        shown = displayFieldValue(field).toString();
        setDescription(record, text);
    } else if (isSameName(name, kRemark)) {
        textField = true;
        shown = displayFieldValue(field).toString();
        record->setAsString(kRemark, text);
    } else if (isSameName(name, kCode)) {
        setCode(record, text);
    } else {
        field->setAsVariant(text);
    }
    if (written && !(textField && shown.isEmpty() && text.isEmpty()))
        stampModification(field);
    if (pricing)
        pricing->endRateRefreshBatch();
    return written;
}

QString VYNBasePricingItemDelegate::itemTypeText(int type, const IVYNRecordPtr &item)
{
    switch (type) {
    case basepricingitem::bpMaterial:
        return tr("计价材料");
    case basepricingitem::bpLabour:
        return tr("人工");
    case basepricingitem::bpEquipment:
        return tr("机械");
    case basepricingitem::bpOthers:
        return tr("其它");
    case basepricingitem::bpHeading: {
        IVYNPricingItemDelegate *pricing = pricingItemDelegate();
        return tr("Heading %1").arg((pricing ? pricing->headingLevel(item) : 0) + 1);
    }
    case basepricingitem::bpSubcategoryDivider:
        return tr("Subcategory");
    default:
        return QString();
    }
}

void VYNBasePricingItemDelegate::initDelegate()
{
    IVYNTable *table = itemTable();
    IVYNTableSchema *schema = table ? table->getTableSchema() : nullptr;
    IVYNFieldSchema *field = schema ? schema->findFieldSchema(kMarkUpRate) : nullptr;
    if (field)
        field->setCalculator(new VYNBasePricingItemFieldCalculator(this, kMarkUpRate), faNormal);
}

void VYNBasePricingItemDelegate::uninstallFieldCalculators()
{
    IVYNTable *table = itemTable();
    IVYNTableSchema *schema = table ? table->getTableSchema() : nullptr;
    IVYNFieldSchema *field = schema ? schema->findFieldSchema(kMarkUpRate) : nullptr;
    const auto *calculator =
        field ? dynamic_cast<VYNBasePricingItemFieldCalculator *>(field->getCalculator()) : nullptr;
    // Read after the delegate is gone, the field has no value rather than a dangling calculator.
    if (calculator && calculator->owner() == this)
        field->setCalculator(nullptr, field->getFieldAttrType());
}

double VYNBasePricingItemDelegate::calcMarkUpRate(const IVYNRecordPtr &item)
{
    if (!item)
        return 0;
    const double rate = hasOwnRatePrecision() ? roundedRate(item->findField(kRate)) : item->asDouble(kRate);
    const double factor = roundedFactor(item->findField(kFactor));
    return (100 + factor) / 100 * rate;
}

double VYNBasePricingItemDelegate::roundedRate(const IVYNFieldPtr &field)
{
    return roundFieldValue(static_cast<floatformating::VYNItemType>(kRateType), field);
}

double VYNBasePricingItemDelegate::roundedFactor(const IVYNFieldPtr &field)
{
    return roundFieldValue(static_cast<floatformating::VYNItemType>(kFactorType), field);
}

double VYNBasePricingItemDelegate::roundedMarkUpRate(const IVYNFieldPtr &field)
{
    return roundFieldValue(static_cast<floatformating::VYNItemType>(kMarkUpRateType), field);
}

bool VYNBasePricingItemDelegate::hasOwnRatePrecision()
{
    IVYNTable *infos = findTable(QStringLiteral("ProjectInfo"));
    if (!infos || infos->recordsCount() != 1)
        return false;
    const IVYNRecordPtr info = projectInfoRecord();
    return info && info->asInteger(QStringLiteral("ProjectKind"), true) == projectinfo::pkProject;
}

int VYNBasePricingItemDelegate::floatFormatingTypeOf(const IVYNFieldPtr &field)
{
    if (!field)
        return -1;
    const QString &name = field->getFieldName();
    if (isSameName(name, kRate))
        return hasOwnRatePrecision() ? kRateType : kMarkUpRateType;
    if (isSameName(name, kFactor))
        return kFactorType;
    if (isSameName(name, kMarkUpRate))
        return kMarkUpRateType;
    return -1;
}

int VYNBasePricingItemDelegate::baseTypeToKind(int itemType)
{
    return isResourceType(itemType) ? itemType : -1;
}

QString VYNBasePricingItemDelegate::floatFormatingFieldName(floatformating::VYNItemType type)
{
    switch (int(type)) {
    case kRateType:
        return kRate;
    case kFactorType:
        return kFactor;
    case kMarkUpRateType:
        return kMarkUpRate;
    default:
        return QString();
    }
}

VYNFloatFormating VYNBasePricingItemDelegate::floatFormatingOf(floatformating::VYNItemType type,
                                                               const IVYNRecordPtr &record)
{
    VYNFloatFormating formating = VYNProjectDelegate::floatFormatingOf(type, record);
    const QString field = floatFormatingFieldName(type);
    if (!record || field.isEmpty() || !record->hasField(field + QStringLiteral("Decimal")))
        return formating;
    const QString decimal = field + QStringLiteral("Decimal");
    const QString mode = field + QStringLiteral("FormulaMode");
    if (!record->isNull(decimal) && !record->isNull(mode)) {
        formating.setDecimal(record->asInteger(decimal, true));
        formating.setFormulaMode(record->asInteger(mode, true));
        formating.setPrivateSetting(true);
    }
    return formating;
}

int VYNBasePricingItemDelegate::beginBatchUpdate()
{
    return ++m_batchCount;
}

int VYNBasePricingItemDelegate::endBatchUpdate()
{
    if (m_batchCount > 0)
        --m_batchCount;
    return m_batchCount;
}

bool VYNBasePricingItemDelegate::isInBatchUpdate()
{
    return m_batchCount > 0;
}

bool VYNBasePricingItemDelegate::applyPrecisionChange(int floatFormatingType, const IVYNRecordPtr &item)
{
    if (!item)
        return false;
    if (floatFormatingType == kRateType || floatFormatingType == kFactorType)
        item->setIsNull(kMarkUpRate);
    else if (floatFormatingType == kMarkUpRateType)
        clearReferencingRates(item);
    return false;
}

void VYNBasePricingItemDelegate::clearReferencingRates(const IVYNRecordPtr &item)
{
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    if (!pricing || !item)
        return;
    const IVYNRecordList references = pricing->pricingItemsOfBaseItem(item);
    for (const IVYNRecordPtr &reference : references)
        pricing->clearOwnRate(reference);
}

void VYNBasePricingItemDelegate::registerEventHandler()
{
    if (!m_handler && model())
        m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(
            model(), this, VYNDBEventHandlerFactory::Pricing, VYNDBEventHandlerFactory::BasePricingItemDelegate));
}

void VYNBasePricingItemDelegate::unRegisterEventHandler()
{
    m_handler.reset();
}

void VYNBasePricingItemDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (!isOfTable(record, kTable) || record->isNull(kGroupID))
        return;
    IVYNTable *table = itemTable();
    const IVYNRecordPtr group = table ? table->findByID(record->asInteger(kGroupID, true)) : IVYNRecordPtr();
    if (!group)
        return;
    // A group left with one member is dissolved into it.
    const IVYNRecordList members = group->getDetailRecords(kGroupID, QString(), false, false);
    if (members.size() != 1)
        return;
    const IVYNRecordPtr member = members.first();
    member->setAsString(kCode, group->asString(kCode));
    member->setAsString(kDescription, group->asString(kDescription));
    member->setIsNull(kGroupID);
    removeItem(group);
}

void VYNBasePricingItemDelegate::clearSorCodesOfUsers(const IVYNRecordPtr &item)
{
    IVYNTable *pricing = findTable(kPricingItems);
    IVYNTable *billItems = findTable(QStringLiteral("BillItem"));
    if (!pricing)
        return;
    IVYNRecordList references;
    if (itemType(item) == basepricingitem::bpGroup) {
        const IVYNRecordList members = item->getDetailRecords(kGroupID, QString(), true, true);
        for (const IVYNRecordPtr &member : members)
            references.append(pricing->findRecordsByCondition(VYNSqlCondition(kRefBase, member->id())));
    } else {
        references = pricing->findRecordsByCondition(VYNSqlCondition(kRefBase, item->id()));
    }
    for (const IVYNRecordPtr &reference : qAsConst(references)) {
        const IVYNRecordList users = pricing->findRecordsByCondition(VYNSqlCondition(kRefPricing, reference->id()));
        for (const IVYNRecordPtr &user : users) {
            const IVYNRecordPtr parent = pricing->findByID(user->asInteger(kItemPID, true));
            if (!parent || parent->asInteger(kItemType, true) != pricingitem::piPricingList || !billItems)
                continue;
            const IVYNRecordPtr billItem = billItems->findByID(parent->asInteger(QStringLiteral("BillItemID"), true));
            if (const IVYNFieldPtr sorCode = billItem ? billItem->findField(QStringLiteral("SORCode")) : IVYNFieldPtr())
                sorCode->setIsNull();
        }
    }
}

void VYNBasePricingItemDelegate::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                         const QString &fieldName)
{
    if (!isOfTable(record, kTable))
        return;
    if (fieldName == kCode)
        clearSorCodesOfUsers(record);
    if (isInBatchUpdate())
        return;
    if (fieldName == kRate || fieldName == kFactor)
        record->setIsNull(kMarkUpRate);
    else if (fieldName == kMarkUpRate || fieldName == kCode)
        clearReferencingRates(record);
}

bool VYNBasePricingItemDelegate::removeItem(const IVYNRecordPtr &item)
{
    IVYNTable *table = item ? item->table() : nullptr;
    if (!table)
        return false;
    if (IVYNPricingItemDelegate *pricing = pricingItemDelegate()) {
        // The pricing items keep their reference but lose the rate that came from the row.
        const IVYNRecordList references = pricing->pricingItemsOfBaseItem(item);
        for (const IVYNRecordPtr &reference : references) {
            pricing->clearOwnRate(reference);
            reference->setAsString(kDescription, item->asString(kDescription));
            reference->setAsString(QStringLiteral("Unit"), item->asString(QStringLiteral("Unit")));
        }
    }
    return table->removeRecord(item);
}

bool VYNBasePricingItemDelegate::deleteItemById(int id)
{
    IVYNTable *table = itemTable();
    return table && table->deleteRecord(id);
}

int VYNBasePricingItemDelegate::removeUnreferencedItems(const IVYNRecordList &items, IVYNRecordList &removed)
{
    int flags = 0;
    IVYNTable *pricing = findTable(kPricingItems);
    for (const IVYNRecordPtr &item : items) {
        if (!item)
            continue;
        if (pricing && pricing->findByCondition(VYNSqlCondition(kRefBase, item->id()))) {
            flags |= 2;
            continue;
        }
        removed.append(item);
        removeItem(item);
    }
    return flags;
}

int VYNBasePricingItemDelegate::checkItemsInUse(const IVYNRecordList &items)
{
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    int flags = 0;
    if (!pricing)
        return flags;
    for (const IVYNRecordPtr &item : items) {
        if (item && !pricing->isBuildUpLine(item) && !pricing->referencingItems(item, true).isEmpty())
            flags |= 2;
    }
    return flags;
}

namespace {

// Removes rows in one call; a failing removal is reported instead of escaping.
void removeAll(IVYNTable *table, const IVYNRecordList &rows)
{
    if (!table || rows.isEmpty())
        return;
    try {
        if (!table->removeRecords(rows))
            VYN_LOG_WARN(QStringLiteral("Rows of %1 could not be removed").arg(table->getTableName()));
    } catch (...) {
        VYN_LOG_WARN(QStringLiteral("Rows of %1 could not be removed").arg(table->getTableName()));
    }
}

} // namespace

void VYNBasePricingItemDelegate::removeItems(const IVYNRecordList &items, bool cascade)
{
    if (!cascade) {
        removeItemList(items);
        return;
    }
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    if (pricing)
        pricing->beginRateRefreshBatch();
    IVYNTable *pricingItems = findTable(kPricingItems);
    IVYNRecordList references;
    QSet<int> listed;
    IVYNRecordList rows;
    const auto add = [&](const IVYNRecordPtr &row) {
        if (!listed.contains(row->id())) {
            listed.insert(row->id());
            references.append(row);
        }
    };
    for (const IVYNRecordPtr &item : items) {
        if (!item)
            continue;
        if (pricingItems) {
            const IVYNRecordList direct = pricingItems->createRecordList(kRefBase, item->id(), true);
            for (const IVYNRecordPtr &reference : direct) {
                for (const IVYNRecordPtr &user : pricingItems->createRecordList(kRefPricing, reference->id(), true))
                    add(user);
                add(reference);
            }
        }
        rows.append(item);
    }
    removeAll(pricingItems, references);
    removeAll(itemTable(), rows);
    if (pricing)
        pricing->endRateRefreshBatch();
}

void VYNBasePricingItemDelegate::removeItemList(const IVYNRecordList &items)
{
    removeItemsAndHeadings(items, false);
}

void VYNBasePricingItemDelegate::removeItemsAndHeadings(const IVYNRecordList &items, bool keepChildren)
{
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    IVYNRecordList headings;
    for (const IVYNRecordPtr &item : items) {
        if (!item)
            continue;
        if (itemType(item) != basepricingitem::bpHeading) {
            if (pricing)
                pricing->deleteItemsOfBaseItem(item);
            removeItem(item);
        } else if (keepChildren) {
            const QVariant parent = item->asVariant(kItemPID);
            const IVYNRecordList children = item->getDetailRecords(kItemPID, QString(), true, true);
            IVYNRecordPtr anchor = item;
            for (const IVYNRecordPtr &child : children) {
                child->setAsVariant(kItemPID, parent);
                moveItem(child, anchor, true);
                anchor = child;
            }
            removeItem(item);
        } else {
            headings.append(item);
        }
    }
    for (const IVYNRecordPtr &heading : qAsConst(headings))
        removeItem(heading);
}

void VYNBasePricingItemDelegate::removeItemsDetachingReferences(const IVYNRecordList &items)
{
    IVYNTable *pricingItems = findTable(kPricingItems);
    for (const IVYNRecordPtr &item : items) {
        if (!item)
            continue;
        const IVYNRecordList references =
            pricingItems ? pricingItems->createRecordList(kRefBase, item->id(), true) : IVYNRecordList();
        for (const IVYNRecordPtr &reference : references) {
            reference->setAsInteger(QStringLiteral("ItemFrom"), 0);
            reference->setAsString(kCode, item->asString(kCode));
            reference->setAsString(kDescription, item->asString(kDescription));
            reference->setAsString(QStringLiteral("Unit"), item->asString(QStringLiteral("Unit")));
            reference->setAsString(kRate, item->asString(kMarkUpRate));
            reference->setIsNull(kRefBase);
        }
        removeItem(item);
    }
}

void VYNBasePricingItemDelegate::applyItemToPricingItem(const IVYNRecordPtr &item, const IVYNRecordPtr &pricingItem,
                                                        bool useMarkUpRate, bool withCodeAndDescription,
                                                        bool withFactor)
{
    if (!item || !pricingItem)
        return;
    if (withCodeAndDescription) {
        const QString code = item->asString(kCode);
        if (!code.isEmpty())
            pricingItem->setAsString(kCode, code);
        if (!item->isNull(kDescription))
            pricingItem->setAsString(kDescription, descriptionOf(item));
    }
    for (const QString &name : {QStringLiteral("Unit"), kRemark, QStringLiteral("Brand"), QStringLiteral("Supplier"),
                                QStringLiteral("State")}) {
        if (isFieldSetInEither(item, pricingItem, name))
            pricingItem->setAsString(name, item->asString(name));
    }
    if (withFactor && isFieldSetInEither(item, pricingItem, kFactor)) {
        if (item->isNull(kFactor))
            pricingItem->setIsNull(kFactor);
        else
            pricingItem->setAsDouble(kFactor, item->asDouble(kFactor));
        pricingItem->setAsString(kFactorExpr, item->asString(kFactorExpr));
    }
    if (item->isNull(kRate)) {
        if (IVYNPricingItemDelegate *pricing = pricingItemDelegate())
            pricing->clearOwnRate(pricingItem);
        return;
    }
    double rate = item->asDouble(kRate);
    // A pricing item that does not take the factor itself takes the rate after it.
    if (useMarkUpRate && !withFactor && !item->isNull(kFactor))
        rate = item->asDouble(kMarkUpRate);
    else
        pricingItem->setAsString(kRateExpr, item->asString(kRateExpr));
    pricingItem->setAsDouble(kRate, rate);
}

void VYNBasePricingItemDelegate::copyItemValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                                bool withPrecision)
{
    if (!source || !target)
        return;
    const QString code = source->asString(kCode);
    if (!code.isEmpty())
        target->setAsString(kCode, generateResourceCode(code));
    for (const QString &name : {kDescription, QStringLiteral("Unit"), kRemark, QStringLiteral("Brand"),
                                QStringLiteral("Supplier"), QStringLiteral("State"), kRate, kRateExpr, kFactor,
                                kFactorExpr}) {
        if (source->isNull(name))
            continue;
        if (name == kRate)
            target->setAsDouble(name, source->asDouble(name));
        else
            target->setAsString(name, source->asString(name));
    }
    if (!withPrecision)
        return;
    for (const char *name : {"RateDecimal", "RateFormulaMode", "FactorDecimal", "FactorFormulaMode",
                             "MarkUpRateDecimal", "MarkUpRateFormulaMode"}) {
        const QString field = QString::fromLatin1(name);
        if (!source->isNull(field))
            target->setAsString(field, source->asString(field));
    }
}

bool VYNBasePricingItemDelegate::pricingItemPasses(const IVYNRecordPtr &pricingItem, QSet<int> &visited)
{
    if (visited.contains(pricingItem->id()))
        return true;
    visited.insert(pricingItem->id());
    IVYNTable *pricing = findTable(kPricingItems);
    IVYNTable *billItems = findTable(QStringLiteral("BillItem"));
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    IVYNBillItemDelegate *billItemDelegate = registry ? registry->billItemDelegate() : nullptr;
    const IVYNRecordList users = pricing->findRecordsByCondition(VYNSqlCondition(kRefPricing, pricingItem->id()));
    for (const IVYNRecordPtr &user : users) {
        const IVYNRecordPtr parent = pricing->findByID(user->asInteger(kItemPID, true));
        if (!parent)
            continue;
        if (parent->asInteger(kItemType, true) == pricingitem::piPricingList) {
            const IVYNRecordPtr billItem =
                billItems ? billItems->findByID(parent->asInteger(QStringLiteral("BillItemID"), true)) : IVYNRecordPtr();
            if (!billItem)
                continue;
            const int rateType = billItem->asInteger(QStringLiteral("RateType"), true);
            if (rateType == billitem::rtFixedRate || rateType == billitem::rtFixedAmount) {
                if (!billItemDelegate || !billItemDelegate->isFlagged(billItem))
                    return false;
                if (projectType() != projectinfo::ptTenderSubmission)
                    return false;
            }
        } else if (!pricingItemPasses(parent, visited)) {
            return false;
        }
    }
    return true;
}

bool VYNBasePricingItemDelegate::canChangeItem(const IVYNRecordPtr &item)
{
    IVYNTable *pricing = findTable(kPricingItems);
    if (!item || !pricing)
        return true;
    IVYNRecordList list;
    if (isOfTable(item, kPricingItems))
        list.append(item);
    else if (isOfTable(item, kTable))
        list = pricing->findRecordsByCondition(VYNSqlCondition(kRefBase, item->id()));
    for (const IVYNRecordPtr &pricingItem : qAsConst(list)) {
        QSet<int> visited;
        if (!pricingItemPasses(pricingItem, visited))
            return false;
    }
    return true;
}

IVYNRecordList VYNBasePricingItemDelegate::resourceItems(bool sorted, const IVYNRecordPtr &category)
{
    IVYNTable *table = itemTable();
    if (!table)
        return IVYNRecordList();
    const VYNSqlCondition types = VYNSqlCondition(kItemType, basepricingitem::bpMaterial)
                                  | VYNSqlCondition(kItemType, basepricingitem::bpLabour)
                                  | VYNSqlCondition(kItemType, basepricingitem::bpEquipment)
                                  | VYNSqlCondition(kItemType, basepricingitem::bpOthers)
                                  | VYNSqlCondition(kItemType, basepricingitem::bpHeading);
    const VYNSqlCondition where = category ? VYNSqlCondition(kPricingElementID, category->id())
                                           : !VYNSqlCondition(kPricingElementID, QVariant());
    return table->createRecordList(where & types, sorted);
}

bool VYNBasePricingItemDelegate::hasResourceItems()
{
    return !resourceItems(false, IVYNRecordPtr()).isEmpty();
}

bool VYNBasePricingItemDelegate::moveItem(const IVYNRecordPtr &item, const IVYNRecordPtr &target, bool after)
{
    if (!item || !target || !item->table())
        return false;
    if (isSubcategoryItem(item)) {
        IVYNPricingElementDelegate *elements = pricingElementDelegate();
        return elements && elements->moveElement(pricingElementOf(item), pricingElementOf(target), after);
    }
    const int from = item->recno();
    const int to = target->recno();
    int position = to;
    if (after && from > to)
        position = to + 1;
    else if (!after && from < to)
        position = to - 1;
    return item->table()->move(from, position);
}

IVYNRecordPtr VYNBasePricingItemDelegate::copyItemTo(const IVYNRecordPtr &item, const IVYNRecordPtr &category,
                                                     const IVYNRecordPtr &parent, int followPosition)
{
    if (!item || !category || !parent)
        return IVYNRecordPtr();
    const IVYNRecordPtr row = insertItemOfType(itemType(item), category->id(),
                                               followPosition == -1 ? -1 : followPosition + 1, false, -1, -1);
    if (!row)
        return row;
    if (IVYNPricingItemDelegate *pricing = pricingItemDelegate())
        pricing->stampCreated(row, QString(), 1, QString());
    row->setAsInteger(kItemPID, parent->id());
    copyItemValues(item, row, true);
    return row;
}

IVYNRecordPtr VYNBasePricingItemDelegate::copyGroupTo(const IVYNRecordPtr &group, const IVYNRecordPtr &category,
                                                      const IVYNRecordPtr &parent, int followPosition)
{
    if (!group || !category || !parent || itemType(group) != basepricingitem::bpGroup)
        return IVYNRecordPtr();
    const IVYNRecordPtr copy = makeGroupInCategory(IVYNRecordPtr(), category->id(), -1);
    if (!copy)
        return copy;
    copyItemValues(group, copy, false);
    IVYNPricingItemDelegate *pricing = pricingItemDelegate();
    int position = followPosition;
    const IVYNRecordList members = group->getDetailRecords(kGroupID, QString(), true, true);
    for (const IVYNRecordPtr &member : members) {
        const IVYNRecordPtr row = insertItemOfType(itemType(member), category->id(),
                                                   position == -1 ? -1 : position + 1, false, copy->id(), -1);
        if (!row)
            continue;
        if (pricing)
            pricing->stampCreated(row, QString(), 1, QString());
        row->setAsInteger(kItemPID, parent->id());
        copyItemValues(member, row, true);
        position = row->recno();
    }
    return copy;
}

bool VYNBasePricingItemDelegate::isUsedInBill(const IVYNRecordPtr &pricingItem, QSet<int> &visited)
{
    IVYNTable *pricing = findTable(kPricingItems);
    if (!pricingItem || !pricing || visited.contains(pricingItem->id()))
        return false;
    visited.insert(pricingItem->id());
    IVYNTable *billItems = findTable(QStringLiteral("BillItem"));
    const IVYNRecordList users = pricing->findRecordsByCondition(VYNSqlCondition(kRefPricing, pricingItem->id()));
    for (const IVYNRecordPtr &user : users) {
        const IVYNRecordPtr parent = pricing->findByID(user->asInteger(kItemPID, true));
        if (!parent)
            continue;
        const int parentType = parent->asInteger(kItemType, true);
        if (parentType == pricingitem::piPricingList) {
            const IVYNRecordPtr billItem =
                billItems ? billItems->findByID(parent->asInteger(QStringLiteral("BillItemID"), true)) : IVYNRecordPtr();
            if (billItem && !billItem->asBool(QStringLiteral("IsNotUsed")))
                return true;
            continue;
        }
        if (pricingitem::isComposite(static_cast<pricingitem::VYNItemType>(parentType))
            || parentType == pricingitem::piUnitRate)
            return true;
        if (isUsedInBill(parent, visited))
            return true;
    }
    return false;
}

bool VYNBasePricingItemDelegate::isUsedInBill(const IVYNRecordPtr &pricingItem)
{
    QSet<int> visited;
    return isUsedInBill(pricingItem, visited);
}

bool VYNBasePricingItemDelegate::isUsed(const IVYNRecordPtr &pricingItem)
{
    return isUsedInBill(pricingItem);
}

bool VYNBasePricingItemDelegate::isAnyUsed(const IVYNRecordList &items)
{
    IVYNTable *pricing = findTable(kPricingItems);
    IVYNRecordList pricingItems;
    for (const IVYNRecordPtr &item : items) {
        if (isOfTable(item, kPricingItems))
            pricingItems.append(item);
        else if (isOfTable(item, kTable) && pricing)
            pricingItems.append(pricing->findRecordsByCondition(VYNSqlCondition(kRefBase, item->id())));
    }
    for (const IVYNRecordPtr &pricingItem : qAsConst(pricingItems)) {
        if (isUsed(pricingItem))
            return true;
    }
    return false;
}
