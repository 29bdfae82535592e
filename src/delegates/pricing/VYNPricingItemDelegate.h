#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNTableObserver.h"
#include "VYNProjectDelegate.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

class VYNBusinessDelegates;
class VYNPricingItemDelegatePrivate;

// The pricing items of one project: the rate build-ups under bill items and the
// resource list, their links to the resource library, their calculated values
// and the change cascade that keeps those values and the bill items current.
// Made by the project's registry under id 4; runs in the thread of the model.
class VYNBUSINESSDELEGATES_EXPORT VYNPricingItemDelegate : public VYNProjectDelegate,
                                                           public IVYNPricingItemDelegate,
                                                           public IVYNTableObserver
{
public:
    VYNPricingItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNPricingItemDelegate() override;

    // Installs the calculators, registers the event handlers (not in the two
    // shared library databases) and loads the relation cache.
    void initDelegate() override;

    QString floatFormatingFieldName(floatformating::VYNItemType type) override;
    VYNFloatFormating floatFormatingOf(floatformating::VYNItemType type, const IVYNRecordPtr &record) override;

    // IVYNTableObserver
    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void registerEventHandler() override;
    void unRegisterEventHandler() override;

    // IVYNPricingItemDelegate, in declaration order
    IVYNRecordPtr createFromBasePricingItem(IVYNRecordPtr baseItem) override;
    IVYNRecordPtr createPricingItem(int itemType, int pricingElementId, int index, IVYNRecordPtr parent,
                                    IVYNRecordPtr referencedItem, QString code, bool generateCode) override;
    IVYNRecordPtr addRecordAsOthersResource(const VYNOthersResourceRequest &request) override;
    IVYNRecordPtr createItemForBillItem(int itemType, IVYNRecordPtr billItem, IVYNRecordPtr parent,
                                        int pricingElementId, int index, QString code, bool generateCode) override;
    bool invalidateDependentValues(floatformating::VYNItemType type, const IVYNRecordPtr &item) override;
    bool resetCalculatedValues(const QList<floatformating::VYNItemType> &types) override;
    IVYNRecordPtr createTopItem(int billItemId) override;
    bool canModifyItem(IVYNRecordPtr item) override;
    IVYNRecordPtr pricingListOfBillItemId(int billItemId) override;
    IVYNRecordPtr insertReferenceItem(IVYNRecordPtr parent, IVYNRecordPtr referencedItem, int index,
                                      int itemType) override;
    int siblingInsertRow(IVYNRecordPtr target, int itemType) override;
    IVYNRecordPtr insertParentFor(IVYNRecordPtr target, IVYNRecordList path, int itemType) override;
    IVYNRecordPtr insertNewItem(int itemType, int index, int pricingElementId, int parentId) override;
    IVYNRecordPtr dividerOf(IVYNRecordPtr item) override;
    IVYNRecordPtr dividerOfElement(const int &pricingElementId) override;
    IVYNRecordList childItems(IVYNRecordPtr item, const bool &recursive) override;
    bool applyLibraryItemToBillItem(IVYNRecordPtr billItem, const QString &code, IVYNRecordPtr libraryItem) override;
    void deleteItem(IVYNRecordPtr item) override;
    void deleteItemById(int id) override;
    int deleteItemsNotInUse(IVYNRecordList items, IVYNRecordList &deletedItems) override;
    void deleteItems(const IVYNRecordList &items) override;
    int clearLibraryValues(const IVYNRecordList &items) override;
    void deleteItemsEx(const IVYNRecordList &items, bool dissolveHeadings) override;
    void deleteItemWithReferences(IVYNRecordPtr item) override;
    void deleteItemsOfBaseItem(IVYNRecordPtr baseItem) override;
    IVYNRecordPtr findItemByCode(const QString &code, bool libraryOnly) override;
    IVYNRecordPtr findItemById(int id) override;
    int itemTypeById(int id) override;
    int itemTypeOf(IVYNRecordPtr item) override;
    bool isOwnField(IVYNRecordPtr item, const QString &field) override;
    void normalizeItemFields(IVYNRecordPtr item) override;
    bool isFieldApplicable(IVYNRecordPtr item, const QString &field) override;
    bool isValidFieldText(IVYNRecordPtr item, const QString &field, const QString &text) override;
    bool isFieldTextLengthValid(IVYNRecordPtr item, const QString &field, const QString &text) override;
    bool isCompatibleItemType(IVYNRecordPtr candidate, IVYNRecordPtr target) override;
    QVariant displayValue(IVYNRecordPtr item, const QString &field, const QString &columnName) override;
    double numericValue(IVYNRecordPtr item, const QString &field) override;
    double resourceAmountValue(IVYNRecordPtr item, const QString &columnName, bool adjust) override;
    QVariant fieldValue(IVYNRecordPtr item, const QString &field, const VYNValueOption &option,
                        const QString &columnName) override;
    QVariant rawValue(IVYNRecordPtr item, const QString &field, const QString &columnName) override;
    QVariant editValueWithRateExpr(IVYNRecordPtr item, const QString &field) override;
    QVariant editValue(IVYNRecordPtr item, const QString &field, const QString &columnName) override;
    QVariant historyItemValue(IVYNRecordPtr item, const QString &field) override;
    bool setFieldText(std::shared_ptr<IVYNField> field, const QString &text) override;
    bool setRecordFieldText(std::shared_ptr<IVYNRecord> row, const QString &field, const QString &text) override;
    bool billItemHasResourceItems(IVYNRecordPtr billItem, const int &resourceKind) override;
    IVYNRecordPtr otherTopItemWithSameReference(IVYNRecordPtr item) override;
    IVYNRecordPtr billItemOf(IVYNRecordPtr item) override;
    IVYNRecordList pricingItemsOfBaseItem(IVYNRecordPtr baseItem) override;
    IVYNRecordPtr appendItemWithSameReference(IVYNRecordPtr item) override;
    IVYNRecordList allCodedResources() override;
    IVYNRecordList codedResourcesOfType(int itemType) override;
    IVYNRecordList sortedCodedResourceList(bool withUnitRates) override;
    IVYNRecordList codedResourceList(bool withUnitRates, bool sortByCode) override;
    IVYNRecordList ownResources() override;
    IVYNRecordList ownResourcesMissingFromLibrary(IVYNProjectDelegates *library) override;
    IVYNRecordList allCodedRows() override;
    bool setBillItemResourceRate(VYNResourceRateRequest &request) override;
    void clearBillItemPricing(IVYNRecordPtr billItem, bool removeTop, bool resetRate, bool suspendUpdates) override;
    void deleteBillItemPricing(IVYNRecordPtr billItem) override;
    void removeBillItemResources(IVYNRecordPtr billItem, const int &resourceType) override;
    bool copyBillItemPricing(IVYNRecordPtr source, IVYNRecordPtr target) override;
    bool copyBillItemResources(IVYNRecordPtr source, IVYNRecordPtr target, const int &resourceType) override;
    bool copyPricingItemInto(IVYNRecordPtr item, IVYNRecordPtr targetParent) override;
    int resourceRateEditMode(IVYNRecordPtr billItem, int resourceType, IVYNRecordPtr &target) override;
    void movePricingItem(IVYNRecordPtr item, IVYNRecordPtr newParent, int position) override;
    void movePricingItemInto(IVYNRecordPtr item, IVYNRecordPtr newParent, int position) override;
    IVYNRecordPtr enclosingItemInBillItem(IVYNRecordPtr billItem, IVYNRecordPtr item) override;
    bool collectItemsOfType(IVYNRecordPtr item, int itemType, IVYNRecordList &items) override;
    IVYNRecordPtr linkedTenderCell(IVYNRecordPtr item) override;
    QString itemTypeName(int itemType, IVYNRecordPtr item) override;
    IVYNRecordPtr findPricingItemByItemId(int itemId) override;
    QList<QPair<int, int>> referenceLinksOfBillItem(int billItemId) override;
    void convertToLibraryResource(IVYNRecordPtr item, bool &codeChanged, const bool &includeLinked) override;
    int itemFromOf(IVYNRecordPtr item) override;
    IVYNRecordPtr resolvedPricingItem(IVYNRecordPtr item) override;
    bool isResourceCodeUsed(const QString &code, bool libraryOnly) override;
    IVYNRecordList resourceItemsOfBillItem(IVYNRecordPtr billItem, const int &itemType) override;
    IVYNRecordList topPricingItemsOfBillItem(IVYNRecordPtr billItem) override;
    IVYNRecordList allPricingItemsOfBillItem(IVYNRecordPtr billItem) override;
    IVYNRecordPtr parentPricingItem(IVYNRecordPtr item) override;
    bool addResourceItem(int itemType, IVYNRecordPtr billItem, IVYNRecordPtr parent, IVYNRecordPtr source,
                         bool useParentDirectly, int position) override;
    bool isSameResource(IVYNRecordPtr first, IVYNRecordPtr second, const int &level) override;
    QString uniqueResourceCode(const QString &code) override;
    void copyValues(IVYNRecordPtr source, IVYNRecordPtr target) override;
    void copyQtyDetails(IVYNRecordPtr source, IVYNRecordPtr target) override;
    void copyRateDetails(IVYNRecordPtr source, IVYNRecordPtr target) override;
    IVYNRecordPtr createHistoryItem(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject) override;
    IVYNRecordList buildUpLines(IVYNRecordPtr item) override;
    IVYNRecordPtr sourceRecord(IVYNRecordPtr item) override;
    QString sourceCode(IVYNRecordPtr item) override;
    IVYNRecordPtr insertFromSource(IVYNRecordPtr source, IVYNRecordPtr parent, int position) override;
    void recordOrigin(IVYNRecordPtr item, IVYNRecordPtr origin, IVYNProjectDelegates *originProject,
                      IVYNProjectDelegates *thisProject) override;
    bool sourceCodeInUse(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject) override;
    bool collectConflictingCodes(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject,
                                 QStringList &codes) override;
    IVYNRecordPtr obtainPricingListOfBillItem(IVYNRecordPtr billItem) override;
    bool refreshHistoryItem(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject,
                            int externalProjectId) override;
    void removeHistoryOfItem(int externalProjectId, int itemId) override;
    void dropExternalProject(QString guid) override;
    bool sameFieldValue(IVYNRecordPtr first, const QString &firstField, IVYNRecordPtr second,
                        const QString &secondField) override;
    void clearOwnRate(IVYNRecordPtr item) override;
    void removeQtyDetails(IVYNRecordPtr item) override;
    void removeRateDetails(IVYNRecordPtr item) override;
    void replaceQtyDetails(IVYNRecordPtr source, IVYNRecordPtr target) override;
    bool isResourceItem(IVYNRecordPtr item) override;
    IVYNRecordList pricingListsUsing(IVYNRecordPtr item) override;
    IVYNRecordList usersOfSource(IVYNRecordPtr item, bool firstLevel) override;
    IVYNRecordList referencingItems(IVYNRecordPtr item, bool inTableOrder) override;
    IVYNRecordPtr referencedItem(IVYNRecordPtr item) override;
    bool hasLibraryReference(IVYNRecordPtr item) override;
    QString excelCellReferenceText(const VYNResourceRateRequest &request) override;
    int historyItemType(IVYNRecordPtr record) override;
    IVYNRecordPtr libraryHistoryItem(IVYNRecordPtr historyItem) override;
    IVYNRecordPtr mainHistoryItem(IVYNRecordPtr historyItem) override;
    IVYNRecordPtr findHistoryItem(const QString &projectGuid, IVYNRecordPtr item) override;
    bool hasRateLibraryItem(const QString &scheduleProjectGuid, IVYNRecordPtr scheduleItem) override;
    IVYNRecordPtr rateLibraryItemByProjectId(const int &externalProjectId, IVYNRecordPtr scheduleItem) override;
    IVYNRecordPtr rateLibraryItem(const QString &scheduleProjectGuid, IVYNRecordPtr scheduleItem) override;
    bool addReferenceMapRow(const QString &text, IVYNProjectDelegate *scheduleProject, IVYNRecordPtr scheduleItem,
                            IVYNRecordPtr libraryRecord) override;
    IVYNRecordList itemsFromRateLibrary(IVYNProjectDelegates *library) override;
    QList<int> sorPricingItemIds(const QString &projectGuid, IVYNProjectDelegate *askingProject) override;
    IVYNRecordPtr addBaseItemLine(IVYNRecordPtr parent, IVYNRecordPtr baseItem) override;
    bool isBuildUpLine(IVYNRecordPtr record) override;
    bool isLocalRateItem(IVYNRecordPtr record) override;
    QString formulaOperatorPattern(bool withPlus) override;
    bool isValidCode(const QString &text) override;
    bool isValidSorCode(const QString &text) override;
    IVYNRecordPtr basePricingItemOf(IVYNRecordPtr record) override;
    bool enterCode(IVYNRecordPtr line, const QString &code, IVYNRecordPtr &replacingLine,
                   IVYNRecordPtr resource) override;
    bool changeLineCode(IVYNRecordPtr line, IVYNRecordPtr resource, const QString &code) override;
    bool linkToBaseItem(IVYNRecordPtr line, IVYNRecordPtr baseItem) override;
    bool changeLineType(IVYNRecordPtr line, int itemType) override;
    bool changeReferencedItemType(IVYNRecordPtr line, int itemType) override;
    bool isDividerType(int itemType) override;
    bool isDivider(IVYNRecordPtr record) override;
    bool isDefaultCategoryDivider(IVYNRecordPtr record) override;
    QString descriptionOf(IVYNRecordPtr record) override;
    void setDescriptionOf(IVYNRecordPtr record, const QString &text) override;
    QStringList resourceCodesOfBillItem(IVYNRecordPtr billItem, bool &refersToBillItemItem) override;
    QStringList resourceCodesOfBillItem(IVYNRecordPtr billItem) override;
    bool hasOwnItemLine(IVYNRecordPtr billItem) override;
    bool keepOnlyResourceCode(IVYNRecordPtr billItem, const QString &code) override;
    QString unitRateTradeCode(IVYNRecordPtr billItem) override;
    bool removeResourceLinesByCode(IVYNRecordPtr billItem, QStringList codes) override;
    IVYNRecordPtr pricingElementOf(IVYNRecordPtr record) override;
    int itemTypeOfResourceColumn(const QString &columnName) override;
    void setResourceColumnValue(IVYNRecordPtr unitRate, const QString &columnName, const QString &text) override;
    bool isPriceItem(IVYNRecordPtr record) override;
    bool isResourceDetailColumn(const QString &columnName) override;
    bool hasBuildUpChildren(IVYNRecordPtr record) override;
    IVYNRecordPtr addPriceItem(IVYNRecordPtr parent, int itemType) override;
    bool isPriceItemLine(IVYNRecordPtr record) override;
    int unitRateBuildUpState(IVYNRecordPtr record) override;
    int compositeBuildUpState(IVYNRecordPtr record) override;
    bool sameFieldValues(IVYNRecordPtr first, IVYNRecordPtr second, const QStringList &fields) override;
    bool sameResource(IVYNRecordPtr first, IVYNRecordPtr second) override;
    bool sameResourceExcept(IVYNRecordPtr first, IVYNRecordPtr second, const QStringList &leftOut) override;
    bool sameCodeAndDescription(IVYNRecordPtr first, IVYNRecordPtr second) override;
    QString resourceColumnField(const QString &columnName) override;
    QString columnField(const QString &columnName) override;
    bool isResourceColumn(const QString &name) override;
    IVYNRecordPtr resourceLineOf(IVYNRecordPtr unitRate, const QString &column) override;
    IVYNRecordPtr createResourceLine(IVYNRecordPtr unitRate, const QString &column) override;
    void removeAllResourceItems(const IVYNRecordPtr &item) override;
    IVYNRecordPtr pricingItemOfBillItem(const IVYNRecordPtr &billItem) override;
    bool isNeutralLine(const IVYNRecordPtr &line) override;
    bool moveItemNextTo(IVYNRecordPtr item, IVYNRecordPtr target, bool after) override;
    IVYNRecordPtr copyItemToElement(const IVYNRecordPtr &source, const IVYNRecordPtr &pricingElement,
                                    const IVYNRecordPtr &parent, int index) override;
    int beginSuspendUpdates() override;
    int endSuspendUpdates() override;
    bool isUpdateSuspended() override;
    bool billItemUsesLibraryItems(IVYNRecordPtr billItem, const int &resourceType) override;
    bool hasPriceItemUnitRate(IVYNRecordPtr billItem) override;
    IVYNRecordList ownChildItems(IVYNRecordPtr parent, bool directOnly, bool sorted) override;
    IVYNRecordPtr topItemBelowDivider(IVYNRecordPtr item) override;
    IVYNRecordPtr linkedLibraryItemOf(IVYNRecordPtr billItem) override;
    QStringList codeListEntries(const IVYNRecordList &records, const QFont &font, bool withDescription,
                                QMap<QString, std::shared_ptr<IVYNRecord>> &entryRecords, const IVYNRecordPtr &current,
                                QString &currentEntry) override;
    IVYNRecordPtr librarySourceOf(IVYNRecordPtr billItem) override;
    QSet<QString> codesUsingItem(const IVYNRecordPtr &item) override;
    QSet<QString> codesUsingItemOfType(const IVYNRecordPtr &item, int itemType) override;
    QStringList customTradeCodes(const QString &tableName) override;
    bool takeLastRateNegative() override;
    int linkKind(IVYNRecordPtr item) override;
    void importBillItemPricing(IVYNProjectDelegates *source, const IVYNRecordPtr &sourceBillItem,
                               const IVYNRecordPtr &targetBillItem, bool withType12) override;
    bool canTakeItemType(const int &from, const int &to, bool &converts) override;
    bool isResourceToUnitRate(const int &from, const int &to) override;
    bool isMaterialToCompositeMaterial(const int &from, const int &to) override;
    bool isLabourToCompositeLabour(const int &from, const int &to) override;
    IVYNRecordPtr defaultPricingElementOf(int itemType) override;
    bool hasLibraryRateItems() override;
    IVYNRecordList libraryRateItems(bool sorted, IVYNRecordPtr pricingElement) override;
    IVYNRecordList libraryUnitRates(bool sorted, IVYNRecordPtr pricingElement) override;
    IVYNRecordList libraryCompositeMaterials(bool sorted, IVYNRecordPtr pricingElement) override;
    IVYNRecordList libraryCompositeLabours(bool sorted, IVYNRecordPtr pricingElement) override;
    IVYNRecordList libraryRateItemsOfType(bool sorted, int itemType) override;
    IVYNRecordList itemsOfElement(IVYNRecordPtr pricingElement, bool flag) override;
    bool hasBareUnitRate(IVYNRecordPtr billItem) override;
    bool isAllInRateEditable(IVYNRecordPtr billItem) override;
    double compositeMarkupOfBillItem(IVYNRecordPtr billItem) override;
    void beginBatchDelete() override;
    bool endBatchDelete() override;
    void beginRateRefreshBatch() override;
    void endRateRefreshBatch() override;
    bool isCollectingDeletes() override;
    bool stampModifiedItems(IVYNRecordList items, const QString &time) override;
    bool stampModified(IVYNRecordPtr item, const QString &time) override;
    bool stampCreatedItems(IVYNRecordList items, const QString &time, int sourceType,
                           const QString &sourceDescription) override;
    bool stampCreated(IVYNRecordPtr item, const QString &time, int sourceType,
                      const QString &sourceDescription) override;
    IVYNRecordList itemsToStampForChange(IVYNRecordPtr item, const QString &field) override;
    IVYNRecordList itemsToStamp(IVYNRecordPtr item) override;
    bool changeBelongsToSource(IVYNRecordPtr item, const QString &field) override;
    QString pricingSourceText(IVYNRecordPtr item, const QString &field) override;
    bool isPricingSourceField(const QString &field) override;
    QString userDisplayName(const QString &email) override;
    int headingLevel(IVYNRecordPtr item) override;
    bool isHeadingItem(IVYNRecordPtr item) override;
    bool isDefaultFieldValue(const QString &field, const double &value) override;

    // The six calculations behind the calculated fields; the field calculator
    // asks them for a record to which its field applies.
    double calcAdjustQty(const IVYNRecordPtr &record);
    double calcRate(const IVYNRecordPtr &record);
    double calcAdjustAmount(const IVYNRecordPtr &record);
    double calcPctProfit(const IVYNRecordPtr &record);
    double calcFixProfit(const IVYNRecordPtr &record);
    double calcMarkupAmount(const IVYNRecordPtr &record);
    // The calculation of the field for the record; an invalid value when the
    // field does not apply, and 0 when the value is already being calculated
    // further up (a reference cycle).
    QVariant calculateFieldValue(const IVYNRecordPtr &record, const QString &fieldName);

    // The pricing item that a rate change of the item reaches next: its parent,
    // the items referring to it, or its bill item.
    void propagateRateChange(const IVYNRecordPtr &item);
    // True while a rate change is passed on to the lines that use an item.
    bool isRefreshingReferences() const;
    // True when the item (or the item it refers to) has child rows.
    bool hasChildItems(const IVYNRecordPtr &item);
    // Whether the record belongs to a table named "PricingItem" (any letter case).
    static bool isPricingItemRecord(const IVYNRecordPtr &record);

private:
    std::unique_ptr<VYNPricingItemDelegatePrivate> d;
};
