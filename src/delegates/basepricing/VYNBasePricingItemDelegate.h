#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNTableObserver.h"
#include "VYNProjectDelegate.h"

#include <QSet>

#include <memory>

class VYNDBEventHandler;
class VYNRecordListItem;
class IVYNPricingItemDelegate;
class IVYNPricingElementDelegate;

// The project's resource library ("BasePricingItem"): resources filed under
// the pricing element tree, headings, divider rows and groups whose members
// show the group's Code and Description. "MarkUpRate" is calculated; changes
// of a rate, factor or code clear what depends on them.
class VYNBUSINESSDELEGATES_EXPORT VYNBasePricingItemDelegate : public VYNProjectDelegate,
                                                               public IVYNBasePricingItemDelegate,
                                                               public IVYNTableObserver
{
public:
    VYNBasePricingItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNBasePricingItemDelegate() override;

    // Installs the "MarkUpRate" calculator.
    void initDelegate() override;
    QString floatFormatingFieldName(floatformating::VYNItemType type) override;
    // Rate, Factor and MarkUpRate (17 to 19) take a row's own decimals and formula mode when it has both.
    VYNFloatFormating floatFormatingOf(floatformating::VYNItemType type, const IVYNRecordPtr &record) override;

    IVYNRecordPtr createItemFromRecord(const VYNBasePricingItemSourceSpec &source) override;
    IVYNRecordPtr insertItem(const VYNBasePricingItemParam &param, bool autoCode, int groupId, int parentId) override;
    IVYNRecordPtr insertItemOfType(int itemType, int pricingElementId, int position, bool autoCode, int groupId,
                                   int parentId) override;
    IVYNRecordPtr createItemFromPricingItem(IVYNProjectDelegates *source, const IVYNRecordPtr &pricingItem) override;
    IVYNRecordPtr insertBareItem(int itemType, int position, int pricingElementId, int parentId) override;
    IVYNRecordPtr findDividerItem(int pricingElementId) override;
    IVYNRecordList itemsUnder(const IVYNRecordPtr &item, bool allDescendants) override;
    IVYNRecordPtr makeGroupInCategory(const IVYNRecordPtr &item, int pricingElementId, int parentId) override;
    IVYNRecordPtr makeGroup(const IVYNRecordPtr &item, const IVYNRecordPtr &category, int parentId) override;
    IVYNRecordPtr groupOf(const IVYNRecordPtr &item) override;
    IVYNRecordList groupMembers(const IVYNRecordPtr &item) override;
    bool removeItem(const IVYNRecordPtr &item) override;
    bool deleteItemById(int id) override;
    int removeUnreferencedItems(const IVYNRecordList &items, IVYNRecordList &removed) override;
    QString codeOf(const IVYNRecordPtr &item) override;
    void setCode(const IVYNRecordPtr &item, const QString &code) override;
    int checkItemsInUse(const IVYNRecordList &items) override;
    IVYNRecordPtr findItemByCodeAndType(const QString &code, int itemType) override;
    IVYNRecordPtr findItemByCode(const QString &code) override;
    IVYNRecordPtr findItemById(int id) override;
    int itemTypeById(int id) override;
    int itemType(const IVYNRecordPtr &item) override;
    bool canEditField(const IVYNRecordPtr &item, const QString &fieldName) override;
    void itemChanged(const IVYNRecordPtr &item) override;
    bool hasFieldForType(const IVYNRecordPtr &item, const QString &fieldName) override;
    bool isValidFieldText(const IVYNRecordPtr &item, const QString &fieldName, const QString &text) override;
    QVariant formattedFieldValue(const IVYNFieldPtr &field, const VYNValueOption &option) override;
    QVariant displayFieldValue(const IVYNFieldPtr &field) override;
    double displayFieldNumber(const IVYNFieldPtr &field) override;
    QVariant displayValueByName(const IVYNRecordPtr &item, const QString &fieldName) override;
    QVariant editFieldValue(const IVYNFieldPtr &field) override;
    bool setFieldTextByName(const IVYNRecordPtr &item, const QString &fieldName, const QString &text) override;
    // False, with nothing written, for a null field or a rate or factor text that does not evaluate.
    bool setFieldText(const IVYNFieldPtr &field, const QString &text) override;
    QString itemTypeText(int itemType, const IVYNRecordPtr &item) override;
    bool codeExists(const QString &code, bool alsoPricingItems) override;
    void removeItems(const IVYNRecordList &items, bool cascade) override;
    void removeItemList(const IVYNRecordList &items) override;
    void removeItemsDetachingReferences(const IVYNRecordList &items) override;
    void removeItemsAndHeadings(const IVYNRecordList &items, bool keepChildren) override;
    void applyItemToPricingItem(const IVYNRecordPtr &item, const IVYNRecordPtr &pricingItem, bool useMarkUpRate,
                                bool withCodeAndDescription, bool withFactor) override;
    void copyItemValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool withPrecision) override;
    bool hasDuplicateCodes() override;
    bool canChangeItem(const IVYNRecordPtr &item) override;
    bool isSubcategoryType(int itemType) override;
    bool isSubcategoryItem(const IVYNRecordPtr &item) override;
    bool isDefaultSubcategoryItem(const IVYNRecordPtr &item) override;
    QString descriptionOf(const IVYNRecordPtr &item) override;
    void setDescription(const IVYNRecordPtr &item, const QString &text) override;
    IVYNRecordPtr pricingElementOf(const IVYNRecordPtr &item) override;
    IVYNRecordPtr defaultPricingElement(basepricingitem::VYNItemType type) override;
    bool hasResourceItems() override;
    IVYNRecordList resourceItems(bool sorted, const IVYNRecordPtr &category) override;
    IVYNRecordPtr newGroupMember(const IVYNRecordPtr &sibling, const IVYNRecordPtr &group,
                                 bool afterSibling) override;
    IVYNRecordPtr newGroupMemberOf(const IVYNRecordPtr &item, bool afterItem) override;
    bool isSameItem(const IVYNRecordPtr &first, const IVYNRecordPtr &second) override;
    bool isEqualItem(const IVYNRecordPtr &first, const IVYNRecordPtr &second) override;
    IVYNRecordPtr findMatchingGroupMember(const IVYNRecordPtr &item, const IVYNRecordPtr &group) override;
    IVYNRecordPtr newGroupMemberOfType(const IVYNRecordPtr &group, int itemType, int position) override;
    int beginBatchUpdate() override;
    // Stops at 0: an unbalanced end never switches the reactions off.
    int endBatchUpdate() override;
    bool isInBatchUpdate() override;
    bool moveItem(const IVYNRecordPtr &item, const IVYNRecordPtr &target, bool after) override;
    IVYNRecordPtr copyItemTo(const IVYNRecordPtr &item, const IVYNRecordPtr &category, const IVYNRecordPtr &parent,
                             int followPosition) override;
    IVYNRecordPtr copyGroupTo(const IVYNRecordPtr &group, const IVYNRecordPtr &category, const IVYNRecordPtr &parent,
                              int followPosition) override;
    int lastGroupMemberRecno(const IVYNRecordPtr &group) override;
    bool applyPrecisionChange(int floatFormatingType, const IVYNRecordPtr &item) override;
    double roundedMarkUpRate(const IVYNFieldPtr &field) override;
    IVYNRecordList childItems(const IVYNRecordPtr &item, bool directOnly, bool sorted) override;
    bool isUsed(const IVYNRecordPtr &pricingItem) override;
    bool isAnyUsed(const IVYNRecordList &items) override;
    bool isUsedInBill(const IVYNRecordPtr &pricingItem) override;

    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void registerEventHandler() override;
    void unRegisterEventHandler() override;

    // Rate x (100 + Factor) / 100.
    double calcMarkUpRate(const IVYNRecordPtr &item);
    // The float formatting type a field is shown with: 17 Rate (19 without own rate precision), 18, 19, else -1.
    int floatFormatingTypeOf(const IVYNFieldPtr &field);
    static int baseTypeToKind(int itemType);
    // Projects with a single "ProjectInfo" row of ProjectKind 1 round Rate with its own precision.
    bool hasOwnRatePrecision();

private:
    IVYNTable *itemTable();
    IVYNPricingItemDelegate *pricingItemDelegate();
    IVYNPricingElementDelegate *pricingElementDelegate();
    VYNRecordListItem newItemRecordItem(int itemType, int pricingElementId, int parentId);
    QString generatedCode(const IVYNRecordPtr &row, const QString &code, const QString &prefix, bool autoCode);

    double roundedRate(const IVYNFieldPtr &field);
    double roundedFactor(const IVYNFieldPtr &field);
    void clearReferencingRates(const IVYNRecordPtr &item);
    void clearSorCodesOfUsers(const IVYNRecordPtr &item);
    void uninstallFieldCalculators();

    bool isEditableResourceField(const IVYNRecordPtr &item, const QString &fieldName);
    bool isFieldSetInEither(const IVYNRecordPtr &first, const IVYNRecordPtr &second, const QString &fieldName);
    void stampModification(const IVYNFieldPtr &field);
    bool setValueFromExpression(const IVYNFieldPtr &field, const QString &text, const QString &exprFieldName);
    bool setRateFromExpression(const IVYNFieldPtr &field, const QString &text);
    bool setFactorFromExpression(const IVYNFieldPtr &field, const QString &text);
    void formatNumberValue(const IVYNFieldPtr &field, QVariant &value, const VYNValueOption &option);

    bool pricingItemPasses(const IVYNRecordPtr &pricingItem, QSet<int> &visited);
    bool isUsedInBill(const IVYNRecordPtr &pricingItem, QSet<int> &visited);
    void collectItemsUnder(const IVYNRecordPtr &item, IVYNRecordList &list, QSet<int> &seen);

    std::unique_ptr<VYNDBEventHandler> m_handler;
    int m_batchCount = 0;
};
