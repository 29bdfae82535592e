#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNPricingItemDelegate.h"
#include "IVYNTableObserver.h"
#include "VYNProjectDelegate.h"
#include "VYNRecordListItem.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <initializer_list>

class IVYNTable;
class IVYNBillItemDelegate;
class IVYNBasePricingItemDelegate;
class IVYNPricingElementDelegate;
class VYNDBEventHandler;
class VYNBusinessDelegates;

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
    bool isRefreshingReferences() const;
    // True when the item (or the item it refers to) has child rows.
    bool hasChildItems(const IVYNRecordPtr &item);
    // Whether the record belongs to a table named "PricingItem" (any letter case).
    static bool isPricingItemRecord(const IVYNRecordPtr &record);

private:
    // Precision columns of the nine values, by float formatting type.
    static QString valueFieldOfType(int type);
    static int floatFormatingTypeOfField(const QString &field);
    static int intOf(const IVYNRecordPtr &record, const QString &field);
    // The record's own spelling of a field named in any letter case; the name itself when it has none.
    static QString fieldNameOf(const IVYNRecordPtr &record, const QString &name);
    static bool isLibraryDatabaseGuid(const QString &guid);
    static bool evaluate(const QString &text, double &value);

    IVYNBillItemDelegate *billItemDelegate();
    IVYNBasePricingItemDelegate *basePricingItemDelegate();
    IVYNPricingElementDelegate *pricingElementDelegate();
    // The "PricingItem" table of the record's own database (another project's
    // for its records), else this project's.
    IVYNTable *pricingTableOf(const IVYNRecordPtr &record);
    // The top row of a bill item's build-up, reached through its relation row (handed back when asked).
    IVYNRecordPtr buildUpTopOf(const IVYNRecordPtr &billItem, IVYNRecordPtr *relationOut = nullptr);
    void notBuiltYet(const char *operation) const;

    // set-up and caches
    void installFieldCalculators();
    void loadRelationMap();
    void updateRelationCache(const IVYNRecordPtr &record, bool add);
    void updatePriceItemCache(const IVYNRecordPtr &record, bool add);
    IVYNRecordPtr cachedPricingItemOfBillItem(const IVYNRecordPtr &billItem);
    // The code of a resource-list item; false for a basic resource without its base pricing item.
    bool resourceListCode(const IVYNRecordPtr &resource, QString &code);

    // change cascade
    void onPricingItemFieldChanged(const IVYNRecordPtr &record, const QString &fieldName);
    void onPricingItemDeleted(const IVYNRecordPtr &record);
    void onPricingItemInserted(const IVYNRecordPtr &record);
    void onAdjustAmountChanged(const IVYNRecordPtr &record);
    void onProfitChanged(const IVYNRecordPtr &record, const QString &fieldName);
    bool isUnlinkedItem(const IVYNRecordPtr &record);
    bool isFixProfitMode(const IVYNRecordPtr &record);
    void clearField(const IVYNRecordPtr &record, const QString &fieldName);
    void beginReferenceRefresh();
    void endReferenceRefresh();
    IVYNRecordList collectItemsToDelete(const IVYNRecordPtr &item);

    // calculations
    double roundedOperand(const IVYNRecordPtr &record, const QString &field, int type);
    double roundedQty(const IVYNRecordPtr &record);
    double roundedWastage(const IVYNRecordPtr &record);
    double roundedAdjustQty(const IVYNRecordPtr &record);
    double roundedFactor(const IVYNRecordPtr &record);
    double roundedAdjustAmount(const IVYNRecordPtr &record);
    double roundedRate(const IVYNRecordPtr &record);
    double roundedPctProfit(const IVYNRecordPtr &record);
    double roundedFixProfit(const IVYNRecordPtr &record);
    double roundedMarkupAmount(const IVYNRecordPtr &record);
    double unroundedValue(const IVYNRecordPtr &record, const QString &field);

    // lookups
    IVYNRecordList itemsReferencing(const IVYNRecordPtr &item);
    IVYNRecordList itemsReferencingInOrder(const IVYNRecordPtr &item);
    IVYNRecordPtr parentItem(const IVYNRecordPtr &item);
    bool isPricingList(const IVYNRecordPtr &record);
    QVariant comparableFieldValue(const IVYNRecordPtr &record, const QString &fieldName);
    static bool isBaseResourceType(int type);
    static bool isRateItemType(int type);
    bool isOfBaseType(const IVYNRecordPtr &record, int itemType);
    int insertPosition(const IVYNRecordPtr &target, int itemType);
    IVYNRecordList referrersOfItemId(int id);
    IVYNRecordPtr findEnclosingItem(const IVYNRecordPtr &item, int id, QSet<int> &visited);
    QList<QPair<int, int>> collectReferenceLinks(const IVYNRecordPtr &parent, const IVYNRecordPtr &item,
                                                 QSet<int> &visited);
    IVYNRecordList collectResourceItems(const IVYNRecordPtr &item, int itemType, QSet<int> &visited);
    IVYNRecordList collectUnitRateResourceItems(const IVYNRecordPtr &item, int itemType);
    void collectDescendants(const IVYNRecordPtr &item, IVYNRecordList &result, QSet<int> &visited);
    bool subtreeHasItemType(const IVYNRecordPtr &item, int type, QSet<int> &visited);
    bool hasDirectResourceChild(const IVYNRecordPtr &item);
    bool isDescendantOrSelf(const IVYNRecordPtr &candidate, const IVYNRecordPtr &item);

    // creation
    VYNRecordListItem newItemDefaults(int itemType);
    void linkLineToResource(const IVYNRecordPtr &line, const IVYNRecordPtr &resource);
    void copyResourceFields(const IVYNRecordPtr &source, const IVYNRecordPtr &target);
    void copyDetailRows(const QString &tableName, const IVYNRecordPtr &source, const IVYNRecordPtr &target);
    // The record that stands for the source under the target parent (the source itself for a library
    // resource); null when a row of the copy could not be made. The source may come from another project.
    IVYNRecordPtr copyPricingItemTree(const IVYNRecordPtr &source, const IVYNRecordPtr &targetParent);
    IVYNRecordPtr copyPricingItemSubtree(const IVYNRecordPtr &source, const IVYNRecordPtr &targetParent,
                                         QSet<int> &path);
    // Copies the rows of a resource type found below the item, unit-rate items left out; complete turns
    // false when a copy could not be made.
    IVYNRecordPtr copyResourceItemsUnder(const IVYNRecordPtr &item, const IVYNRecordPtr &targetParent,
                                         int resourceType, bool &complete, QSet<int> &visited);
    void clearDetailRows(const QString &tableName, const IVYNRecordPtr &item);

    // deletion
    bool isUsedByBillItem(const IVYNRecordPtr &item, QSet<int> &visited);
    bool usersAllowChange(const IVYNRecordPtr &item, QSet<int> &visited);
    void removePricingItems(const IVYNRecordList &items);
    static int itemTypeOfResource(int resourceType);
    // Rates typed into the cost-split rate columns of a bill item.
    static int itemTypeOfRateColumn(const QString &columnName);
    static bool isOfRateColumnType(int itemType, int columnType);
    void removeRateColumnItems(int columnType, const IVYNRecordPtr &row, QSet<int> &visited);
    bool clearRateColumn(const VYNResourceRateRequest &request);
    bool addResourceRate(const VYNResourceRateRequest &request, int itemType);
    bool editResourceRate(const VYNResourceRateRequest &request, int itemType);
    bool replaceResourceRate(const VYNResourceRateRequest &request, int itemType);
    void removeResourceItems(const IVYNRecordPtr &item, const int &itemType);
    void removeIfOfType(const IVYNRecordPtr &item, const int &itemType);

    // values
    bool isResourceTotalName(const QString &name) const;
    QVariant resolvedNumber(const IVYNRecordPtr &record, const QString &field);
    QVariant rateEditValue(const IVYNRecordPtr &record);
    void formatNumberForDisplay(const IVYNFieldPtr &field, QVariant &value, const VYNValueOption &option);
    QString itemFromName(int itemFrom);
    QVariant tradeCodeValue(const IVYNRecordPtr &record);
    QVariant resourceColumnValue(const IVYNRecordPtr &unitRate, const QString &column, const VYNValueOption &option);
    QVariant resourceColumnDefault(const QString &column) const;
    void formatResourceColumnValue(const IVYNRecordPtr &unitRate, const QString &column, QVariant &value,
                                   const VYNValueOption &option);
    void writeResourceField(const IVYNRecordPtr &child, const QString &field, const QVariant &value);
    bool isSignificantResourceValue(const QString &column, const QVariant &value, const IVYNRecordPtr &child);
    bool hasQtyDetails(const IVYNRecordPtr &item);
    bool isRateTextDifferent(const IVYNRecordPtr &item, const QString &text);
    static QString formatNumberText(double value, const VYNValueOption &option, int decimals);
    QString resourceColumnText(const IVYNRecordPtr &record, const QString &column, const VYNValueOption &option);
    QString resourceAmountText(const IVYNRecordPtr &record, const QString &column, const VYNValueOption &option,
                               bool adjust);
    double resourceMarkupSum(const IVYNRecordPtr &record, int type, int &count, QSet<int> &visited);
    double resourceAmountSum(const IVYNRecordPtr &record, int type, int &count, const QString &amountField,
                             QSet<int> &visited);
    // `childSum` over the rows under what the item resolves to, each build-up once per walk so that
    // rings end, times the item's factor for a unit rate (type 1); `count` adds up the children's counts.
    double sumOverBuildUp(const IVYNRecordPtr &record, int ownType, int &count, QSet<int> &visited,
                          const std::function<double(const IVYNRecordPtr &, int &)> &childSum);
    IVYNRecordPtr passThroughResource(const IVYNRecordPtr &billItem, int type);
    bool hasNestedResourceOfType(const IVYNRecordPtr &node, int type, QSet<int> &visited);
    IVYNRecordPtr singleResourceChildOfType(const IVYNRecordPtr &node, int type);
    bool isPassThroughItem(const IVYNRecordPtr &item);
    bool numericValueEquals(const IVYNRecordPtr &record, const QString &field, double expected);
    bool takesBaseItemValue(const IVYNRecordPtr &record, const QString &field);
    QStringList comparedFields(const IVYNRecordPtr &first, const IVYNRecordPtr &second);
    bool isPlainCode(const QString &text, bool withPlus);
    IVYNRecordPtr singleBaseItemOfTypes(const IVYNRecordPtr &billItem, int type, int compositeType);
    bool hasSeveralTopItems(const IVYNRecordPtr &billItem);
    bool hasPriceItemBuildUp(const IVYNRecordPtr &item, IVYNRecordList &rows);
    double priceItemMarkup(const IVYNRecordPtr &item, const IVYNRecordList &rows);
    int elementKindOfItemType(int itemType) const;
    IVYNRecordList libraryRateRows(bool sorted, const IVYNRecordPtr &pricingElement,
                                   std::initializer_list<int> leftOut);

    // own fields
    bool isOwnFieldOfUnitRate(const IVYNRecordPtr &item, const QString &field);
    bool isOwnFieldOfBaseResource(const IVYNRecordPtr &item, const QString &field, int itemType);
    bool isOwnFieldOfComposite(const IVYNRecordPtr &item, const QString &field);
    bool isOwnFieldOfPlainResource(const IVYNRecordPtr &item, const QString &field);
    static bool isDerivedResourceField(const QString &field);
    static bool isStructuralField(const QString &field);
    int ownOrigin(const IVYNRecordPtr &item);

    // typed text
    bool setQuantityText(const IVYNFieldPtr &field, const QString &text);
    bool setQuantityFactorText(const IVYNFieldPtr &field, const QString &text);
    bool setProfitText(const IVYNFieldPtr &field, const QString &text);
    bool setRateText(const IVYNFieldPtr &field, const QString &text);
    bool setAdjustAmountText(const IVYNFieldPtr &field, const QString &text);
    // The number into the field and the typed text into its expression column; both null without a number.
    void writeNumberText(const IVYNFieldPtr &field, const QString &exprField, const QString &text,
                         const QString &numberText);
    void writeRateNumber(const IVYNFieldPtr &field, const QString &text, const QString &numberText);
    QString rateNumberText(const IVYNFieldPtr &field, const QString &text, double value);
    bool setTradeCodeText(const IVYNFieldPtr &field, const QString &text);
    int findTradeCodeId(const QString &text);
    bool setCode(const IVYNRecordPtr &line, const QString &code, IVYNRecordPtr &replacingLine,
                 const IVYNRecordPtr &resource);
    void copyEnteredValues(const IVYNRecordPtr &from, const IVYNRecordPtr &to);
    void copyFieldThroughText(const IVYNRecordPtr &source, const IVYNRecordPtr &target, const QString &field);

    // stamps
    bool stampModifyTime(const IVYNRecordPtr &item, const QString &time);
    void collectItemsToStamp(const IVYNRecordPtr &item, IVYNRecordList &result, QSet<int> &path);

    std::array<VYNDBEventHandler *, 3> eventHandlers{{nullptr, nullptr, nullptr}};
    IVYNRecordList pendingBillItems;
    // The IDs of pendingBillItems, so that noting a bill item stays cheap in large batches.
    QSet<int> pendingBillItemIds;
    int billItemUpdateDepth = 0;
    int suspendUpdatesDepth = 0;
    int markupPropagationDepth = 0;
    QHash<int, int> relationCache;
    IVYNTable *relationTable = nullptr;
    IVYNTable *pricingItemTable = nullptr;
    QHash<int, QHash<int, IVYNRecordPtr>> priceItemCache;
    QHash<QString, int> virtualFieldItemTypes;
    bool batchDeleteActive = false;
    // Nesting of batch deletions; only the outermost end deletes.
    int batchDeleteDepth = 0;
    IVYNRecordList queuedDeletions;
    QSet<int> batchDeletedIds;
    int projectKind = 0;
    // Items whose rate change is being passed on; a reference cycle ends at them.
    QSet<int> propagating;
    // (record id, field) pairs whose calculation is running.
    QSet<QPair<int, QString>> calculating;
};
