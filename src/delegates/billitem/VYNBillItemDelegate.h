#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNTableObserver.h"
#include "VYNExpandColDetailParams.h"
#include "VYNProjectDelegate.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

class IVYNTable;
class VYNAmountExpandColDetailData;
class VYNBillItemAmountCalculator;
class VYNBillItemDelegatePrivate;

// The bill item delegate of a project (id 2): the one door through which grids,
// frames and other delegates read and change bill items. It observes the bill
// item tables so that every change, whatever made it, is followed by the same
// reactions: derived values are reset and worked out again by the record
// model's field calculators, which ask calculateFieldValue.
class VYNBUSINESSDELEGATES_EXPORT VYNBillItemDelegate : public VYNProjectDelegate,
                                                        public IVYNBillItemDelegate,
                                                        public IVYNTableObserver
{
public:
    VYNBillItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNBillItemDelegate() override;

    // The registry calls this once right after construction.
    virtual void createAmountCalculator();
    // The reaction to one changed field of a bill item or of a row that feeds one.
    virtual void onFieldUpdated(IVYNFieldPtr field);
    virtual void clearNetAmount(const IVYNRecordPtr &item);
    virtual void clearDependentNetAmounts(const IVYNRecordPtr &item, bool onlyAfter);

    VYNFloatFormating floatFormatingOf(floatformating::VYNItemType type, const IVYNRecordPtr &record) override;

    // IVYNTableObserver
    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterMoveRecordEvent(const IVYNTable *table, int from, int to) override;
    void doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                  QVariant newValue, bool &accept) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void registerEventHandler() override;
    void unRegisterEventHandler() override;

    // IVYNBillItemDelegate
    bool takeNegativeValueFlag() override;
    IVYNRecordPtr insertBillItem(VYNListCustomItem &values, int parentId, int position) override;
    IVYNRecordPtr createBillItem(int billElementId, int parentId, int itemType, int position) override;
    IVYNRecordPtr createSummaryItem(int billElementId, int parentId, int itemType, int position) override;
    bool removeSummaryItem(const IVYNRecordPtr &record) override;
    IVYNRecordPtr masterItem(const IVYNRecordPtr &record) override;
    IVYNRecordList masterGroup(const IVYNRecordPtr &record) override;
    IVYNRecordPtr findSummaryItemById(int id) override;
    bool dissolveMasterGroup(const IVYNRecordPtr &record) override;
    bool removeRecord(const IVYNRecordPtr &record) override;
    bool deleteBillItemById(int id) override;
    void deleteBillItems(const IVYNRecordList &records) override;
    IVYNRecordPtr eTenderPageOf(const IVYNRecordPtr &record) override;
    void clearElementItems(int billElementId) override;
    IVYNRecordPtr billItemById(int id) override;
    int itemTypeById(int id) override;
    int itemType(const IVYNRecordPtr &record, bool storedOnly) override;
    int itemTypeInTree(const IVYNRecordPtr &record, bool storedOnly) override;
    IVYNRecordList sortInTreeOrder(const IVYNRecordList &records) override;
    int storedItemType(const IVYNRecordPtr &record) override;
    int rateType(const IVYNRecordPtr &record) override;
    bool canEditField(const VYNBillItemFieldData &data) override;
    void adjustFieldsToItemType(IVYNRecordPtr record) override;
    bool isFieldApplicable(const VYNBillItemFieldData &data) override;
    bool isValidFieldText(const QString &fieldName, const QString &text, const beexpandcolumn::VYNItemType &expandColumnKind) override;
    int childItemKind(const IVYNRecordPtr &record) override;
    bool hasPrintedBillItemBelow(const IVYNRecordPtr &record) override;
    void moveBillItemsToElement(int fromBillElementId, int toBillElementId) override;
    void moveBillItemSummariesToElement(int fromBillElementId, int toBillElementId) override;
    void resetRatios(IVYNRecordPtr record) override;
    double roundedQty(IVYNFieldPtr field) override;
    double roundedQuantityValue(IVYNFieldPtr field) override;
    double roundedRate(IVYNFieldPtr field) override;
    double roundedRateValue(IVYNFieldPtr field) override;
    double roundedAdjRatio(IVYNFieldPtr field) override;
    double roundedAdjRate(IVYNFieldPtr field) override;
    double roundedMarkupRatio(IVYNFieldPtr field) override;
    double roundedMarkupRate(IVYNFieldPtr field) override;
    double roundedContractRate(IVYNFieldPtr field) override;
    double roundedAmount(IVYNFieldPtr field) override;
    double roundedContractAmount(IVYNFieldPtr field) override;
    double roundedNetAmount(IVYNFieldPtr field) override;
    double roundedAdjAmount(IVYNFieldPtr field) override;
    QVariant displayValue(const VYNBillItemFieldData &data) override;
    double displayNumber(const VYNBillItemFieldData &data) override;
    QVariant plainValue(const VYNBillItemFieldData &data) override;
    double effectiveQty(const IVYNRecordPtr &record) override;
    QVariant copyValueOfField(IVYNFieldPtr field) override;
    bool setItemType(IVYNRecordPtr record, int itemType) override;
    bool canSetItemType(IVYNRecordPtr record, int itemType, QString &message) override;
    void setRateType(IVYNRecordPtr record, const int &rateType, const QString &notPricedText) override;
    bool billHasExpandColumnOfKind(const IVYNRecordPtr &item, int kind) override;
    bool setCellValue(VYNBillItemFieldData &data, QString text) override;
    bool setFieldValue(IVYNFieldPtr field, QString text) override;
    IVYNRecordPtr ensureExpandDetail(VYNExpandColDetailParams &params) override;
    IVYNRecordPtr obtainExpandValueRow(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn) override;
    IVYNRecordPtr createExpandDetailOfKind(int kind, int billItemId, int expandColumnId) override;
    IVYNRecordPtr expandColumnDetail(const IVYNRecordPtr &item, int expandColumnId) override;
    IVYNRecordPtr expandColumnDetailOf(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn) override;
    QString expandValueFieldName(int kind) override;
    IVYNRecordList expandColumnDetails(const IVYNRecordPtr &item, int kind) override;
    IVYNRecordList billExpandColumnDetails(const IVYNRecordPtr &item, int kind, bool flag) override;
    double expandColumnsTotal(const IVYNRecordPtr &item, int kind) override;
    void copyTextExpandColumnValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool copy) override;
    void clearQuantity(const IVYNRecordPtr &record, int expandColumnId = -1) override;
    void clearRate(const IVYNRecordPtr &record, int expandColumnId = -1) override;
    void clearRateAndReferences(const IVYNRecordPtr &record) override;
    void clearRateValue(const IVYNRecordPtr &record) override;
    void clearRatesOfBill(const IVYNRecordPtr &record) override;
    void clearVirtualColumnRates(const IVYNRecordPtr &record, bool recalculate, bool alsoRate) override;
    void clearAdjustmentRatios(const IVYNRecordPtr &record) override;
    void moveValueIntoNewColumn(const IVYNRecordPtr &item, int expandColumnId, bool reset) override;
    bool moveItem(const IVYNRecordPtr &record, const IVYNRecordPtr &target, bool after) override;
    bool isTextLengthAllowed(const QString &fieldName, const QString &text, bool limitDescription) override;
    int expandColumnKindById(int expandColumnId) override;
    bool isBillItemRecord(const IVYNRecordPtr &record) override;
    bool isChapterNoteWithSectionsById(int id) override;
    bool isChapterNoteWithSections(const IVYNRecordPtr &record) override;
    IVYNRecordPtr copyItem(const VYNCopyItemRequest &request) override;
    int beginAmountBatch() override;
    void endAmountBatch() override;
    void addAmountItem(const IVYNRecordPtr &record) override;
    void addAmountDependency(const IVYNRecordPtr &from, const IVYNRecordPtr &to) override;
    bool copyQuantity(const IVYNRecordPtr &source, const IVYNRecordPtr &target, VYNCopyMode mode) override;
    bool copyAmountExpandColumnValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode) override;
    void refreshAmountOnlyNetAmount(const IVYNRecordPtr &record) override;
    bool isElementItemType(int itemType) override;
    bool isElementRow(const IVYNRecordPtr &record) override;
    bool hasElementRowChild(const IVYNRecordPtr &record) override;
    bool isItemType105To107(const IVYNRecordPtr &record) override;
    bool isFlagged(const IVYNRecordPtr &record) override;
    bool isFlaggedById(int id) override;
    bool isBillItem(const IVYNRecordPtr &record) override;
    bool isUnderNormalRateBillItem(const IVYNRecordPtr &record) override;
    bool isSplitItemType(int itemType) override;
    bool isSplitItem(const IVYNRecordPtr &record) override;
    bool containsSplitItem(const IVYNRecordList &records) override;
    bool hasSplitItemOutsideParent(const IVYNRecordList &records) override;
    bool isSplittableItemType(const int &itemType) override;
    bool isSplittableRateType(const int &rateType) override;
    bool canHoldSplitItems(const IVYNRecordPtr &record) override;
    bool canBecomeSplitItem(const IVYNRecordPtr &record) override;
    IVYNRecordList splitItemsIn(const IVYNRecordList &records) override;
    QPair<int, int> applyBreakdownFormulas(const IVYNRecordPtr &source, const IVYNRecordList &targets) override;
    IVYNRecordPtr itemBreakdownOfType2(int billItemId) override;
    bool isHeadingWithSplitChild(const IVYNRecordPtr &record) override;
    bool isHeadingWithoutSplitChild(const IVYNRecordPtr &record) override;
    bool isNoteItemWithSplitChild(const IVYNRecordPtr &record) override;
    bool hasOnlySplitChild(const IVYNRecordPtr &record) override;
    bool hasHeadingChild(const IVYNRecordPtr &record) override;
    bool hasBillItemBelow(const IVYNRecordPtr &record, bool skipNoteItems) override;
    bool hasSinglePlainPricingLine(const IVYNRecordPtr &record) override;
    bool isUnderBillItem(const IVYNRecordPtr &record, bool recursive) override;
    bool isSplitGroupCandidate(const IVYNRecordPtr &record) override;
    bool sharesSplitApplyUnit(const IVYNRecordPtr &record) override;
    bool recalcForFloatFormatingType(floatformating::VYNItemType type) override;
    bool recalcItemForFloatFormating(floatformating::VYNItemType type, const IVYNRecordPtr &record) override;
    bool recalcForFloatFormatingTypes(const QList<floatformating::VYNItemType> &types) override;
    QVariant calculateFieldValue(IVYNFieldPtr field) override;
    QString fieldNameOfHeaderType(int cellKind, bool valueCell, bool fullAmount) override;
    QString fieldNameOfHeaderTypeWithAmount(int cellKind, bool valueCell) override;
    QVariant amountExpandColumnTotal(std::shared_ptr<IVYNTableView> view, int expandColumnId) override;
    QStringList elementCodes() override;
    QString elementCodeDescription(const QString &code) override;
    QStringList tradeCodes(int mode) override;
    QString tradeDescriptionOf(int tradeCodeId) override;
    QString tradeCodeDescription(const QString &code) override;
    IVYNRecordList elementCodeRecords() override;
    IVYNRecordList tradeCodeRecords() override;
    IVYNRecordPtr findElementCode(const QString &code, int mode) override;
    IVYNRecordPtr elementCodeOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr levelOneElementCodeOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr levelTwoElementCodeOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr levelThreeElementCodeOfItem(const IVYNRecordPtr &item) override;
    int elementCodeTypeOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr findTradeCode(const QString &code, int mode) override;
    IVYNRecordPtr tradeCodeOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr tradeCodeGroupOfItem(const IVYNRecordPtr &item) override;
    void refreshETenderPageCells(const IVYNRecordPtr &item, int cellKind) override;
    void recalcItemRate(const IVYNRecordPtr &item) override;
    IVYNRecordPtr levelOneElementOfItemId(int itemId) override;
    IVYNRecordPtr levelOneElementOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr levelTwoElementOfItemId(int itemId) override;
    IVYNRecordPtr levelTwoElementOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr levelThreeElementOfItemId(int itemId) override;
    IVYNRecordPtr levelThreeElementOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr topItemBelowElementRow(const IVYNRecordPtr &item) override;
    bool hasChildItems(int itemId) override;
    void applyFactorToField(IVYNFieldPtr field, double factor, bool reset) override;
    QString tradeCodeOf(int tradeCodeId) override;
    QString tradeSortKeyOf(int tradeCodeId) override;
    QString tradeUnitOf(const IVYNRecordPtr &item) override;
    bool hasExpandColumns(const IVYNRecordPtr &item, int kind) override;
    bool isSubconReferenced(const IVYNRecordPtr &item) override;
    void ensureDescriptionLine(const IVYNRecordPtr &item, const IVYNRecordPtr &above, const IVYNRecordPtr &below) override;
    VYNFloatFormating floatFormatingOfField(const VYNBillItemFieldData &data) override;
    void setFloatFormatingOfField(const VYNBillItemFieldData &data, const VYNFloatFormating &formating) override;
    double roundValue(int floatFormatingType, const IVYNRecordPtr &record, double value) override;
    void carryExpandDetailsOnMove(const IVYNRecordPtr &item, int oldElementId) override;
    void onSplitItemMoved(const IVYNRecordPtr &item, const int &oldParentType) override;
    IVYNRecordPtr mergeBillItems(const IVYNRecordList &records) override;
    bool hasResourceOfType(const IVYNRecordPtr &item, const int &resourceType) override;
    bool canEditVirtualColumns(const IVYNRecordPtr &item) override;
    QVariant resourceRateDisplayValue(const IVYNRecordPtr &item, const int &resourceType) override;
    QVariant resourceRateValue(const IVYNRecordPtr &item, const int &resourceType) override;
    QVariant virtualAmountValue(const IVYNRecordPtr &item, const int &resourceType) override;
    bool setVirtualRateValue(const IVYNRecordPtr &item, const int &resourceType, const QVariant &value) override;
    bool splitByPageLines(const IVYNRecordPtr &item) override;
    bool xlsCellsOfRateColumn(const IVYNRecordPtr &item, const QString &columnName, IVYNRecordList &cells) override;
    IVYNRecordPtr obtainPricingItemRelation(int billItemId) override;
    IVYNRecordPtr pricingItemRelation(int billItemId) override;
    void removePricingItemRelation(int billItemId) override;
    QVariant externalQtyOfKind(const IVYNRecordPtr &record, int kind) override;
    IVYNRecordList xlsCellsOfQty(const IVYNRecordPtr &item, const IVYNRecordPtr &expandDetail) override;
    QStringList expandColumnDescriptions(const IVYNRecordPtr &item) override;
    bool isQtyExpandDetail(const IVYNRecordPtr &detail) override;
    IVYNRecordPtr pricingItemOf(int billItemId) override;
    void moveTakeoffQtyDetails(IVYNRecordPtr sourceItem, IVYNRecordPtr sourceDetail, IVYNRecordPtr targetItem, IVYNRecordPtr targetDetail) override;
    bool clearLinkedQty(const IVYNRecordPtr &item, const IVYNRecordPtr &expandDetail, int kind) override;
    bool clearLinkedQtyById(int billItemId, int detailId, int kind) override;
    void copyQtySources(IVYNRecordPtr sourceItem, IVYNRecordPtr sourceDetail, IVYNRecordPtr targetItem, IVYNRecordPtr targetDetail, bool clearTarget) override;
    void beginExpandColumnCache(const IVYNRecordPtr &element) override;
    void endExpandColumnCache() override;
    int pricingTypeOfRateColumn(const QString &fieldName) override;
    bool isVirtualRateColumn(const QString &name) override;
    bool isVirtualAmountColumn(const QString &name) override;
    bool isVirtualColumn(const QString &name) override;
    void updateItemFrom(VYNItemUpdateRequest &request) override;
    bool clearAllPricing() override;
    void releaseJovBillItem(const IVYNRecordPtr &item) override;
    IVYNRecordList qtySourceRecords(const IVYNRecordPtr &record, int kind) override;
    QString itemTypeName(const IVYNRecordPtr &record, const int &itemType) override;
    int itemTypeFromName(const QString &text) override;
    IVYNRecordPtr specialColumnOfKind6() override;
    IVYNRecordPtr rootKind6ValueRow(const IVYNRecordPtr &item) override;
    IVYNRecordPtr specialColumnOfKind7() override;
    IVYNRecordPtr rootKind7ValueRow(const IVYNRecordPtr &item) override;
    bool hasRateBuildUp(const IVYNRecordPtr &item) override;
    IVYNRecordPtr firstChildOf(int itemId) override;
    QString subcontractProjectsText(const IVYNRecordPtr &item) override;
    void updateSubcontractRateColumn(const IVYNRecordPtr &item, const IVYNRecordPtr &topSCProject) override;
    void onSubcontractItemDeleted(const IVYNRecordPtr &scItem) override;
    void clearDetailValuesOfKind(const IVYNRecordPtr &item, int kind) override;
    IVYNRecordList summaryChildrenOfElement(const IVYNRecordPtr &element) override;
    void copyFieldValue(IVYNFieldPtr field, const IVYNRecordPtr &record, const QString &fieldName) override;
    QString itemCodeText(const IVYNRecordPtr &record) override;
    bool isCodeInUse(const QString &code) override;
    IVYNRecordPtr findBillItemByCode(const QString &code) override;
    void collectItemsUnder(const IVYNRecordPtr &record, IVYNRecordList &items) override;
    IVYNRecordList allDescendants(const IVYNRecordPtr &record) override;
    IVYNRecordList childItems(const IVYNRecordPtr &record) override;
    IVYNRecordList headingAncestors(int billItemId) override;
    IVYNRecordPtr parentItem(const IVYNRecordPtr &record) override;
    IVYNRecordList ancestors(const IVYNRecordPtr &record) override;
    int headingLevel(const IVYNRecordPtr &record) override;
    void createPCSupplyRateBreakdown(int billItemId, const QString &title) override;
    IVYNRecordPtr addBreakdownLine(int billItemId, int lineKind, const QString &item, const QString &description, const QString &unit, int position) override;
    void removeBreakdownLines(const IVYNRecordList &lines) override;
    void hideBreakdownColumn(int billItemId, const QString &columnName) override;
    void unhideBreakdownColumns(int billItemId) override;
    QList<QPair<QString, double>> breakdownColumnWidths(int billItemId) override;
    IVYNRecordList breakdownLines(int billItemId, bool flag) override;
    QString breakdownTotalText(int billItemId) override;
    QString breakdownPlainText(int billItemId) override;
    QString breakdownToolTipHtml(int billItemId, QFont *font, bool highlight) override;
    void syncBreakdownToDescription(int billItemId) override;
    void applyBreakdownUnitToSiblings(int splitItemId) override;
    void applyBreakdownUnit(const IVYNRecordPtr &splitItem, const IVYNRecordPtr &item, bool recalculate) override;
    void applyBreakdownUnitFromSibling(const IVYNRecordPtr &item) override;
    void onSplitParentTypeChanged(const IVYNRecordPtr &record, int *oldItemType, int *newItemType) override;
    int setBreakdownFieldText(IVYNFieldPtr field, const QVariant &value, const QMap<QString, QString> &letterToName, const QMap<int, int> &rowToId) override;
    QVariant breakdownEditText(IVYNFieldPtr field, const QMap<QString, QString> &nameToLetter, const QMap<int, int> &idToRow) override;
    QVariant breakdownDisplayValue(IVYNFieldPtr field, bool *raw, bool group) override;
    bool appendSplitBreakdownRows(const IVYNRecordList &rows, const IVYNRecordPtr &target, bool allValues, bool withRateType) override;
    bool copySplitBreakdown(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool allValues, bool withRateType) override;
    QVariant expandCellValue(const VYNBillItemFieldData &data, int valueType) override;
    void removeAmountExpandColumnCache(int expandColumnId, int billItemId) override;
    void setExpandColumnFormula(const IVYNRecordPtr &expandColumn, const QString &formula) override;
    void recalcBillFields(const IVYNRecordPtr &element, const QStringList &fields, bool refreshETenderPages) override;
    void recalcAfterExpandColumnRemoved(const IVYNRecordPtr &element, int kind, bool refreshETenderPages) override;
    IVYNRecordPtr findQtyDetail(int projectId, int billItemId, int expandDetailId) override;
    IVYNRecordList qtyDetailsOfSourceKind(const VYNJovLinkKey &key) override;
    bool hasExpandColumnInput(const IVYNRecordPtr &item, int kind) override;
    bool elementHasPricedItems(const IVYNRecordPtr &element) override;
    bool isValidPricingCodeText(const QString &text) override;
    QStringList sorCodesOfText(const QString &text) override;
    QString joinPricingCodes(const QStringList &codes) override;
    void removePricingItemRelations(const IVYNRecordPtr &item) override;
    double calcFormula(const QString &formula, const IVYNRecordPtr &item) override;
    QVariant rateFromExpandDetails(const IVYNRecordPtr &item) override;
    bool sameExpandColumnsOfKind(const IVYNRecordPtr &first, const IVYNRecordPtr &second, int kind) override;
    bool sameExpandColumns(const IVYNRecordPtr &first, const IVYNRecordPtr &second) override;
    IVYNRecordPtr obtainExpandColumnDetail(const IVYNRecordPtr &item, const IVYNRecordPtr &expandColumn) override;
    void copyRateBuildUp(const IVYNRecordPtr &source, const IVYNRecordPtr &target) override;
    void fillTextsFromPricingCodes(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool force) override;
    IVYNRecordPtr precedingFixedAmountItem(const IVYNRecordPtr &item) override;
    bool hasReferenceError() override;
    bool mergeETenderPageLines(const IVYNRecordPtr &keptItem, const IVYNRecordList &mergedItems) override;
    IVYNRecordList eTenderPageRows(const IVYNRecordPtr &record) override;
    void updateETenderPageCellBounds(const IVYNRecordPtr &cell) override;
    void joinIntoDescription(const QString &fieldName, const IVYNRecordPtr &target, const IVYNRecordList &sources) override;
    IVYNRecordPtr eTenderPageCell(const IVYNRecordPtr &row, int kind) override;
    IVYNRecordPtr obtainETenderPageRow(const IVYNRecordPtr &record) override;
    IVYNRecordPtr obtainETenderPageCell(const IVYNRecordPtr &row, int kind) override;
    void fillDefaultDescriptionAndUnit(const IVYNRecordPtr &item, bool force) override;
    void fillDefaultTradeCode(const IVYNRecordPtr &item) override;
    bool createSubtotalsForIds(const QList<int> &billItemIds) override;
    bool createSubtotalsFor(const IVYNRecordList &records) override;
    bool createAllSubtotals() override;
    bool removeAllSubtotals() override;
    bool subtotalsEnabled() override;
    bool isHeadingUnderElement(const IVYNRecordPtr &record) override;
    IVYNRecordPtr createSubtotalRow(const IVYNRecordPtr &heading) override;
    void removeSubtotalRows(const IVYNRecordPtr &record) override;
    IVYNRecordPtr subtotalRowOf(const IVYNRecordPtr &record) override;
    void moveSubtotalToEnd(const IVYNRecordPtr &heading) override;
    bool canSetUnitText(IVYNFieldPtr field, const QString &text) override;
    void applyUnitRulesWhenNoQty(const IVYNRecordPtr &record) override;
    void applyUnitRules(IVYNFieldPtr field, const QString &text) override;
    IVYNRecordPtr outermostBillItem(const IVYNRecordPtr &record) override;
    VYNPDFPageData *pdfPageData() override;
    VYNBillItemEmptyPriceData *emptyPriceData() override;
    VYNExpandColDetailData *expandColDetailData() override;
    bool isExprDetailOfColumn(const IVYNRecordPtr &item, int expandColumnId) override;
    bool isRateTypeExprDetail(const IVYNRecordPtr &detail) override;
    bool hasExprDetail(const IVYNRecordPtr &item, bool quantityColumnsOnly) override;
    void leaveBillItemType(const IVYNRecordPtr &item) override;
    bool setValueRowRateType(const IVYNRecordPtr &detail, int rateType, const QString &expression) override;
    bool setColumnRateType(const IVYNRecordPtr &item, int expandColumnId, int rateType, const QString &expression) override;
    IVYNRecordPtr findBillItemById(int id) override;
    void pasteCellDetail(const IVYNRecordPtr &source, const IVYNRecordPtr &target, const QString &fieldName) override;
    void beginPasteCellDetails() override;
    void endPasteCellDetails() override;
    int styleType(const IVYNRecordPtr &record, int itemType) override;
    bool isNotUsedById(int id) override;
    bool isNotUsed(const IVYNRecordPtr &record) override;
    void setNotUsed(const IVYNRecordPtr &record, bool notUsed) override;
    void beginIgnoreNotUsed() override;
    void endIgnoreNotUsed() override;
    void setPrintToReport(const IVYNRecordList &items, bool on, bool onlyThese) override;
    void resetPrintToReport(const IVYNRecordPtr &item) override;
    QVariant copyValueOfExpandCell(const VYNBillItemFieldData &data) override;
    QStringList customTradeCodes(bool withoutRepeats, bool sorted) override;
    QStringList customElementCodes(bool withoutRepeats, bool sorted) override;

    // The settings read once at construction.
    bool isNewDatabaseLayout() const;
    bool isConsultantMode() const;
    bool isIgnoringNotUsed() const;
    int amountBatchDepth() const;

    // Value and expression writers of the internals; true when written.
    bool setQtyFromText(const IVYNFieldPtr &field, const QString &text);
    bool setQtyByExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText);
    bool setExpandValueFromText(const IVYNFieldPtr &field, const QString &text);
    bool setRateExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText, bool recalc);
    bool setNetAmountExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText);
    bool setAdjRatioExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText, bool recalc);
    bool setMarkupRatioExpr(const IVYNFieldPtr &field, const QString &expr, const QString &valueText,
                            bool recalc);
    // The float-formatting type of a cell; -1 for none.
    int floatTypeOfField(const VYNBillItemFieldData &data);
    VYNFloatFormating floatFormatingOfExpand(int type, const VYNBillItemFieldData &data);
    // True while the command centre replays its log or undoes: derived values then come back with the commands.
    bool isReplaying();

    // Process-wide switches ("BatchExpandColumn", "blockUpLevelCalculate"): dynamic properties of the
    // application object; one never set reads false.
    static bool applicationFlag(const char *name);
    static void setApplicationFlag(const char *name, bool on);

    // Expand-column details.
    IVYNRecordPtr createExpandDetail(const IVYNRecordPtr &expandColumn, int billItemId);
    // "ValueExpr" for kinds 0 and 1, "RateExpr" for kind 2, empty for the others.
    QString expandExprFieldName(int kind);
    void clearRateExpandRates(const IVYNRecordPtr &item);
    void moveQtyIntoQtyColumn(VYNExpandColDetailParams &request, bool reset);
    // Appends the columns of the kind on the item's bill; true when the list is then not empty.
    bool appendBillExpandColumnsOfKind(IVYNRecordList &list, const IVYNRecordPtr &item, int kind);
    bool isProjectLevelExpandColumn(const IVYNRecordPtr &column);
    // The new item's details in the project's special columns of kinds 6 and 7 (older databases only).
    void ensureItemSpecialDetails(const IVYNRecordPtr &item);
    // The rate expand columns of an element; cached while a paste of cell details is open.
    IVYNRecordList expandColumnsOfElement(int billElementId);
    // The candidate described like the column (letter case ignored; exact while the paste cache is on).
    IVYNRecordPtr matchExpandColumnByDescription(const IVYNRecordPtr &column, int billElementId,
                                                 const IVYNRecordList &candidates);
    void removeElementAmountExpandColCache(const IVYNRecordPtr &element);
    void updateChildElementsPageStatus(const IVYNRecordPtr &element, const QList<int> &kinds);
    VYNAmountExpandColDetailData *amountExpandColDetailData() const;

    // E-tender page modify status: the columns (2 unit, 3 quantity, 4 rate, 5 and 25 amount) in which the
    // element's page no longer shows what its items hold.
    void updatePageModifyStatus(const IVYNRecordPtr &item, const QList<int> &kinds);
    void updateElementPageModifyStatus(int billElementId, const QList<int> &kinds);
    QMap<int, QString> pageRowTexts(const IVYNRecordPtr &row, int pageType, const QList<int> &kinds);
    QMap<int, QString> billPageRowTexts(const IVYNRecordPtr &item, const QList<int> &kinds);
    QVariant plainFieldValue(const IVYNRecordPtr &record, const QString &fieldName);
    void compareRowTexts(const QMap<int, QString> &texts, const IVYNRecordPtr &pageRow, int &bits);
    void compareCell(int kind, const QString &text, const IVYNRecordPtr &pageRow, int &bits);
    QVariant pageCellValue(const IVYNRecordPtr &pageRow, int kind);
    static int modifyStatusBit(int kind);
    static int modifyStatusBits(const QList<int> &kinds);

    // Cell texts.
    static bool isNotUsedTextField(const QString &fieldName);
    // "(Not used)" or the item's NotUsedDes for an item marked not used, the element's for element rows.
    QString descriptionText(const IVYNRecordPtr &record);
    // "Total Cost per <unit>" for the total line of a split item.
    QString breakdownDescriptionText(const IVYNRecordPtr &record);
    // A free-decimal value that comes from a division keeps the given decimals.
    QVariant limitFreeDecimals(const IVYNFieldPtr &field, const QVariant &value, int valueType, int decimals);
    // A cleared ratio of a bill item becomes 1 again, a cleared amount 0.
    void restoreClearedValue(const VYNBillItemFieldData &data);

    // Values taken from elsewhere.
    // The total of the item's quantity details; no value when none holds one, "#REF!" for a broken one.
    QVariant qtyExpandTotal(const IVYNRecordPtr &item, bool raw);
    // Whether an item without a quantity of its own takes it from its quantity columns.
    bool qtyFromExpandColumns(const IVYNRecordPtr &item);
    void addColumnFormulaRates(const IVYNRecordList &columns, const IVYNRecordPtr &item, bool &flag, double &total);
    QVariant expandColumnFormulaValue(const IVYNFieldPtr &field);
    // The bill item of a value row's field and the formula of the row's column; false when either is missing.
    bool valueRowFormula(const IVYNFieldPtr &field, IVYNRecordPtr &item, QString &formula);
    QVariant rateColumnFormulaValue(const IVYNFieldPtr &field);
    // The value of an "=" expression over quantity codes; no value for any other expression.
    QVariant referenceQtyValue(const IVYNFieldPtr &field);
    QMap<QString, QString> breakdownRateVariables(int billItemId);
    bool isExprOnlyBreakdownRate(const IVYNRecordPtr &line);
    // Typed breakdown texts: 0 written, 1 a reference to no row, 2 a circular reference, 3 no expression,
    // 5 a rate text longer than 100 characters.
    int setBreakdownPercentageText(const IVYNFieldPtr &field, const QString &text);
    int setBreakdownRateText(const IVYNFieldPtr &field, const QString &text, const QMap<QString, QString> &letterToName,
                             const QMap<int, int> &rowToId);
    // Lists of equal length only; the header line stays as it is.
    void copyBreakdownPercentages(const IVYNRecordList &sourceLines, const IVYNRecordList &targetLines);
    void copyBreakdownRates(const IVYNRecordList &sourceLines, const IVYNRecordList &targetLines);
    // "Percentage" and "Rate" with their letters "C" and "E", either way round.
    static QMap<QString, QString> referenceLetterMap(bool letterToName);
    // Line IDs and grid rows (the header is row 1 and has no entry), either way round.
    static QMap<int, int> lineRowMap(const IVYNRecordList &lines, bool rowToId);
    QString expandRateVariables(const QString &text, const QMap<QString, QString> &variables);
    double amountExpandTotalBeforeMarkup(const IVYNRecordPtr &item);
    double amountExpandTotalBeforeAdjustment(const IVYNRecordPtr &item);
    QVariant compositeRateValue(const IVYNRecordPtr &item);

    // Pricing codes: each code a build-up line of the item that refers to the resource of that code.
    bool addPricingItemByCode(const IVYNRecordPtr &item, const QString &code, IVYNRecordPtr resource);
    bool addPricingItemsByCodes(const IVYNRecordPtr &item, const QStringList &codes);
    bool keepOnlyCodeReference(const IVYNRecordPtr &item, const QString &code);
    bool removeCodeReferences(const IVYNRecordPtr &item, const QStringList &codes);
    QString pricingCodesDescription(const IVYNRecordPtr &item);
    QString pricingCodesUnit(const IVYNRecordPtr &item);
    bool canFillItemTexts(const IVYNRecordPtr &item);

    // Merging bill items: the rules the merge of the bill item frame applies.
    void mergeItemFields(const IVYNRecordPtr &kept, const IVYNRecordList &selection);
    bool isMergeableField(const VYNBillItemFieldData &data);
    void fillFieldFromList(const IVYNRecordPtr &kept, const IVYNRecordList &selection, const QString &fieldName);
    void copyFieldWithSettings(const IVYNRecordPtr &target, const IVYNRecordPtr &source, const QString &fieldName);
    // A line break before a part that starts a list entry (capital, hyphen, "a)", "iv."), else a blank.
    static QString descriptionJoinSeparator(const QString &text);
    void mergeExpandColumnValues(const IVYNRecordPtr &kept, const QString &valueField, const QString &secondField,
                                 int kind, const IVYNRecordList &selection);
    void reparentChildrenOfMerged(const IVYNRecordList &selection, const IVYNRecordPtr &kept, int keptType);
    // -1 when no ancestor lies outside the selection.
    int nearestParentIdOutside(const IVYNRecordPtr &item, const IVYNRecordList &selection);
    // The item's own quantity details, or those of a quantity expand detail.
    bool hasQtyDetails(const IVYNRecordPtr &record);

    // The steps of copyItem after the row is made; the reason when a step failed, else empty.
    QString copyItemContents(const VYNCopyItemRequest &request, const IVYNRecordPtr &copy);
    // Removes a copy that failed inside a caller's transaction, with its build-up.
    void discardCopy(const IVYNRecordPtr &copy);
    // Copies between bill items (mode: VYNCopyMode); false when a part of the rate could not be written.
    bool copyRateOfItem(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode);
    bool copyRateValue(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode, bool overwrite);
    bool copySubconRateDetailsOf(const IVYNRecordPtr &source, const IVYNRecordPtr &target);
    using IVYNBillItemDelegate::copyQuantity;
    // overwrite: also over a target quantity that is already set.
    void copyQuantity(const IVYNRecordPtr &source, const IVYNRecordPtr &target, VYNCopyMode mode, bool overwrite);
    void copyQtyToExpandDetail(const IVYNRecordPtr &source, const IVYNRecordPtr &target, int mode, bool overwrite);
    // columnId -1: every custom text detail of the item.
    void clearCustomExpandDescriptions(const IVYNRecordPtr &record, int columnId);

    // Clean-up: pricing rows other than those of types 9 to 11, custom pricing categories, and the
    // quantity links of an item copied in from another project.
    void removeUnkeptPricingItems();
    void removeUnkeptBasePricingItems();
    void removeCustomPricingCategories();
    void unlinkQuantitySources(const IVYNRecordPtr &item);
    // Every term divided by the word becomes 0 (the word in any letter case); blanks are dropped.
    static void removeDivisionBy(QString &text, const QString &word);
    // Only records of other tables and provisional bill items keep a typed rate.
    bool keepsTypedRate(const IVYNRecordPtr &record);

protected:
    // Applicability and edit rules per item type.
    virtual bool isHeadingFieldApplicable(const VYNBillItemFieldData &data);
    virtual bool isBillItemFieldApplicable(const VYNBillItemFieldData &data);
    virtual bool isRateSubItemFieldApplicable(const VYNBillItemFieldData &data);
    virtual bool isStructureRowFieldApplicable(const VYNBillItemFieldData &data);
    virtual bool canEditHeadingField(const VYNBillItemFieldData &data);
    virtual bool canEditBillItemField(const VYNBillItemFieldData &data);
    virtual bool canEditRateSubItemField(const VYNBillItemFieldData &data);
    virtual bool isLumpSumExcludedField(const QString &fieldName);
    // Gives a lump-sum item's amount to a new amount column, or the item an empty detail there.
    virtual void moveAmountIntoAmountColumn(VYNExpandColDetailParams &request, bool reset);
    virtual bool isIdentityField(const VYNBillItemFieldData &data);
    virtual QVariant cellValue(const VYNBillItemFieldData &data, int valueType);
    virtual void afterQtyChanged(const IVYNRecordPtr &record);
    virtual void afterUnitChanged(const IVYNRecordPtr &record);
    // Expand-column values whose formulas name a changed field are reset, so that they are computed again.
    virtual void recalcAmountColumnValues(const IVYNFieldPtr &field);
    virtual void recalcSpecialRateValue(const IVYNFieldPtr &field);
    virtual void recalcRateColumnValues(const IVYNFieldPtr &field);
    virtual void recalcSpecialAmountValue(const IVYNFieldPtr &field);
    virtual void resetSpecialAmountValue(const IVYNRecordPtr &record);
    // True when every visible column of the breakdown's header line is blank; the texts leave it out then.
    virtual bool isBreakdownHeaderBlank(int billItemId, const IVYNRecordPtr &header);

    // The value as a number; false for a null or non-numeric value.
    static bool numberOf(const QVariant &value, double &number);
    // The display step of Rate, AdjRate and MarkupRate cells.
    void formatRateCellValue(const VYNBillItemFieldData &data, int valueType, double value, QVariant &result);

    // Takes the calculator over (a previous one is deleted) and gives it the amount expand-column cache.
    void setAmountCalculator(VYNBillItemAmountCalculator *calculator);
    // Null until the registry has called createAmountCalculator.
    VYNBillItemAmountCalculator *amounts() const;

private:
    // The parts that ask the protected virtual rules and reactions, so that a derived delegate's own count.
    friend class VYNBillItemCellTexts;
    friend class VYNBillItemExpandRecalc;
    friend class VYNBillItemFieldCascade;
    friend class VYNBillItemFieldRules;

    std::unique_ptr<VYNBillItemDelegatePrivate> d;
};
