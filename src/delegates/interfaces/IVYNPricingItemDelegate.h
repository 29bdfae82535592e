#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNField.h"
#include "IVYNProjectDelegate.h"
#include "VYNValueOption.h"
#include "floatformating.h"
#include "pricingitem.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>

class QFont;
class IVYNProjectDelegates;
struct VYNOthersResourceRequest;

// The pricing items of a project ("PricingItem"): the rate build-ups of bill
// items, their resource lines and links, history items, quantity and rate
// detail rows and the references to rate libraries. Records may be empty and
// mean no record. Delegate id 4.
class VYNBUSINESSDELEGATES_EXPORT IVYNPricingItemDelegate : public virtual IVYNProjectDelegate
{
public:
    // The value typed into, or taken from a tender cell for, a rate column of a bill item.
    struct VYNRateInput;
    // A rate entered for one resource type on a bill item.
    struct VYNResourceRateRequest;

    IVYNPricingItemDelegate() = default;
    IVYNPricingItemDelegate(const IVYNPricingItemDelegate &) = default;
    IVYNPricingItemDelegate &operator=(const IVYNPricingItemDelegate &) = default;

    virtual IVYNRecordPtr createFromBasePricingItem(IVYNRecordPtr baseItem) = 0;
    virtual IVYNRecordPtr createPricingItem(int itemType, int pricingElementId, int index, IVYNRecordPtr parent,
                                            IVYNRecordPtr referencedItem, QString code, bool generateCode) = 0;
    virtual IVYNRecordPtr addRecordAsOthersResource(const VYNOthersResourceRequest &request) = 0;
    virtual IVYNRecordPtr createItemForBillItem(int itemType, IVYNRecordPtr billItem, IVYNRecordPtr parent,
                                                int pricingElementId, int index, QString code,
                                                bool generateCode) = 0;
    virtual bool invalidateDependentValues(floatformating::VYNItemType type, const IVYNRecordPtr &item) = 0;
    virtual bool resetCalculatedValues(const QList<floatformating::VYNItemType> &types) = 0;
    virtual IVYNRecordPtr createTopItem(int billItemId) = 0;
    virtual bool canModifyItem(IVYNRecordPtr item) = 0;
    virtual IVYNRecordPtr pricingListOfBillItemId(int billItemId) = 0;
    virtual IVYNRecordPtr insertReferenceItem(IVYNRecordPtr parent, IVYNRecordPtr referencedItem, int index,
                                              int itemType) = 0;
    // -1 when the type may not go next to the target.
    virtual int siblingInsertRow(IVYNRecordPtr target, int itemType) = 0;
    virtual IVYNRecordPtr insertParentFor(IVYNRecordPtr target, IVYNRecordList path, int itemType) = 0;
    virtual IVYNRecordPtr insertNewItem(int itemType, int index, int pricingElementId, int parentId) = 0;
    virtual IVYNRecordPtr dividerOf(IVYNRecordPtr item) = 0;
    virtual IVYNRecordPtr dividerOfElement(const int &pricingElementId) = 0;
    virtual IVYNRecordList childItems(IVYNRecordPtr item, const bool &recursive) = 0;
    virtual bool applyLibraryItemToBillItem(IVYNRecordPtr billItem, const QString &code,
                                            IVYNRecordPtr libraryItem) = 0;
    // Removes the item, or collects it while deletions are collected.
    virtual void deleteItem(IVYNRecordPtr item) = 0;
    virtual void deleteItemById(int id) = 0;
    virtual int deleteItemsNotInUse(IVYNRecordList items, IVYNRecordList &deletedItems) = 0;
    virtual void deleteItems(const IVYNRecordList &items) = 0;
    virtual int clearLibraryValues(const IVYNRecordList &items) = 0;
    virtual void deleteItemsEx(const IVYNRecordList &items, bool dissolveHeadings) = 0;
    virtual void deleteItemWithReferences(IVYNRecordPtr item) = 0;
    virtual void deleteItemsOfBaseItem(IVYNRecordPtr baseItem) = 0;
    virtual IVYNRecordPtr findItemByCode(const QString &code, bool libraryOnly) = 0;
    virtual IVYNRecordPtr findItemById(int id) = 0;
    virtual int itemTypeById(int id) = 0;
    // -1 for no record.
    virtual int itemTypeOf(IVYNRecordPtr item) = 0;
    virtual bool isOwnField(IVYNRecordPtr item, const QString &field) = 0;
    virtual void normalizeItemFields(IVYNRecordPtr item) = 0;
    virtual bool isFieldApplicable(IVYNRecordPtr item, const QString &field) = 0;
    virtual bool isValidFieldText(IVYNRecordPtr item, const QString &field, const QString &text) = 0;
    virtual bool isFieldTextLengthValid(IVYNRecordPtr item, const QString &field, const QString &text) = 0;
    virtual bool isCompatibleItemType(IVYNRecordPtr candidate, IVYNRecordPtr target) = 0;
    virtual QVariant displayValue(IVYNRecordPtr item, const QString &field, const QString &columnName) = 0;
    virtual double numericValue(IVYNRecordPtr item, const QString &field) = 0;
    virtual double resourceAmountValue(IVYNRecordPtr item, const QString &columnName, bool adjust) = 0;
    virtual QVariant fieldValue(IVYNRecordPtr item, const QString &field, const VYNValueOption &option,
                                const QString &columnName) = 0;
    virtual QVariant rawValue(IVYNRecordPtr item, const QString &field, const QString &columnName) = 0;
    virtual QVariant editValueWithRateExpr(IVYNRecordPtr item, const QString &field) = 0;
    virtual QVariant editValue(IVYNRecordPtr item, const QString &field, const QString &columnName) = 0;
    virtual QVariant historyItemValue(IVYNRecordPtr item, const QString &field) = 0;
    virtual bool setFieldText(std::shared_ptr<IVYNField> field, const QString &text) = 0;
    virtual bool setRecordFieldText(std::shared_ptr<IVYNRecord> row, const QString &field, const QString &text) = 0;
    virtual bool billItemHasResourceItems(IVYNRecordPtr billItem, const int &resourceKind) = 0;
    virtual IVYNRecordPtr otherTopItemWithSameReference(IVYNRecordPtr item) = 0;
    virtual IVYNRecordPtr billItemOf(IVYNRecordPtr item) = 0;
    virtual IVYNRecordList pricingItemsOfBaseItem(IVYNRecordPtr baseItem) = 0;
    virtual IVYNRecordPtr appendItemWithSameReference(IVYNRecordPtr item) = 0;
    virtual IVYNRecordList allCodedResources() = 0;
    virtual IVYNRecordList codedResourcesOfType(int itemType) = 0;
    virtual IVYNRecordList sortedCodedResourceList(bool withUnitRates) = 0;
    virtual IVYNRecordList codedResourceList(bool withUnitRates, bool sortByCode) = 0;
    virtual IVYNRecordList ownResources() = 0;
    virtual IVYNRecordList ownResourcesMissingFromLibrary(IVYNProjectDelegates *library) = 0;
    virtual IVYNRecordList allCodedRows() = 0;
    virtual bool setBillItemResourceRate(VYNResourceRateRequest &request) = 0;
    virtual void clearBillItemPricing(IVYNRecordPtr billItem, bool removeTop, bool resetRate,
                                      bool suspendUpdates) = 0;
    virtual void deleteBillItemPricing(IVYNRecordPtr billItem) = 0;
    virtual void removeBillItemResources(IVYNRecordPtr billItem, const int &resourceType) = 0;
    // The copies are false when a row of the copy could not be made; what was made stays for the
    // caller's transaction to keep or take back.
    virtual bool copyBillItemPricing(IVYNRecordPtr source, IVYNRecordPtr target) = 0;
    virtual bool copyBillItemResources(IVYNRecordPtr source, IVYNRecordPtr target, const int &resourceType) = 0;
    virtual bool copyPricingItemInto(IVYNRecordPtr item, IVYNRecordPtr targetParent) = 0;
    // 0, 1 or 2; target receives the row the rate is written into.
    virtual int resourceRateEditMode(IVYNRecordPtr billItem, int resourceType, IVYNRecordPtr &target) = 0;
    virtual void movePricingItem(IVYNRecordPtr item, IVYNRecordPtr newParent, int position) = 0;
    virtual void movePricingItemInto(IVYNRecordPtr item, IVYNRecordPtr newParent, int position) = 0;
    virtual IVYNRecordPtr enclosingItemInBillItem(IVYNRecordPtr billItem, IVYNRecordPtr item) = 0;
    virtual bool collectItemsOfType(IVYNRecordPtr item, int itemType, IVYNRecordList &items) = 0;
    virtual IVYNRecordPtr linkedTenderCell(IVYNRecordPtr item) = 0;
    virtual QString itemTypeName(int itemType, IVYNRecordPtr item) = 0;
    virtual IVYNRecordPtr findPricingItemByItemId(int itemId) = 0;
    virtual QList<QPair<int, int>> referenceLinksOfBillItem(int billItemId) = 0;
    virtual void convertToLibraryResource(IVYNRecordPtr item, bool &codeChanged, const bool &includeLinked) = 0;
    virtual int itemFromOf(IVYNRecordPtr item) = 0;
    virtual IVYNRecordPtr resolvedPricingItem(IVYNRecordPtr item) = 0;
    virtual bool isResourceCodeUsed(const QString &code, bool libraryOnly) = 0;
    virtual IVYNRecordList resourceItemsOfBillItem(IVYNRecordPtr billItem, const int &itemType) = 0;
    virtual IVYNRecordList topPricingItemsOfBillItem(IVYNRecordPtr billItem) = 0;
    virtual IVYNRecordList allPricingItemsOfBillItem(IVYNRecordPtr billItem) = 0;
    virtual IVYNRecordPtr parentPricingItem(IVYNRecordPtr item) = 0;
    virtual bool addResourceItem(int itemType, IVYNRecordPtr billItem, IVYNRecordPtr parent, IVYNRecordPtr source,
                                 bool useParentDirectly, int position) = 0;
    virtual bool isSameResource(IVYNRecordPtr first, IVYNRecordPtr second, const int &level) = 0;
    virtual QString uniqueResourceCode(const QString &code) = 0;
    virtual void copyValues(IVYNRecordPtr source, IVYNRecordPtr target) = 0;
    virtual void copyQtyDetails(IVYNRecordPtr source, IVYNRecordPtr target) = 0;
    virtual void copyRateDetails(IVYNRecordPtr source, IVYNRecordPtr target) = 0;
    virtual IVYNRecordPtr createHistoryItem(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject) = 0;
    virtual IVYNRecordList buildUpLines(IVYNRecordPtr item) = 0;
    virtual IVYNRecordPtr sourceRecord(IVYNRecordPtr item) = 0;
    virtual QString sourceCode(IVYNRecordPtr item) = 0;
    virtual IVYNRecordPtr insertFromSource(IVYNRecordPtr source, IVYNRecordPtr parent, int position) = 0;
    virtual void recordOrigin(IVYNRecordPtr item, IVYNRecordPtr origin, IVYNProjectDelegates *originProject,
                              IVYNProjectDelegates *thisProject) = 0;
    virtual bool sourceCodeInUse(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject) = 0;
    virtual bool collectConflictingCodes(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject,
                                         QStringList &codes) = 0;
    virtual IVYNRecordPtr obtainPricingListOfBillItem(IVYNRecordPtr billItem) = 0;
    virtual bool refreshHistoryItem(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject,
                                    int externalProjectId) = 0;
    virtual void removeHistoryOfItem(int externalProjectId, int itemId) = 0;
    virtual void dropExternalProject(QString guid) = 0;
    virtual bool sameFieldValue(IVYNRecordPtr first, const QString &firstField, IVYNRecordPtr second,
                                const QString &secondField) = 0;
    virtual void clearOwnRate(IVYNRecordPtr item) = 0;
    virtual void removeQtyDetails(IVYNRecordPtr item) = 0;
    virtual void removeRateDetails(IVYNRecordPtr item) = 0;
    virtual void replaceQtyDetails(IVYNRecordPtr source, IVYNRecordPtr target) = 0;
    virtual bool isResourceItem(IVYNRecordPtr item) = 0;
    virtual IVYNRecordList pricingListsUsing(IVYNRecordPtr item) = 0;
    virtual IVYNRecordList usersOfSource(IVYNRecordPtr item, bool firstLevel) = 0;
    virtual IVYNRecordList referencingItems(IVYNRecordPtr item, bool inTableOrder) = 0;
    virtual IVYNRecordPtr referencedItem(IVYNRecordPtr item) = 0;
    virtual bool hasLibraryReference(IVYNRecordPtr item) = 0;
    virtual QString excelCellReferenceText(const VYNResourceRateRequest &request) = 0;
    virtual int historyItemType(IVYNRecordPtr record) = 0;
    virtual IVYNRecordPtr libraryHistoryItem(IVYNRecordPtr historyItem) = 0;
    virtual IVYNRecordPtr mainHistoryItem(IVYNRecordPtr historyItem) = 0;
    virtual IVYNRecordPtr findHistoryItem(const QString &projectGuid, IVYNRecordPtr item) = 0;
    virtual bool hasRateLibraryItem(const QString &scheduleProjectGuid, IVYNRecordPtr scheduleItem) = 0;
    virtual IVYNRecordPtr rateLibraryItemByProjectId(const int &externalProjectId, IVYNRecordPtr scheduleItem) = 0;
    virtual IVYNRecordPtr rateLibraryItem(const QString &scheduleProjectGuid, IVYNRecordPtr scheduleItem) = 0;
    virtual bool addReferenceMapRow(const QString &text, IVYNProjectDelegate *scheduleProject,
                                    IVYNRecordPtr scheduleItem, IVYNRecordPtr libraryRecord) = 0;
    virtual IVYNRecordList itemsFromRateLibrary(IVYNProjectDelegates *library) = 0;
    virtual QList<int> sorPricingItemIds(const QString &projectGuid, IVYNProjectDelegate *askingProject) = 0;
    virtual IVYNRecordPtr addBaseItemLine(IVYNRecordPtr parent, IVYNRecordPtr baseItem) = 0;
    virtual bool isBuildUpLine(IVYNRecordPtr record) = 0;
    virtual bool isLocalRateItem(IVYNRecordPtr record) = 0;
    virtual QString formulaOperatorPattern(bool withPlus) = 0;
    virtual bool isValidCode(const QString &text) = 0;
    virtual bool isValidSorCode(const QString &text) = 0;
    virtual IVYNRecordPtr basePricingItemOf(IVYNRecordPtr record) = 0;
    virtual bool enterCode(IVYNRecordPtr line, const QString &code, IVYNRecordPtr &replacingLine,
                           IVYNRecordPtr resource) = 0;
    virtual bool changeLineCode(IVYNRecordPtr line, IVYNRecordPtr resource, const QString &code) = 0;
    virtual bool linkToBaseItem(IVYNRecordPtr line, IVYNRecordPtr baseItem) = 0;
    virtual bool changeLineType(IVYNRecordPtr line, int itemType) = 0;
    virtual bool changeReferencedItemType(IVYNRecordPtr line, int itemType) = 0;
    virtual bool isDividerType(int itemType) = 0;
    virtual bool isDivider(IVYNRecordPtr record) = 0;
    virtual bool isDefaultCategoryDivider(IVYNRecordPtr record) = 0;
    virtual QString descriptionOf(IVYNRecordPtr record) = 0;
    virtual void setDescriptionOf(IVYNRecordPtr record, const QString &text) = 0;
    virtual QStringList resourceCodesOfBillItem(IVYNRecordPtr billItem, bool &refersToBillItemItem) = 0;
    virtual QStringList resourceCodesOfBillItem(IVYNRecordPtr billItem) = 0;
    virtual bool hasOwnItemLine(IVYNRecordPtr billItem) = 0;
    virtual bool keepOnlyResourceCode(IVYNRecordPtr billItem, const QString &code) = 0;
    virtual QString unitRateTradeCode(IVYNRecordPtr billItem) = 0;
    virtual bool removeResourceLinesByCode(IVYNRecordPtr billItem, QStringList codes) = 0;
    virtual IVYNRecordPtr pricingElementOf(IVYNRecordPtr record) = 0;
    // -1 for a name outside the resource columns.
    virtual int itemTypeOfResourceColumn(const QString &columnName) = 0;
    virtual void setResourceColumnValue(IVYNRecordPtr unitRate, const QString &columnName, const QString &text) = 0;
    virtual bool isPriceItem(IVYNRecordPtr record) = 0;
    virtual bool isResourceDetailColumn(const QString &columnName) = 0;
    virtual bool hasBuildUpChildren(IVYNRecordPtr record) = 0;
    virtual IVYNRecordPtr addPriceItem(IVYNRecordPtr parent, int itemType) = 0;
    virtual bool isPriceItemLine(IVYNRecordPtr record) = 0;
    virtual int unitRateBuildUpState(IVYNRecordPtr record) = 0;
    virtual int compositeBuildUpState(IVYNRecordPtr record) = 0;
    virtual bool sameFieldValues(IVYNRecordPtr first, IVYNRecordPtr second, const QStringList &fields) = 0;
    virtual bool sameResource(IVYNRecordPtr first, IVYNRecordPtr second) = 0;
    virtual bool sameResourceExcept(IVYNRecordPtr first, IVYNRecordPtr second, const QStringList &leftOut) = 0;
    virtual bool sameCodeAndDescription(IVYNRecordPtr first, IVYNRecordPtr second) = 0;
    virtual QString resourceColumnField(const QString &columnName) = 0;
    virtual QString columnField(const QString &columnName) = 0;
    virtual bool isResourceColumn(const QString &name) = 0;
    virtual IVYNRecordPtr resourceLineOf(IVYNRecordPtr unitRate, const QString &column) = 0;
    virtual IVYNRecordPtr createResourceLine(IVYNRecordPtr unitRate, const QString &column) = 0;
    virtual void removeAllResourceItems(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr pricingItemOfBillItem(const IVYNRecordPtr &billItem) = 0;
    virtual bool isNeutralLine(const IVYNRecordPtr &line) = 0;
    virtual bool moveItemNextTo(IVYNRecordPtr item, IVYNRecordPtr target, bool after) = 0;
    // Inserts the copy after the row at index (-1 appends).
    virtual IVYNRecordPtr copyItemToElement(const IVYNRecordPtr &source, const IVYNRecordPtr &pricingElement,
                                            const IVYNRecordPtr &parent, int index) = 0;
    virtual int beginSuspendUpdates() = 0;
    virtual int endSuspendUpdates() = 0;
    virtual bool isUpdateSuspended() = 0;
    virtual bool billItemUsesLibraryItems(IVYNRecordPtr billItem, const int &resourceType) = 0;
    virtual bool hasPriceItemUnitRate(IVYNRecordPtr billItem) = 0;
    virtual IVYNRecordList ownChildItems(IVYNRecordPtr parent, bool directOnly, bool sorted) = 0;
    virtual IVYNRecordPtr topItemBelowDivider(IVYNRecordPtr item) = 0;
    virtual IVYNRecordPtr linkedLibraryItemOf(IVYNRecordPtr billItem) = 0;
    virtual QStringList codeListEntries(const IVYNRecordList &records, const QFont &font, bool withDescription,
                                        QMap<QString, std::shared_ptr<IVYNRecord>> &entryRecords,
                                        const IVYNRecordPtr &current, QString &currentEntry) = 0;
    virtual IVYNRecordPtr librarySourceOf(IVYNRecordPtr billItem) = 0;
    virtual QSet<QString> codesUsingItem(const IVYNRecordPtr &item) = 0;
    virtual QSet<QString> codesUsingItemOfType(const IVYNRecordPtr &item, int itemType) = 0;
    virtual QStringList customTradeCodes(const QString &tableName) = 0;
    virtual bool takeLastRateNegative() = 0;
    // 0, 1 or 2.
    virtual int linkKind(IVYNRecordPtr item) = 0;
    virtual void importBillItemPricing(IVYNProjectDelegates *source, const IVYNRecordPtr &sourceBillItem,
                                       const IVYNRecordPtr &targetBillItem, bool withType12) = 0;
    virtual bool canTakeItemType(const int &from, const int &to, bool &converts) = 0;
    virtual bool isResourceToUnitRate(const int &from, const int &to) = 0;
    virtual bool isMaterialToCompositeMaterial(const int &from, const int &to) = 0;
    virtual bool isLabourToCompositeLabour(const int &from, const int &to) = 0;
    virtual IVYNRecordPtr defaultPricingElementOf(int itemType) = 0;
    virtual bool hasLibraryRateItems() = 0;
    virtual IVYNRecordList libraryRateItems(bool sorted, IVYNRecordPtr pricingElement) = 0;
    virtual IVYNRecordList libraryUnitRates(bool sorted, IVYNRecordPtr pricingElement) = 0;
    virtual IVYNRecordList libraryCompositeMaterials(bool sorted, IVYNRecordPtr pricingElement) = 0;
    virtual IVYNRecordList libraryCompositeLabours(bool sorted, IVYNRecordPtr pricingElement) = 0;
    virtual IVYNRecordList libraryRateItemsOfType(bool sorted, int itemType) = 0;
    virtual IVYNRecordList itemsOfElement(IVYNRecordPtr pricingElement, bool flag) = 0;
    virtual bool hasBareUnitRate(IVYNRecordPtr billItem) = 0;
    virtual bool isAllInRateEditable(IVYNRecordPtr billItem) = 0;
    virtual double compositeMarkupOfBillItem(IVYNRecordPtr billItem) = 0;
    virtual void beginBatchDelete() = 0;
    virtual bool endBatchDelete() = 0;
    virtual void beginRateRefreshBatch() = 0;
    virtual void endRateRefreshBatch() = 0;
    virtual bool isCollectingDeletes() = 0;
    // An empty time text means now.
    virtual bool stampModifiedItems(IVYNRecordList items, const QString &time) = 0;
    virtual bool stampModified(IVYNRecordPtr item, const QString &time) = 0;
    virtual bool stampCreatedItems(IVYNRecordList items, const QString &time, int sourceType,
                                   const QString &sourceDescription) = 0;
    virtual bool stampCreated(IVYNRecordPtr item, const QString &time, int sourceType,
                              const QString &sourceDescription) = 0;
    virtual IVYNRecordList itemsToStampForChange(IVYNRecordPtr item, const QString &field) = 0;
    virtual IVYNRecordList itemsToStamp(IVYNRecordPtr item) = 0;
    virtual bool changeBelongsToSource(IVYNRecordPtr item, const QString &field) = 0;
    virtual QString pricingSourceText(IVYNRecordPtr item, const QString &field) = 0;
    virtual bool isPricingSourceField(const QString &field) = 0;
    virtual QString userDisplayName(const QString &email) = 0;
    virtual int headingLevel(IVYNRecordPtr item) = 0;
    virtual bool isHeadingItem(IVYNRecordPtr item) = 0;
    virtual bool isDefaultFieldValue(const QString &field, const double &value) = 0;
};

struct IVYNPricingItemDelegate::VYNRateInput
{
    QString columnName;
    // An empty text clears the column.
    QString text = QStringLiteral("");
    // Receives the evaluated value.
    double value = 0.0;
    // The "XLSTenderCellDetail" row the value comes from.
    IVYNRecordPtr tenderCell;
    // 1: the value comes from tenderCell; anything else: a typed value.
    int itemFrom = 0;
    // With itemFrom 1: 1 replaces the resource's items, 2 adds a further one.
    int linkMode = 1;
    // Set by the bill item delegate; the pricing item delegate does not read it.
    bool flag = true;
};

struct IVYNPricingItemDelegate::VYNResourceRateRequest
{
    IVYNRecordPtr billItem;
    // A pricingitem::VYNResourceType: material, labour, equipment, others or all-in.
    int resourceType = pricingitem::rtNone;
    // As resourceRateEditMode answers it.
    int editMode = 0;
    // The pricing item edited in mode 1.
    IVYNRecordPtr targetItem;
    VYNRateInput input;
};
