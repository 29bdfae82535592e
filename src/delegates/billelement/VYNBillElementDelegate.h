#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNETenderDelegate.h"
#include "VYNProjectDelegate.h"

#include <QCoreApplication>

#include <memory>

class VYNBillElementDelegatePrivate;

// The bill element delegate (id 1): the tree of bills, elements and pages with
// their head rows, expand columns, column groups, final summary sections and
// summary links, and the e-tender documents with their pages, schemas, rows
// and page amounts. One object answers both interfaces.
class VYNBUSINESSDELEGATES_EXPORT VYNBillElementDelegate : public virtual VYNProjectDelegate,
                                                           public IVYNBillElementDelegate,
                                                           public IVYNETenderDelegate
{
    Q_DECLARE_TR_FUNCTIONS(VYNBillElementDelegate)

public:
    VYNBillElementDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNBillElementDelegate() override;

    // The root bill element follows the project's name.
    void onProjectInfoChanged() override;

    IVYNRecordPtr insertBillElement(int kind, int type, int parentId, int index) override;
    int getItemType(int id) override;
    int getItemType(const IVYNRecordPtr &record) override;
    void addItemTypeEx(int id, int bits) override;
    void addItemTypeEx(const IVYNRecordPtr &record, int bits) override;
    void removeItemTypeEx(int id, int bits) override;
    void removeItemTypeEx(const IVYNRecordPtr &record, int bits) override;
    bool hasItemTypeEx(int id, int bits) override;
    bool hasItemTypeEx(const IVYNRecordPtr &record, int bits) override;
    void saveFSSections(const QList<std::shared_ptr<VYNFSSectionInfo>> &sections) override;
    QList<std::shared_ptr<VYNFSSectionInfo>> getFSSections(bool refresh) override;
    void setFSSectionNameOfBill(int billId, const QString &sectionName) override;
    void setFSSectionNameOfColumn(const QString &columnName, const QString &sectionName) override;
    int getItemKind(int id) override;
    int getItemKind(const IVYNRecordPtr &record) override;
    bool deleteBillElement(int id) override;
    bool hasBillItems(int elementId) override;
    IVYNRecordList getBillNoteItems(int billId, bool sortByRow) override;
    IVYNRecordList getLeadingNoteItems(int elementId) override;
    bool isFirstElement(int id) override;
    bool isFirstChild(const IVYNRecordPtr &record) override;
    bool isFirstElementAfterBillNotes(int id) override;
    IVYNRecordPtr getLastDescendant(int id) override;
    bool hasContentItems(int elementId) override;
    bool isPreliminaries(const IVYNRecordPtr &record) override;
    bool isProvisionalSums(int id) override;
    bool isProvisionalSums(const IVYNRecordPtr &record) override;
    bool hasProvisionalPriceItems(int elementId) override;
    bool hasProvisionalPriceItems(const IVYNRecordPtr &element) override;
    bool hasProvisionalPriceItems(const IVYNRecordList &elements) override;
    bool isPreambleBill(int id) override;
    bool isPreambleBill(const IVYNRecordPtr &record) override;
    void setPreambleBill(int id, bool on) override;
    void setPreambleBill(const IVYNRecordPtr &record, bool on) override;
    IVYNRecordPtr insertExpandColumn(int billElementId, const QString &description, int type, bool force) override;
    IVYNRecordPtr insertSubConExpandColumn(int type) override;
    IVYNRecordList getSubConExpandColumns() override;
    QString getValueExpandColRefName(int columnId) override;
    IVYNRecordList insertQtyAmountExpandColumns(int billElementId, const QString &groupDescription) override;
    void removeExpandColumn(int columnId) override;
    void clearETenderAmountDetails() override;
    int getExpandColumnCount(int billElementId, int type) override;
    bool hasExpandColumns(const IVYNRecordPtr &element, int type) override;
    bool hasExpandColumns(int billElementId, int type) override;
    int getExpandColTypeByDetailTable(const QString &tableName) override;
    int getExpandColumnType(int columnId) override;
    int getExpandColumnType(const IVYNRecordPtr &column) override;
    IVYNRecordPtr getExpandColumn(int columnId) override;
    QString getExpandColRefName(const IVYNRecordPtr &column, const QString &valueField) override;
    IVYNRecordList getDescendantPages(const IVYNRecordPtr &element) override;
    IVYNRecordList getSummaryPages(const IVYNRecordPtr &element) override;
    IVYNRecordList getAllExpandColumns(const IVYNRecordPtr &element, bool byColumnOrder) override;
    IVYNRecordList getExpandColumns(const IVYNRecordPtr &element, int type) override;
    IVYNRecordList getExpandColumns(int billElementId, int type) override;
    IVYNBillElementDelegate::VYNExpandColumnData getExpandColumnData(const IVYNRecordPtr &element, const QList<int> &types) override;
    QString newExpandColumnDescription(int billElementId, int type) override;
    void applyExpandColumns(const IVYNRecordPtr &source, const IVYNRecordList &columns, const IVYNRecordList &targets, VYNApplyExpandColMode mode, bool copyContractorColumns) override;
    bool takeBillsBlockedByRateFormula(const IVYNRecordList &columns, IVYNRecordList &bills, IVYNRecordList &blocked) override;
    QString newGridGroupDescription(int billElementId) override;
    bool moveBillElement(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after) override;
    QMap<int, IVYNRecordList> groupBySubConTopRecord(const IVYNRecordList &records) override;
    IVYNRecordPtr getBillAncestor(const IVYNRecordPtr &record) override;
    IVYNRecordPtr getHeadBillItemById(int id) override;
    IVYNRecordPtr getHeadBillItem(const IVYNRecordPtr &element) override;
    IVYNRecordPtr summaryItemOf(const IVYNRecordPtr &element) override;
    IVYNRecordPtr getBillHeadBillItem(const IVYNRecordPtr &record) override;
    int getBillIdById(int id) override;
    int getBillId(const IVYNRecordPtr &record) override;
    int getElementIdOf(const IVYNRecordPtr &record) override;
    IVYNRecordList filterByItemType(const IVYNRecordList &records, const int &type) override;
    IVYNRecordPtr getAncestorOfType(const IVYNRecordPtr &record, int type) override;
    bool hasChildElements(int id) override;
    int getParentElementId(int id) override;
    QList<int> getElementIdsOfBillItems(const IVYNRecordList &billItems) override;
    int getElementIdById(int id) override;
    QSet<int> *deletingElementIds() override;
    int getTopPageId(int id) override;
    QList<int> getTopPageIdsOfBillItems(const IVYNRecordList &billItems) override;
    QVariant billElementAmount(int elementId) override;
    IVYNRecordPtr getProjectRootElement(const QString &projectGuid) override;
    IVYNRecordPtr getRootElement() override;
    IVYNRecordPtr insertGridGroup(int billElementId, int styleType, const QString &description) override;
    bool removeGridGroup(int groupId) override;
    bool setGridGroupDescription(int recno, const QString &description) override;
    IVYNRecordList getGridGroupsOfElement(const IVYNRecordPtr &billElement) override;
    IVYNRecordList getGridGroupsByElementId(int billElementId) override;
    IVYNRecordPtr insertGridGroupDetail(int groupId, const QString &columnName, bool isExpandColumn) override;
    bool removeGridGroupDetail(int detailId) override;
    void clearGridGroupDetails(int groupId) override;
    QString getGridGroupDescriptionOfColumn(const IVYNRecordPtr &expandColumn) override;
    QString getExpandColumnCaption(const IVYNRecordPtr &expandColumn) override;
    QString getExpandColumnCaptionOf(const IVYNRecordPtr &expandColumn) override;
    IVYNRecordList getGridGroupDetails(const IVYNRecordPtr &group) override;
    IVYNRecordList getGridGroupDetailsByGroupId(int groupId) override;
    bool compareBillExpandColumns(const IVYNRecordPtr &first, const IVYNRecordPtr &second, bool &countsMatch, QSet<int> &typesWithOtherNames) override;
    bool isSameBillExpandColumns(const IVYNRecordPtr &first, const IVYNRecordPtr &second, bool checkDescriptions) override;
    bool isSameBillExpandColumnsOfType(const IVYNRecordPtr &first, const IVYNRecordPtr &second, const int &type, bool checkDescriptions) override;
    IVYNRecordList getElementsOfBill(const IVYNRecordPtr &bill) override;
    IVYNRecordList getElementsOfBillById(int id) override;
    IVYNRecordPtr getGridGroupOfColumn(const QString &columnName) override;
    IVYNRecordList getGridGroupDetailsOfGroups(const IVYNRecordList &groups) override;
    bool isColumnInGridGroup(const QString &columnName) override;
    void moveGridGroupDetails(const IVYNRecordList &details, const IVYNRecordPtr &targetGroup) override;
    void releaseLinksToElementPage(const IVYNRecordPtr &element) override;
    void releaseLinksToTenderPages(int tenderId) override;
    IVYNRecordList getBillsAndElements() override;
    IVYNRecordList getBillsElementsAndPages() override;
    IVYNRecordList getDescendantsById(int id) override;
    IVYNRecordList getDescendants(const IVYNRecordPtr &record) override;
    IVYNRecordList getDescendantBillsAndElements(const IVYNRecordPtr &record) override;
    IVYNRecordList getDescendantsWithoutSubPages(const IVYNRecordPtr &record) override;
    IVYNRecordList getChildElements(const IVYNRecordPtr &record) override;
    IVYNRecordList getTopBills() override;
    QString summaryItemAmountText(const IVYNFieldPtr &field, const IVYNBillElementDelegate::VYNColumnsByBill &columnsByBill) override;
    QMap<VYNExpandColumnKey, double> summaryItemColumnAmounts(const IVYNRecordPtr &row, const IVYNBillElementDelegate::VYNColumnsByBill &columnsByBill) override;
    void removeBillElements(const IVYNRecordList &records) override;
    QList<QMap<int, IVYNRecordPtr>> getQtyAmountColumnPairs(const int &billElementId) override;
    bool isQtyAmountGroup(int groupId) override;
    QList<QMap<int, IVYNRecordPtr>> getAmountExpandColumns(const int &billElementId, bool &allGrouped) override;
    QList<QMap<int, IVYNRecordPtr>> getSectionColumns() override;
    bool getBillAndElementIds(QList<int> &billIds, QList<int> &elementIds) override;
    void getBillElementAndPageIds(QList<int> &billIds, QList<int> &elementIds, QList<int> &pageIds) override;
    double getExpandColumnDetailNumber(const IVYNRecordPtr &detail, const int &expandColumnType) override;
    QList<int> getTopMostElementIds(QList<int> ids) override;
    IVYNRecordList getTopMostElements(const IVYNRecordList &records) override;
    int convertPageState(int pageState, bool enter, bool second) override;
    void promoteSubPages(const IVYNRecordPtr &page) override;
    void transferPageLinks(const IVYNRecordPtr &fromElement, const IVYNRecordPtr &toElement) override;
    bool isCircularPageLink(int elementId, int pageId) override;
    bool splitBillAfter(const IVYNRecordPtr &record, IVYNRecordPtr &newBill, IVYNRecordPtr &newElement) override;
    IVYNBillItemColumnOrderDelegate *columnOrderDelegate() override;
    QString getExpandColFieldName(const IVYNRecordPtr &column) override;
    IVYNRecordPtr getExpandColByRefName(const QString &name) override;
    void orderExpandColGroupsByBQ(int billId, QList<QMap<int, IVYNRecordPtr>> &groups) override;
    QStringList *getFSSectionKeys(const QString &sectionName) override;
    IVYNRecordPtr getBillElementById(const int &id) override;

    int eTenderLanguages(int tenderId) override;
    void setETenderLanguages(int tenderId, int languages) override;
    IVYNRecordPtr addETender(const QString &description, const QString &fileName, const QString &md5, int pageCount, int languages, int itemType, int addendumNo) override;
    bool removeETender(int tenderId) override;
    IVYNRecordList eTendersOfType(int itemType) override;
    IVYNRecordPtr eTender(int tenderId) override;
    IVYNRecordPtr addPageSchema(int tenderId, int pageIndex, int virtualPageIndex) override;
    IVYNRecordPtr pageSchema(int tenderId, int pageIndex, int virtualPageIndex) override;
    IVYNRecordPtr obtainPageSchema(int tenderId, int pageIndex, int virtualPageIndex) override;
    IVYNRecordPtr addVirtualPageSchema(int virtualPageIndex, const IVYNRecordPtr &sourceSchema) override;
    IVYNRecordPtr insertElementAfter(const IVYNRecordPtr &reference, const QString &description) override;
    IVYNRecordPtr addVirtualPage(int newBillElementId, int virtualPageIndex, int sourceBillElementId, const QString &pageNumber) override;
    IVYNRecordPtr realPageElement(const IVYNRecordPtr &element) override;
    IVYNRecordPtr realPage(const IVYNRecordPtr &page) override;
    IVYNRecordList copyEntitySchemas(int sourceSchemaId, int targetSchemaId) override;
    IVYNRecordList realPageSchemas(int tenderId) override;
    IVYNRecordList virtualPageSchemas(int tenderId, int pageIndex) override;
    IVYNRecordList pagesOfPageIndex(int tenderId, int pageIndex, bool sort) override;
    IVYNRecordPtr createPageElement(int parentId, int kind, int position) override;
    IVYNRecordPtr insertPageElement(int parentId, int position) override;
    IVYNRecordPtr addPage(int tenderId, int pageIndex, int pageType, int billElementId, int virtualPageIndex) override;
    IVYNRecordList realPages(int tenderId) override;
    IVYNRecordList virtualPages(int tenderId, int pageIndex, bool ascending) override;
    int entityItemType(const IVYNRecordPtr &entity) override;
    QRectF entityRect(const IVYNRecordPtr &entity) override;
    IVYNRecordPtr addEntitySchema(int schemaId, int itemType, const QRectF &rect, const QString &description, double rotationAngle) override;
    void removeEntitySchemasOfType(int tenderId, int pageIndex, int virtualPageIndex, int itemType) override;
    bool removeEntitySchema(int id) override;
    void removeBreakdownEntitySchemas(int pageId) override;
    IVYNRecordPtr entitySchema(int id) override;
    IVYNRecordList entitySchemas(const IVYNRecordPtr &schema) override;
    IVYNRecordList entitySchemasOfPage(int tenderId, int pageIndex, int virtualPageIndex) override;
    IVYNRecordList entitySchemasOfType(const IVYNRecordPtr &schema, int itemType) override;
    IVYNRecordList entitySchemasOfPageAndType(int tenderId, int pageIndex, int virtualPageIndex, int itemType) override;
    IVYNRecordList nonBreakdownEntitySchemas(int tenderId, int pageIndex, int virtualPageIndex) override;
    IVYNRecordList billItemHeaderEntitySchemas(int tenderId, int pageIndex, int virtualPageIndex) override;
    bool markEntityTypesOfPage(const IVYNRecordPtr &page, QMap<int, bool> &types) override;
    bool hasEntityTypeOnPage(const IVYNRecordPtr &page, int type) override;
    IVYNRecordPtr pageOfElement(const IVYNRecordPtr &element) override;
    IVYNRecordPtr eTenderPage(int pageId) override;
    IVYNRecordPtr findPage(int tenderId, int pageIndex, int virtualPageIndex) override;
    QString pageTypeName(int pageType) override;
    bool hasLinkedPages() override;
    bool hasAddendumChanges() override;
    bool hasPdfETender() override;
    int pageTypeOfPage(int pageId) override;
    int pageType(const IVYNRecordPtr &page) override;
    void setPageType(const IVYNRecordPtr &page, int pageType, bool actual) override;
    int pageDetailType(const IVYNRecordPtr &page) override;
    IVYNRecordList pageRows(const IVYNRecordPtr &page) override;
    IVYNRecordPtr addPageCell(int rowId, int itemType, const QRectF &rect, bool valueValid) override;
    IVYNRecordList rowCells(const IVYNRecordPtr &row) override;
    int cellItemType(const IVYNRecordPtr &cell) override;
    IVYNRecordList cellLinesOfId(int cellId) override;
    IVYNRecordList cellLines(const IVYNRecordPtr &cell) override;
    IVYNRecordPtr addCellLine(int cellId, const QRectF &rect, const QString &value) override;
    QRectF lineRect(const IVYNRecordPtr &line) override;
    void clearPageData(const IVYNRecordPtr &page) override;
    IVYNRecordPtr addPageRow(int pageId, int itemId, int breakdownItemId) override;
    IVYNRecordPtr addSummaryRow(int billElementId) override;
    IVYNRecordPtr billItemSummary(int id) override;
    QString getAreaTypeName(const VYNETenderAreaNameParam &param) override;
    void setPageTemplate(int tenderId, int pageIndex, int virtualPageIndex, const QString &name, bool isTemplate) override;
    bool isTemplatePage(const IVYNRecordPtr &page) override;
    bool isTemplateNameExist(const QString &name) override;
    QString checkTemplateName(const QString &name) override;
    QString getTemplateName(int tenderId, int pageIndex, int virtualPageIndex) override;
    void applyTemplate(VYNETenderTemplateApplyParam &param) override;
    bool hasBreakdownDataArea(int tenderId, int pageIndex, int virtualPageIndex) override;
    IVYNETenderDelegate::VYNTemplateMap getTemplates() override;
    IVYNRecordPtr getBillOfPage(int pageId) override;
    IVYNRecordPtr getPageByElementDescription(const QString &text) override;
    bool isPageLinked(int pageId) override;
    bool checkCircularLink(int billElementId, int pageId, QList<QPair<int, int>> &cycle) override;
    bool isCircularLink(int billElementId, int pageId) override;
    IVYNRecordPtr getLinkedPageOfSummary(int summaryRowId) override;
    bool hasLinkedPage(int summaryRowId) override;
    IVYNRecordPtr getXlsTenderCellDetail(int id) override;
    IVYNRecordPtr getETenderByFileName(const QString &fileName) override;
    IVYNRecordPtr getOrCreateXlsTenderCellDetail(int eTenderId, const QString &sheetName, int row, int col, const QString &value) override;
    IVYNRecordPtr addBillItemQtyXlsDetail(int billItemId, int beExpandDetailId, int xlsCellItemId, bool replace) override;
    bool removeBillItemQtyXlsDetails(int billItemId, int beExpandDetailId) override;
    IVYNRecordList getCellBillItemQtyXlsDetails(int eTenderId, const QString &sheetName, int row, int col) override;
    IVYNRecordList getCellLinkedPricingItems(int eTenderId, const QString &sheetName, int row, int col) override;
    IVYNRecordList getCellBillItems(int eTenderId, const QString &sheetName, int row, int col) override;
    IVYNRecordList getCellPricingBillItems(int eTenderId, const QString &sheetName, int row, int col) override;
    IVYNRecordList getSheetQtyLinkedCells(int eTenderId, const QString &sheetName) override;
    IVYNRecordList getSheetRateLinkedCells(int eTenderId, const QString &sheetName) override;
    void copyBillItemQtyXlsDetails(int fromBillItemId, int fromBEExpandDetailId, int toBillItemId, int toBEExpandDetailId) override;
    IVYNRecordList getBillItemQtyXlsDetails(int billItemId, int beExpandDetailId) override;
    bool removeBillItemQtyXlsDetail(int id) override;
    int getRecordItemType(const IVYNRecordPtr &record) override;
    double getPageAmount(const IVYNRecordPtr &page, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill) override;
    QMap<VYNExpandColumnKey, double> getPageColumnAmounts(const IVYNRecordPtr &page, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill) override;
    void resetPageAmounts(bool full) override;
    bool isSummaryPageElement(const IVYNRecordPtr &element) override;
    bool isPageTypeZero(const IVYNRecordPtr &element) override;
    void removeVirtualPageSchemas(const IVYNRecordList &elements) override;
    bool isBillElementPageSummaryRow(const IVYNRecordPtr &summaryRow) override;
    void bindPageToElement(const IVYNRecordPtr &element, const IVYNRecordPtr &page, bool markNew) override;
    int getAddendumNoOfElement(int billElementId) override;
    IVYNRecordPtr getPreviousPage(const IVYNRecordPtr &page) override;
    IVYNRecordPtr obtainPage(int tenderId, int pageIndex, int virtualPageIndex) override;
    void separatePageElement(const IVYNRecordPtr &page, bool markNew) override;
    bool hasBreakdownDataAreaAt(const IVYNRecordPtr &schema, const QRectF &rect) override;
    IVYNRecordList setBreakdownTemplates(const QStringList &texts, const IVYNRecordPtr &schema) override;
    void removeBreakdownTemplates(const IVYNRecordPtr &schema) override;
    bool isPagesEmptyPrice(const IVYNRecordList &pages, const IVYNRecordPtr &column) override;
    bool isPageEmptyPrice(const IVYNRecordPtr &page, bool &hasValidItem, const IVYNRecordPtr &column, bool noPrevious) override;
    bool isSummariesEmptyPrice(const IVYNRecordList &rows, const IVYNRecordPtr &column) override;
    bool isSummaryLinkEmptyPrice(const IVYNRecordPtr &row, bool &hasValidItem, const IVYNRecordPtr &column) override;
    QString getPagesEmptyPriceText(const IVYNRecordList &pages, const IVYNRecordPtr &column) override;
    QString getPageEmptyPriceText(const IVYNRecordPtr &page, bool &hasValidItem, const IVYNRecordPtr &column, bool noPrevious) override;
    QString getEmptyPriceText(const IVYNRecordPtr &page, const IVYNRecordPtr &column, bool noPrevious) override;
    void beginLookupCache() override;
    void endLookupCache() override;
    QMap<int, VYNETenderCellStyle> getCellStyles() override;
    VYNETenderCellStyle getCellStyle(int headerType) override;
    void setCellStyle(int headerType, const VYNETenderCellStyle &style) override;
    IVYNRecordPtr getCellStyleRecord(int headerType) override;
    QString getUniqueETenderName(const QString &baseName) override;
    int getMaxAddendumNo() override;
    int getExtraAreaCount(const IVYNRecordPtr &page, const int &areaType) override;
    bool isExpandColumnMismatch(const IVYNRecordPtr &page) override;
    QList<int> getBillElementIDsOfPage(const IVYNRecordPtr &page) override;
    IVYNRecordPtr getPreviousPageElement(const IVYNRecordPtr &element) override;

    // A batch of summary amount calculations: pages met twice answer from the memo.
    void beginBatchMemo();
    void endBatchMemo();
    bool isBatchMemoOn() const;
    bool isPageLookupCacheOn() const;
    // Passes the links of the summary rows that take the column on before it goes.
    void releaseLinksToExpandColumn(int columnId);
    // The BillAmountUnits row of a bill, or of one of its total columns (columnId >= 0).
    IVYNRecordPtr appendBillAmountUnits(int billId, int columnId);

private:
    std::unique_ptr<VYNBillElementDelegatePrivate> d;
};
