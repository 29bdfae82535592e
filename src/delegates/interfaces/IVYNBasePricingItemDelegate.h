#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNField.h"
#include "IVYNProjectDelegate.h"
#include "VYNBasePricingItemParam.h"
#include "VYNValueOption.h"
#include "basepricingitem.h"

#include <QVariant>

class IVYNProjectDelegates;
struct VYNBasePricingItemSourceSpec;

// The resource library of a project ("BasePricingItem"): creating, grouping,
// editing, removing, moving and copying resource rows, and whether the bill
// uses them. Delegate id 5.
class VYNBUSINESSDELEGATES_EXPORT IVYNBasePricingItemDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNBasePricingItemDelegate() = default;
    IVYNBasePricingItemDelegate(const IVYNBasePricingItemDelegate &) = default;
    IVYNBasePricingItemDelegate &operator=(const IVYNBasePricingItemDelegate &) = default;

    virtual IVYNRecordPtr createItemFromRecord(const VYNBasePricingItemSourceSpec &source) = 0;
    virtual IVYNRecordPtr insertItem(const VYNBasePricingItemParam &param, bool autoCode, int groupId,
                                     int parentId) = 0;
    virtual IVYNRecordPtr insertItemOfType(int itemType, int pricingElementId, int position, bool autoCode,
                                           int groupId, int parentId) = 0;
    virtual IVYNRecordPtr createItemFromPricingItem(IVYNProjectDelegates *source, const IVYNRecordPtr &pricingItem) = 0;
    virtual IVYNRecordPtr insertBareItem(int itemType, int position, int pricingElementId, int parentId) = 0;
    virtual IVYNRecordPtr findDividerItem(int pricingElementId) = 0;
    virtual IVYNRecordList itemsUnder(const IVYNRecordPtr &item, bool allDescendants) = 0;
    virtual IVYNRecordPtr makeGroupInCategory(const IVYNRecordPtr &item, int pricingElementId, int parentId) = 0;
    virtual IVYNRecordPtr makeGroup(const IVYNRecordPtr &item, const IVYNRecordPtr &category, int parentId) = 0;
    virtual IVYNRecordPtr groupOf(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordList groupMembers(const IVYNRecordPtr &item) = 0;
    virtual bool removeItem(const IVYNRecordPtr &item) = 0;
    virtual bool deleteItemById(int id) = 0;
    virtual int removeUnreferencedItems(const IVYNRecordList &items, IVYNRecordList &removed) = 0;
    virtual QString codeOf(const IVYNRecordPtr &item) = 0;
    virtual void setCode(const IVYNRecordPtr &item, const QString &code) = 0;
    virtual int checkItemsInUse(const IVYNRecordList &items) = 0;
    virtual IVYNRecordPtr findItemByCodeAndType(const QString &code, int itemType) = 0;
    virtual IVYNRecordPtr findItemByCode(const QString &code) = 0;
    virtual IVYNRecordPtr findItemById(int id) = 0;
    virtual int itemTypeById(int id) = 0;
    virtual int itemType(const IVYNRecordPtr &item) = 0;
    virtual bool canEditField(const IVYNRecordPtr &item, const QString &fieldName) = 0;
    virtual void itemChanged(const IVYNRecordPtr &item) = 0;
    virtual bool hasFieldForType(const IVYNRecordPtr &item, const QString &fieldName) = 0;
    virtual bool isValidFieldText(const IVYNRecordPtr &item, const QString &fieldName, const QString &text) = 0;
    virtual QVariant formattedFieldValue(const IVYNFieldPtr &field, const VYNValueOption &option) = 0;
    virtual QVariant displayFieldValue(const IVYNFieldPtr &field) = 0;
    virtual double displayFieldNumber(const IVYNFieldPtr &field) = 0;
    virtual QVariant displayValueByName(const IVYNRecordPtr &item, const QString &fieldName) = 0;
    virtual QVariant editFieldValue(const IVYNFieldPtr &field) = 0;
    virtual bool setFieldTextByName(const IVYNRecordPtr &item, const QString &fieldName, const QString &text) = 0;
    virtual bool setFieldText(const IVYNFieldPtr &field, const QString &text) = 0;
    virtual QString itemTypeText(int itemType, const IVYNRecordPtr &item) = 0;
    virtual bool codeExists(const QString &code, bool alsoPricingItems) = 0;
    virtual void removeItems(const IVYNRecordList &items, bool cascade) = 0;
    virtual void removeItemList(const IVYNRecordList &items) = 0;
    virtual void removeItemsDetachingReferences(const IVYNRecordList &items) = 0;
    virtual void removeItemsAndHeadings(const IVYNRecordList &items, bool keepChildren) = 0;
    virtual void applyItemToPricingItem(const IVYNRecordPtr &item, const IVYNRecordPtr &pricingItem,
                                        bool useMarkUpRate, bool withCodeAndDescription, bool withFactor) = 0;
    virtual void copyItemValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool withPrecision) = 0;
    virtual bool hasDuplicateCodes() = 0;
    virtual bool canChangeItem(const IVYNRecordPtr &item) = 0;
    virtual bool isSubcategoryType(int itemType) = 0;
    virtual bool isSubcategoryItem(const IVYNRecordPtr &item) = 0;
    virtual bool isDefaultSubcategoryItem(const IVYNRecordPtr &item) = 0;
    virtual QString descriptionOf(const IVYNRecordPtr &item) = 0;
    virtual void setDescription(const IVYNRecordPtr &item, const QString &text) = 0;
    virtual IVYNRecordPtr pricingElementOf(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr defaultPricingElement(basepricingitem::VYNItemType type) = 0;
    virtual bool hasResourceItems() = 0;
    virtual IVYNRecordList resourceItems(bool sorted, const IVYNRecordPtr &category) = 0;
    virtual IVYNRecordPtr newGroupMember(const IVYNRecordPtr &sibling, const IVYNRecordPtr &group,
                                         bool afterSibling) = 0;
    virtual IVYNRecordPtr newGroupMemberOf(const IVYNRecordPtr &item, bool afterItem) = 0;
    virtual bool isSameItem(const IVYNRecordPtr &first, const IVYNRecordPtr &second) = 0;
    virtual bool isEqualItem(const IVYNRecordPtr &first, const IVYNRecordPtr &second) = 0;
    virtual IVYNRecordPtr findMatchingGroupMember(const IVYNRecordPtr &item, const IVYNRecordPtr &group) = 0;
    virtual IVYNRecordPtr newGroupMemberOfType(const IVYNRecordPtr &group, int itemType, int position) = 0;
    virtual int beginBatchUpdate() = 0;
    virtual int endBatchUpdate() = 0;
    virtual bool isInBatchUpdate() = 0;
    virtual bool moveItem(const IVYNRecordPtr &item, const IVYNRecordPtr &target, bool after) = 0;
    virtual IVYNRecordPtr copyItemTo(const IVYNRecordPtr &item, const IVYNRecordPtr &category,
                                     const IVYNRecordPtr &parent, int followPosition) = 0;
    virtual IVYNRecordPtr copyGroupTo(const IVYNRecordPtr &group, const IVYNRecordPtr &category,
                                      const IVYNRecordPtr &parent, int followPosition) = 0;
    virtual int lastGroupMemberRecno(const IVYNRecordPtr &group) = 0;
    virtual bool applyPrecisionChange(int floatFormatingType, const IVYNRecordPtr &item) = 0;
    virtual double roundedMarkUpRate(const IVYNFieldPtr &field) = 0;
    virtual IVYNRecordList childItems(const IVYNRecordPtr &item, bool directOnly, bool sorted) = 0;
    virtual bool isUsed(const IVYNRecordPtr &pricingItem) = 0;
    virtual bool isAnyUsed(const IVYNRecordList &items) = 0;
    virtual bool isUsedInBill(const IVYNRecordPtr &pricingItem) = 0;
};
