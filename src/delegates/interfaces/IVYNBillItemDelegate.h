#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNField.h"
#include "IVYNProjectDelegate.h"
#include "VYNFloatFormating.h"
#include "beexpandcolumn.h"
#include "floatformating.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <memory>

class QFont;
class IVYNTableView;
class VYNListCustomItem;
class VYNPDFPageData;
class VYNBillItemEmptyPriceData;
class VYNExpandColDetailData;
struct VYNItemUpdateRequest;
struct VYNJovLinkKey;
struct VYNExpandColDetailParams;

// The bill items of a project ("BillItem") and everything that hangs on them:
// item and rate types, cell values and edits, expand-column values, quantity
// sources, codes, breakdowns, subtotals and e-tender page rows. Records may be
// null everywhere and give the neutral answer; field names compare without
// regard to letter case. Delegate id 2.
class VYNBUSINESSDELEGATES_EXPORT IVYNBillItemDelegate : public virtual IVYNProjectDelegate
{
public:
    // How the copiers copy a value.
    enum VYNCopyMode : int { CopyClear = 0, CopyValue = 1, CopyValueAndExpression = 2 };

    // One cell of a bill item grid.
    struct VYNBillItemFieldData
    {
        IVYNRecordPtr record;
        IVYNFieldPtr field;
        QString fieldName;
        // The cell belongs to an expand column, whose value lives in a value row.
        bool isExpandColumn = false;
        IVYNRecordPtr expandColumn;
        // The "BEExpandColumnDetail" row holding this item's value for the column; may be null.
        IVYNRecordPtr expandColumnDetail;
        bool useThousandsSeparator = true;
    };

    // How a copy of a bill item copies quantity, rate and expand columns.
    struct VYNCopyItemOptions
    {
        VYNCopyMode quantityMode = CopyClear;
        VYNCopyMode rateMode = CopyValueAndExpression;
        // CopyClear: the expand-column copies do nothing.
        VYNCopyMode expandColumnMode = CopyValueAndExpression;
    };

    struct VYNCopyItemRequest
    {
        IVYNRecordPtr source;
        // May be null.
        IVYNRecordPtr parent;
        // Index in the "BillItem" table at which the copy is inserted.
        int position = -1;
        VYNCopyItemOptions options;
        int billElementID = -1;
    };

    // What the cost adjustment of the bill item frame fills and reads.
    struct VYNCostAdjustmentParams;

    IVYNBillItemDelegate() = default;
    IVYNBillItemDelegate(const IVYNBillItemDelegate &) = default;
    IVYNBillItemDelegate &operator=(const IVYNBillItemDelegate &) = default;

    virtual bool takeNegativeValueFlag() = 0;
    virtual IVYNRecordPtr insertBillItem(VYNListCustomItem &values, int parentId, int position) = 0;
    virtual IVYNRecordPtr createBillItem(int billElementId, int parentId, int itemType, int position) = 0;
    virtual IVYNRecordPtr createSummaryItem(int billElementId, int parentId, int itemType, int position) = 0;
    virtual bool removeSummaryItem(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordPtr masterItem(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList masterGroup(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordPtr findSummaryItemById(int id) = 0;
    virtual bool dissolveMasterGroup(const IVYNRecordPtr &record) = 0;
    virtual bool removeRecord(const IVYNRecordPtr &record) = 0;
    virtual bool deleteBillItemById(int id) = 0;
    virtual void deleteBillItems(const IVYNRecordList &records) = 0;
    virtual IVYNRecordPtr eTenderPageOf(const IVYNRecordPtr &record) = 0;
    virtual void clearElementItems(int billElementId) = 0;
    virtual IVYNRecordPtr billItemById(int id) = 0;
    virtual int itemTypeById(int id) = 0;
    virtual int itemType(const IVYNRecordPtr &record, bool storedOnly) = 0;
    virtual int itemTypeInTree(const IVYNRecordPtr &record, bool storedOnly) = 0;
    virtual IVYNRecordList sortInTreeOrder(const IVYNRecordList &records) = 0;
    virtual int storedItemType(const IVYNRecordPtr &record) = 0;
    virtual int rateType(const IVYNRecordPtr &record) = 0;
    virtual bool canEditField(const VYNBillItemFieldData &data) = 0;
    virtual void adjustFieldsToItemType(IVYNRecordPtr record) = 0;
    virtual bool isFieldApplicable(const VYNBillItemFieldData &data) = 0;
    virtual bool isValidFieldText(const QString &fieldName, const QString &text,
                                  const beexpandcolumn::VYNItemType &expandColumnKind) = 0;
    virtual int childItemKind(const IVYNRecordPtr &record) = 0;
    virtual bool hasPrintedBillItemBelow(const IVYNRecordPtr &record) = 0;
    virtual void moveBillItemsToElement(int fromBillElementId, int toBillElementId) = 0;
    virtual void moveBillItemSummariesToElement(int fromBillElementId, int toBillElementId) = 0;
    virtual void resetRatios(IVYNRecordPtr record) = 0;
    virtual double roundedQty(IVYNFieldPtr field) = 0;
    virtual double roundedQuantityValue(IVYNFieldPtr field) = 0;
    virtual double roundedRate(IVYNFieldPtr field) = 0;
    virtual double roundedRateValue(IVYNFieldPtr field) = 0;
    virtual double roundedAdjRatio(IVYNFieldPtr field) = 0;
    virtual double roundedAdjRate(IVYNFieldPtr field) = 0;
    virtual double roundedMarkupRatio(IVYNFieldPtr field) = 0;
    virtual double roundedMarkupRate(IVYNFieldPtr field) = 0;
    virtual double roundedContractRate(IVYNFieldPtr field) = 0;
    virtual double roundedAmount(IVYNFieldPtr field) = 0;
    virtual double roundedContractAmount(IVYNFieldPtr field) = 0;
    virtual double roundedNetAmount(IVYNFieldPtr field) = 0;
    virtual double roundedAdjAmount(IVYNFieldPtr field) = 0;
    virtual QVariant displayValue(const VYNBillItemFieldData &data) = 0;
    virtual double displayNumber(const VYNBillItemFieldData &data) = 0;
    virtual QVariant plainValue(const VYNBillItemFieldData &data) = 0;
    virtual double effectiveQty(const IVYNRecordPtr &record) = 0;
    virtual QVariant copyValueOfField(IVYNFieldPtr field) = 0;
    virtual bool setItemType(IVYNRecordPtr record, int itemType) = 0;
    virtual bool canSetItemType(IVYNRecordPtr record, int itemType, QString &message) = 0;
    virtual void setRateType(IVYNRecordPtr record, const int &rateType, const QString &notPricedText) = 0;
    virtual bool billHasExpandColumnOfKind(const IVYNRecordPtr &item, int kind) = 0;
    // Writes into an editable cell; an expand-column value row made on the way is stored back into the cell.
    virtual bool setCellValue(VYNBillItemFieldData &data, QString text) = 0;
    virtual bool setFieldValue(IVYNFieldPtr field, QString text) = 0;
    virtual IVYNRecordPtr ensureExpandDetail(VYNExpandColDetailParams &params) = 0;
    virtual IVYNRecordPtr obtainExpandValueRow(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn) = 0;
    virtual IVYNRecordPtr createExpandDetailOfKind(int kind, int billItemId, int expandColumnId) = 0;
    virtual IVYNRecordPtr expandColumnDetail(const IVYNRecordPtr &item, int expandColumnId) = 0;
    virtual IVYNRecordPtr expandColumnDetailOf(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn) = 0;
    virtual QString expandValueFieldName(int kind) = 0;
    virtual IVYNRecordList expandColumnDetails(const IVYNRecordPtr &item, int kind) = 0;
    virtual IVYNRecordList billExpandColumnDetails(const IVYNRecordPtr &item, int kind, bool flag) = 0;
    // An item's values over the expand columns of a kind on its bill; a column's formula stands for its detail.
    virtual double expandColumnsTotal(const IVYNRecordPtr &item, int kind) = 0;
    virtual void copyTextExpandColumnValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool copy) = 0;
    virtual void clearQuantity(const IVYNRecordPtr &record, int expandColumnId = -1) = 0;
    virtual void clearRate(const IVYNRecordPtr &record, int expandColumnId = -1) = 0;
    virtual void clearRateAndReferences(const IVYNRecordPtr &record) = 0;
    virtual void clearRateValue(const IVYNRecordPtr &record) = 0;
    virtual void clearRatesOfBill(const IVYNRecordPtr &record) = 0;
    virtual void clearVirtualColumnRates(const IVYNRecordPtr &record, bool recalculate, bool alsoRate) = 0;
    virtual void clearAdjustmentRatios(const IVYNRecordPtr &record) = 0;
    // Gives an item its place in an expand column that was just added; reset empties what the column takes over.
    virtual void moveValueIntoNewColumn(const IVYNRecordPtr &item, int expandColumnId, bool reset) = 0;
    virtual bool moveItem(const IVYNRecordPtr &record, const IVYNRecordPtr &target, bool after) = 0;
    virtual bool isTextLengthAllowed(const QString &fieldName, const QString &text, bool limitDescription) = 0;
    virtual int expandColumnKindById(int expandColumnId) = 0;
    virtual bool isBillItemRecord(const IVYNRecordPtr &record) = 0;
    virtual bool isChapterNoteWithSectionsById(int id) = 0;
    virtual bool isChapterNoteWithSections(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordPtr copyItem(const VYNCopyItemRequest &request) = 0;
    virtual int beginAmountBatch() = 0;
    virtual void endAmountBatch() = 0;
    virtual void addAmountItem(const IVYNRecordPtr &record) = 0;
    virtual void addAmountDependency(const IVYNRecordPtr &from, const IVYNRecordPtr &to) = 0;
    // The copies within the project are false when a part of the copy could not be written.
    virtual bool copyQuantity(const IVYNRecordPtr &source, const IVYNRecordPtr &target, VYNCopyMode mode) = 0;
    virtual bool copyAmountExpandColumnValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode) = 0;
    virtual void refreshAmountOnlyNetAmount(const IVYNRecordPtr &record) = 0;
    virtual bool isElementItemType(int itemType) = 0;
    virtual bool isElementRow(const IVYNRecordPtr &record) = 0;
    virtual bool hasElementRowChild(const IVYNRecordPtr &record) = 0;
    virtual bool isItemType105To107(const IVYNRecordPtr &record) = 0;
    virtual bool isFlagged(const IVYNRecordPtr &record) = 0;
    virtual bool isFlaggedById(int id) = 0;
    virtual bool isBillItem(const IVYNRecordPtr &record) = 0;
    virtual bool isUnderNormalRateBillItem(const IVYNRecordPtr &record) = 0;
    virtual bool isSplitItemType(int itemType) = 0;
    virtual bool isSplitItem(const IVYNRecordPtr &record) = 0;
    virtual bool containsSplitItem(const IVYNRecordList &records) = 0;
    virtual bool hasSplitItemOutsideParent(const IVYNRecordList &records) = 0;
    virtual bool isSplittableItemType(const int &itemType) = 0;
    virtual bool isSplittableRateType(const int &rateType) = 0;
    virtual bool canHoldSplitItems(const IVYNRecordPtr &record) = 0;
    virtual bool canBecomeSplitItem(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList splitItemsIn(const IVYNRecordList &records) = 0;
    // (applied, failed).
    virtual QPair<int, int> applyBreakdownFormulas(const IVYNRecordPtr &source, const IVYNRecordList &targets) = 0;
    virtual IVYNRecordPtr itemBreakdownOfType2(int billItemId) = 0;
    virtual bool isHeadingWithSplitChild(const IVYNRecordPtr &record) = 0;
    virtual bool isHeadingWithoutSplitChild(const IVYNRecordPtr &record) = 0;
    virtual bool isNoteItemWithSplitChild(const IVYNRecordPtr &record) = 0;
    virtual bool hasOnlySplitChild(const IVYNRecordPtr &record) = 0;
    virtual bool hasHeadingChild(const IVYNRecordPtr &record) = 0;
    virtual bool hasBillItemBelow(const IVYNRecordPtr &record, bool skipNoteItems) = 0;
    virtual bool hasSinglePlainPricingLine(const IVYNRecordPtr &record) = 0;
    virtual bool isUnderBillItem(const IVYNRecordPtr &record, bool recursive) = 0;
    virtual bool isSplitGroupCandidate(const IVYNRecordPtr &record) = 0;
    virtual bool sharesSplitApplyUnit(const IVYNRecordPtr &record) = 0;
    virtual bool recalcForFloatFormatingType(floatformating::VYNItemType type) = 0;
    virtual bool recalcItemForFloatFormating(floatformating::VYNItemType type, const IVYNRecordPtr &record) = 0;
    virtual bool recalcForFloatFormatingTypes(const QList<floatformating::VYNItemType> &types) = 0;
    virtual QVariant calculateFieldValue(IVYNFieldPtr field) = 0;
    virtual QString fieldNameOfHeaderType(int cellKind, bool valueCell, bool fullAmount) = 0;
    virtual QString fieldNameOfHeaderTypeWithAmount(int cellKind, bool valueCell) = 0;
    virtual QVariant amountExpandColumnTotal(std::shared_ptr<IVYNTableView> view, int expandColumnId) = 0;
    virtual QStringList elementCodes() = 0;
    virtual QString elementCodeDescription(const QString &code) = 0;
    virtual QStringList tradeCodes(int mode) = 0;
    virtual QString tradeDescriptionOf(int tradeCodeId) = 0;
    virtual QString tradeCodeDescription(const QString &code) = 0;
    virtual IVYNRecordList elementCodeRecords() = 0;
    virtual IVYNRecordList tradeCodeRecords() = 0;
    virtual IVYNRecordPtr findElementCode(const QString &code, int mode) = 0;
    virtual IVYNRecordPtr elementCodeOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr levelOneElementCodeOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr levelTwoElementCodeOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr levelThreeElementCodeOfItem(const IVYNRecordPtr &item) = 0;
    virtual int elementCodeTypeOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr findTradeCode(const QString &code, int mode) = 0;
    virtual IVYNRecordPtr tradeCodeOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr tradeCodeGroupOfItem(const IVYNRecordPtr &item) = 0;
    virtual void refreshETenderPageCells(const IVYNRecordPtr &item, int cellKind) = 0;
    virtual void recalcItemRate(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr levelOneElementOfItemId(int itemId) = 0;
    virtual IVYNRecordPtr levelOneElementOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr levelTwoElementOfItemId(int itemId) = 0;
    virtual IVYNRecordPtr levelTwoElementOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr levelThreeElementOfItemId(int itemId) = 0;
    virtual IVYNRecordPtr levelThreeElementOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr topItemBelowElementRow(const IVYNRecordPtr &item) = 0;
    virtual bool hasChildItems(int itemId) = 0;
    virtual void applyFactorToField(IVYNFieldPtr field, double factor, bool reset) = 0;
    virtual QString tradeCodeOf(int tradeCodeId) = 0;
    virtual QString tradeSortKeyOf(int tradeCodeId) = 0;
    virtual QString tradeUnitOf(const IVYNRecordPtr &item) = 0;
    virtual bool hasExpandColumns(const IVYNRecordPtr &item, int kind) = 0;
    virtual bool isSubconReferenced(const IVYNRecordPtr &item) = 0;
    virtual void ensureDescriptionLine(const IVYNRecordPtr &item, const IVYNRecordPtr &above,
                                       const IVYNRecordPtr &below) = 0;
    virtual VYNFloatFormating floatFormatingOfField(const VYNBillItemFieldData &data) = 0;
    virtual void setFloatFormatingOfField(const VYNBillItemFieldData &data, const VYNFloatFormating &formating) = 0;
    virtual double roundValue(int floatFormatingType, const IVYNRecordPtr &record, double value) = 0;
    virtual void carryExpandDetailsOnMove(const IVYNRecordPtr &item, int oldElementId) = 0;
    virtual void onSplitItemMoved(const IVYNRecordPtr &item, const int &oldParentType) = 0;
    virtual IVYNRecordPtr mergeBillItems(const IVYNRecordList &records) = 0;
    virtual bool hasResourceOfType(const IVYNRecordPtr &item, const int &resourceType) = 0;
    virtual bool canEditVirtualColumns(const IVYNRecordPtr &item) = 0;
    virtual QVariant resourceRateDisplayValue(const IVYNRecordPtr &item, const int &resourceType) = 0;
    virtual QVariant resourceRateValue(const IVYNRecordPtr &item, const int &resourceType) = 0;
    virtual QVariant virtualAmountValue(const IVYNRecordPtr &item, const int &resourceType) = 0;
    virtual bool setVirtualRateValue(const IVYNRecordPtr &item, const int &resourceType, const QVariant &value) = 0;
    virtual bool splitByPageLines(const IVYNRecordPtr &item) = 0;
    virtual bool xlsCellsOfRateColumn(const IVYNRecordPtr &item, const QString &columnName,
                                      IVYNRecordList &cells) = 0;
    virtual IVYNRecordPtr obtainPricingItemRelation(int billItemId) = 0;
    virtual IVYNRecordPtr pricingItemRelation(int billItemId) = 0;
    virtual void removePricingItemRelation(int billItemId) = 0;
    virtual QVariant externalQtyOfKind(const IVYNRecordPtr &record, int kind) = 0;
    virtual IVYNRecordList xlsCellsOfQty(const IVYNRecordPtr &item, const IVYNRecordPtr &expandDetail) = 0;
    virtual QStringList expandColumnDescriptions(const IVYNRecordPtr &item) = 0;
    virtual bool isQtyExpandDetail(const IVYNRecordPtr &detail) = 0;
    virtual IVYNRecordPtr pricingItemOf(int billItemId) = 0;
    virtual void moveTakeoffQtyDetails(IVYNRecordPtr sourceItem, IVYNRecordPtr sourceDetail, IVYNRecordPtr targetItem,
                                       IVYNRecordPtr targetDetail) = 0;
    virtual bool clearLinkedQty(const IVYNRecordPtr &item, const IVYNRecordPtr &expandDetail, int kind) = 0;
    virtual bool clearLinkedQtyById(int billItemId, int detailId, int kind) = 0;
    virtual void copyQtySources(IVYNRecordPtr sourceItem, IVYNRecordPtr sourceDetail, IVYNRecordPtr targetItem,
                                IVYNRecordPtr targetDetail, bool clearTarget) = 0;
    virtual void beginExpandColumnCache(const IVYNRecordPtr &element) = 0;
    virtual void endExpandColumnCache() = 0;
    virtual int pricingTypeOfRateColumn(const QString &fieldName) = 0;
    virtual bool isVirtualRateColumn(const QString &name) = 0;
    virtual bool isVirtualAmountColumn(const QString &name) = 0;
    virtual bool isVirtualColumn(const QString &name) = 0;
    virtual void updateItemFrom(VYNItemUpdateRequest &request) = 0;
    virtual bool clearAllPricing() = 0;
    virtual void releaseJovBillItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordList qtySourceRecords(const IVYNRecordPtr &record, int kind) = 0;
    virtual QString itemTypeName(const IVYNRecordPtr &record, const int &itemType) = 0;
    virtual int itemTypeFromName(const QString &text) = 0;
    virtual IVYNRecordPtr specialColumnOfKind6() = 0;
    virtual IVYNRecordPtr rootKind6ValueRow(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr specialColumnOfKind7() = 0;
    virtual IVYNRecordPtr rootKind7ValueRow(const IVYNRecordPtr &item) = 0;
    virtual bool hasRateBuildUp(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr firstChildOf(int itemId) = 0;
    virtual QString subcontractProjectsText(const IVYNRecordPtr &item) = 0;
    virtual void updateSubcontractRateColumn(const IVYNRecordPtr &item, const IVYNRecordPtr &topSCProject) = 0;
    virtual void onSubcontractItemDeleted(const IVYNRecordPtr &scItem) = 0;
    // Resets the values of the item's details in its bill's columns of a kind (BEExpandColumnDetail only).
    virtual void clearDetailValuesOfKind(const IVYNRecordPtr &item, int kind) = 0;
    virtual IVYNRecordList summaryChildrenOfElement(const IVYNRecordPtr &element) = 0;
    virtual void copyFieldValue(IVYNFieldPtr field, const IVYNRecordPtr &record, const QString &fieldName) = 0;
    virtual QString itemCodeText(const IVYNRecordPtr &record) = 0;
    virtual bool isCodeInUse(const QString &code) = 0;
    virtual IVYNRecordPtr findBillItemByCode(const QString &code) = 0;
    virtual void collectItemsUnder(const IVYNRecordPtr &record, IVYNRecordList &items) = 0;
    virtual IVYNRecordList allDescendants(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList childItems(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList headingAncestors(int billItemId) = 0;
    virtual IVYNRecordPtr parentItem(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList ancestors(const IVYNRecordPtr &record) = 0;
    virtual int headingLevel(const IVYNRecordPtr &record) = 0;
    virtual void createPCSupplyRateBreakdown(int billItemId, const QString &title) = 0;
    virtual IVYNRecordPtr addBreakdownLine(int billItemId, int lineKind, const QString &item,
                                           const QString &description, const QString &unit, int position) = 0;
    virtual void removeBreakdownLines(const IVYNRecordList &lines) = 0;
    virtual void hideBreakdownColumn(int billItemId, const QString &columnName) = 0;
    virtual void unhideBreakdownColumns(int billItemId) = 0;
    // (column name, share of the width), -1 for a hidden column.
    virtual QList<QPair<QString, double>> breakdownColumnWidths(int billItemId) = 0;
    virtual IVYNRecordList breakdownLines(int billItemId, bool flag) = 0;
    virtual QString breakdownTotalText(int billItemId) = 0;
    virtual QString breakdownPlainText(int billItemId) = 0;
    virtual QString breakdownToolTipHtml(int billItemId, QFont *font, bool highlight) = 0;
    virtual void syncBreakdownToDescription(int billItemId) = 0;
    virtual void applyBreakdownUnitToSiblings(int splitItemId) = 0;
    virtual void applyBreakdownUnit(const IVYNRecordPtr &splitItem, const IVYNRecordPtr &item, bool recalculate) = 0;
    virtual void applyBreakdownUnitFromSibling(const IVYNRecordPtr &item) = 0;
    virtual void onSplitParentTypeChanged(const IVYNRecordPtr &record, int *oldItemType, int *newItemType) = 0;
    virtual int setBreakdownFieldText(IVYNFieldPtr field, const QVariant &value,
                                      const QMap<QString, QString> &letterToName, const QMap<int, int> &rowToId) = 0;
    virtual QVariant breakdownEditText(IVYNFieldPtr field, const QMap<QString, QString> &nameToLetter,
                                       const QMap<int, int> &idToRow) = 0;
    virtual QVariant breakdownDisplayValue(IVYNFieldPtr field, bool *raw, bool group) = 0;
    // False when a breakdown row could not be added; allValues also copies the rates and percentages of
    // lines other than the header.
    virtual bool appendSplitBreakdownRows(const IVYNRecordList &rows, const IVYNRecordPtr &target, bool allValues,
                                          bool withRateType) = 0;
    virtual bool copySplitBreakdown(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool allValues,
                                    bool withRateType) = 0;
    virtual QVariant expandCellValue(const VYNBillItemFieldData &data, int valueType) = 0;
    // -1 for the first argument empties the whole cache.
    virtual void removeAmountExpandColumnCache(int expandColumnId, int billItemId) = 0;
    virtual void setExpandColumnFormula(const IVYNRecordPtr &expandColumn, const QString &formula) = 0;
    virtual void recalcBillFields(const IVYNRecordPtr &element, const QStringList &fields,
                                  bool refreshETenderPages) = 0;
    virtual void recalcAfterExpandColumnRemoved(const IVYNRecordPtr &element, int kind, bool refreshETenderPages) = 0;
    virtual IVYNRecordPtr findQtyDetail(int projectId, int billItemId, int expandDetailId) = 0;
    virtual IVYNRecordList qtyDetailsOfSourceKind(const VYNJovLinkKey &key) = 0;
    virtual bool hasExpandColumnInput(const IVYNRecordPtr &item, int kind) = 0;
    virtual bool elementHasPricedItems(const IVYNRecordPtr &element) = 0;
    virtual bool isValidPricingCodeText(const QString &text) = 0;
    virtual QStringList sorCodesOfText(const QString &text) = 0;
    virtual QString joinPricingCodes(const QStringList &codes) = 0;
    virtual void removePricingItemRelations(const IVYNRecordPtr &item) = 0;
    virtual double calcFormula(const QString &formula, const IVYNRecordPtr &item) = 0;
    virtual QVariant rateFromExpandDetails(const IVYNRecordPtr &item) = 0;
    virtual bool sameExpandColumnsOfKind(const IVYNRecordPtr &first, const IVYNRecordPtr &second, int kind) = 0;
    virtual bool sameExpandColumns(const IVYNRecordPtr &first, const IVYNRecordPtr &second) = 0;
    virtual IVYNRecordPtr obtainExpandColumnDetail(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn) = 0;
    virtual void copyRateBuildUp(const IVYNRecordPtr &source, const IVYNRecordPtr &target) = 0;
    virtual void fillTextsFromPricingCodes(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool force) = 0;
    virtual IVYNRecordPtr precedingFixedAmountItem(const IVYNRecordPtr &item) = 0;
    virtual bool hasReferenceError() = 0;
    virtual bool mergeETenderPageLines(const IVYNRecordPtr &keptItem, const IVYNRecordList &mergedItems) = 0;
    virtual IVYNRecordList eTenderPageRows(const IVYNRecordPtr &record) = 0;
    virtual void updateETenderPageCellBounds(const IVYNRecordPtr &cell) = 0;
    virtual void joinIntoDescription(const QString &fieldName, const IVYNRecordPtr &target,
                                     const IVYNRecordList &sources) = 0;
    virtual IVYNRecordPtr eTenderPageCell(const IVYNRecordPtr &row, int kind) = 0;
    virtual IVYNRecordPtr obtainETenderPageRow(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordPtr obtainETenderPageCell(const IVYNRecordPtr &row, int kind) = 0;
    virtual void fillDefaultDescriptionAndUnit(const IVYNRecordPtr &item, bool force) = 0;
    virtual void fillDefaultTradeCode(const IVYNRecordPtr &item) = 0;
    virtual bool createSubtotalsForIds(const QList<int> &billItemIds) = 0;
    virtual bool createSubtotalsFor(const IVYNRecordList &records) = 0;
    virtual bool createAllSubtotals() = 0;
    virtual bool removeAllSubtotals() = 0;
    virtual bool subtotalsEnabled() = 0;
    virtual bool isHeadingUnderElement(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordPtr createSubtotalRow(const IVYNRecordPtr &heading) = 0;
    virtual void removeSubtotalRows(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordPtr subtotalRowOf(const IVYNRecordPtr &record) = 0;
    virtual void moveSubtotalToEnd(const IVYNRecordPtr &heading) = 0;
    virtual bool canSetUnitText(IVYNFieldPtr field, const QString &text) = 0;
    virtual void applyUnitRulesWhenNoQty(const IVYNRecordPtr &record) = 0;
    virtual void applyUnitRules(IVYNFieldPtr field, const QString &text) = 0;
    virtual IVYNRecordPtr outermostBillItem(const IVYNRecordPtr &record) = 0;
    virtual VYNPDFPageData *pdfPageData() = 0;
    virtual VYNBillItemEmptyPriceData *emptyPriceData() = 0;
    virtual VYNExpandColDetailData *expandColDetailData() = 0;
    virtual bool isExprDetailOfColumn(const IVYNRecordPtr &item, int expandColumnId) = 0;
    virtual bool isRateTypeExprDetail(const IVYNRecordPtr &detail) = 0;
    // The contract bill item delegate answers these two; the others have no contract bill items.
    virtual IVYNRecordPtr getContractBillItem(int billItemId) { return IVYNRecordPtr(); }
    virtual IVYNRecordPtr getOrCreateContractBillItem(int billItemId) { return IVYNRecordPtr(); }
    virtual bool hasExprDetail(const IVYNRecordPtr &item, bool quantityColumnsOnly) = 0;
    virtual void leaveBillItemType(const IVYNRecordPtr &item) = 0;
    virtual bool setValueRowRateType(const IVYNRecordPtr &detail, int rateType, const QString &expression) = 0;
    virtual bool setColumnRateType(const IVYNRecordPtr &item, int expandColumnId, int rateType,
                                   const QString &expression) = 0;
    virtual IVYNRecordPtr findBillItemById(int id) = 0;
    virtual void pasteCellDetail(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                 const QString &fieldName) = 0;
    virtual void beginPasteCellDetails() = 0;
    virtual void endPasteCellDetails() = 0;
    // -1 for the item type: read it from the record.
    virtual int styleType(const IVYNRecordPtr &record, int itemType) = 0;
    virtual bool isNotUsedById(int id) = 0;
    virtual bool isNotUsed(const IVYNRecordPtr &record) = 0;
    virtual void setNotUsed(const IVYNRecordPtr &record, bool notUsed) = 0;
    virtual void beginIgnoreNotUsed() = 0;
    virtual void endIgnoreNotUsed() = 0;
    virtual void setPrintToReport(const IVYNRecordList &items, bool on, bool onlyThese) = 0;
    virtual void resetPrintToReport(const IVYNRecordPtr &item) = 0;
    virtual QVariant copyValueOfExpandCell(const VYNBillItemFieldData &data) = 0;
    virtual QStringList customTradeCodes(bool withoutRepeats, bool sorted) = 0;
    virtual QStringList customElementCodes(bool withoutRepeats, bool sorted) = 0;
};
