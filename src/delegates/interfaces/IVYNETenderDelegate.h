#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"
#include "VYNETenderCellStyle.h"
#include "VYNExpandColumnKey.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QRectF>
#include <QStringList>

struct VYNETenderAreaNameParam;
struct VYNETenderTemplateApplyParam;

// The electronic tender documents of a project: documents, real and virtual
// pages, page schemas and their entities, page rows, cells and lines,
// templates, page links, Excel tender cells, page amounts and cell styles.
// The same object as the bill element delegate (delegate id 1).
class VYNBUSINESSDELEGATES_EXPORT IVYNETenderDelegate : public virtual IVYNProjectDelegate
{
public:
    // Bill id -> the bill's expand columns whose amounts the page columns show.
    using VYNColumnsByBill = QMap<int, IVYNRecordList>;
    // ETenderID -> PageIndex -> VirtualPageIndex -> template name.
    using VYNTemplateMap = QMap<int, QMap<int, QMap<int, QString>>>;

    IVYNETenderDelegate() = default;
    IVYNETenderDelegate(const IVYNETenderDelegate &) = default;
    IVYNETenderDelegate &operator=(const IVYNETenderDelegate &) = default;

    virtual int eTenderLanguages(int tenderId) = 0;
    virtual void setETenderLanguages(int tenderId, int languages) = 0;
    virtual IVYNRecordPtr addETender(const QString &description, const QString &fileName, const QString &md5,
                                     int pageCount, int languages, int itemType, int addendumNo) = 0;
    virtual bool removeETender(int tenderId) = 0;
    virtual IVYNRecordList eTendersOfType(int itemType) = 0;
    virtual IVYNRecordPtr eTender(int tenderId) = 0;
    virtual IVYNRecordPtr addPageSchema(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual IVYNRecordPtr pageSchema(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual IVYNRecordPtr obtainPageSchema(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual IVYNRecordPtr addVirtualPageSchema(int virtualPageIndex, const IVYNRecordPtr &sourceSchema) = 0;
    virtual IVYNRecordPtr insertElementAfter(const IVYNRecordPtr &reference, const QString &description) = 0;
    virtual IVYNRecordPtr addVirtualPage(int newBillElementId, int virtualPageIndex, int sourceBillElementId,
                                         const QString &pageNumber) = 0;
    virtual IVYNRecordPtr realPageElement(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordPtr realPage(const IVYNRecordPtr &page) = 0;
    virtual IVYNRecordList copyEntitySchemas(int sourceSchemaId, int targetSchemaId) = 0;
    virtual IVYNRecordList realPageSchemas(int tenderId) = 0;
    virtual IVYNRecordList virtualPageSchemas(int tenderId, int pageIndex) = 0;
    virtual IVYNRecordList pagesOfPageIndex(int tenderId, int pageIndex, bool sort) = 0;
    virtual IVYNRecordPtr createPageElement(int parentId, int kind, int position) = 0;
    virtual IVYNRecordPtr insertPageElement(int parentId, int position) = 0;
    virtual IVYNRecordPtr addPage(int tenderId, int pageIndex, int pageType, int billElementId,
                                  int virtualPageIndex) = 0;
    virtual IVYNRecordList realPages(int tenderId) = 0;
    virtual IVYNRecordList virtualPages(int tenderId, int pageIndex, bool ascending) = 0;
    virtual int entityItemType(const IVYNRecordPtr &entity) = 0;
    virtual QRectF entityRect(const IVYNRecordPtr &entity) = 0;
    virtual IVYNRecordPtr addEntitySchema(int schemaId, int itemType, const QRectF &rect, const QString &description,
                                          double rotationAngle) = 0;
    virtual void removeEntitySchemasOfType(int tenderId, int pageIndex, int virtualPageIndex, int itemType) = 0;
    virtual bool removeEntitySchema(int id) = 0;
    virtual void removeBreakdownEntitySchemas(int pageId) = 0;
    virtual IVYNRecordPtr entitySchema(int id) = 0;
    virtual IVYNRecordList entitySchemas(const IVYNRecordPtr &schema) = 0;
    virtual IVYNRecordList entitySchemasOfPage(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual IVYNRecordList entitySchemasOfType(const IVYNRecordPtr &schema, int itemType) = 0;
    virtual IVYNRecordList entitySchemasOfPageAndType(int tenderId, int pageIndex, int virtualPageIndex,
                                                      int itemType) = 0;
    virtual IVYNRecordList nonBreakdownEntitySchemas(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual IVYNRecordList billItemHeaderEntitySchemas(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    // Sets to true the values of the map whose keys are entity types on the page; adds no keys.
    virtual bool markEntityTypesOfPage(const IVYNRecordPtr &page, QMap<int, bool> &types) = 0;
    virtual bool hasEntityTypeOnPage(const IVYNRecordPtr &page, int type) = 0;
    virtual IVYNRecordPtr pageOfElement(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordPtr eTenderPage(int pageId) = 0;
    virtual IVYNRecordPtr findPage(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual QString pageTypeName(int pageType) = 0;
    virtual bool hasLinkedPages() = 0;
    virtual bool hasAddendumChanges() = 0;
    virtual bool hasPdfETender() = 0;
    virtual int pageTypeOfPage(int pageId) = 0;
    virtual int pageType(const IVYNRecordPtr &page) = 0;
    virtual void setPageType(const IVYNRecordPtr &page, int pageType, bool actual) = 0;
    virtual int pageDetailType(const IVYNRecordPtr &page) = 0;
    virtual IVYNRecordList pageRows(const IVYNRecordPtr &page) = 0;
    virtual IVYNRecordPtr addPageCell(int rowId, int itemType, const QRectF &rect, bool valueValid) = 0;
    virtual IVYNRecordList rowCells(const IVYNRecordPtr &row) = 0;
    virtual int cellItemType(const IVYNRecordPtr &cell) = 0;
    virtual IVYNRecordList cellLinesOfId(int cellId) = 0;
    virtual IVYNRecordList cellLines(const IVYNRecordPtr &cell) = 0;
    virtual IVYNRecordPtr addCellLine(int cellId, const QRectF &rect, const QString &value) = 0;
    virtual QRectF lineRect(const IVYNRecordPtr &line) = 0;
    virtual void clearPageData(const IVYNRecordPtr &page) = 0;
    virtual IVYNRecordPtr addPageRow(int pageId, int itemId, int breakdownItemId) = 0;
    virtual IVYNRecordPtr addSummaryRow(int billElementId) = 0;
    virtual IVYNRecordPtr billItemSummary(int id) = 0;
    virtual QString getAreaTypeName(const VYNETenderAreaNameParam &param) = 0;
    virtual void setPageTemplate(int tenderId, int pageIndex, int virtualPageIndex, const QString &name,
                                 bool isTemplate) = 0;
    virtual bool isTemplatePage(const IVYNRecordPtr &page) = 0;
    virtual bool isTemplateNameExist(const QString &name) = 0;
    // Empty when the name is acceptable, else the message to show.
    virtual QString checkTemplateName(const QString &name) = 0;
    virtual QString getTemplateName(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual void applyTemplate(VYNETenderTemplateApplyParam &param) = 0;
    virtual bool hasBreakdownDataArea(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual VYNTemplateMap getTemplates() = 0;
    virtual IVYNRecordPtr getBillOfPage(int pageId) = 0;
    virtual IVYNRecordPtr getPageByElementDescription(const QString &text) = 0;
    virtual bool isPageLinked(int pageId) = 0;
    virtual bool checkCircularLink(int billElementId, int pageId, QList<QPair<int, int>> &cycle) = 0;
    virtual bool isCircularLink(int billElementId, int pageId) = 0;
    virtual IVYNRecordPtr getLinkedPageOfSummary(int summaryRowId) = 0;
    virtual bool hasLinkedPage(int summaryRowId) = 0;
    virtual IVYNRecordPtr getXlsTenderCellDetail(int id) = 0;
    virtual IVYNRecordPtr getETenderByFileName(const QString &fileName) = 0;
    virtual IVYNRecordPtr getOrCreateXlsTenderCellDetail(int eTenderId, const QString &sheetName, int row, int col,
                                                         const QString &value) = 0;
    virtual IVYNRecordPtr addBillItemQtyXlsDetail(int billItemId, int beExpandDetailId, int xlsCellItemId,
                                                  bool replace) = 0;
    virtual bool removeBillItemQtyXlsDetails(int billItemId, int beExpandDetailId) = 0;
    virtual IVYNRecordList getCellBillItemQtyXlsDetails(int eTenderId, const QString &sheetName, int row, int col) = 0;
    virtual IVYNRecordList getCellLinkedPricingItems(int eTenderId, const QString &sheetName, int row, int col) = 0;
    virtual IVYNRecordList getCellBillItems(int eTenderId, const QString &sheetName, int row, int col) = 0;
    virtual IVYNRecordList getCellPricingBillItems(int eTenderId, const QString &sheetName, int row, int col) = 0;
    virtual IVYNRecordList getSheetQtyLinkedCells(int eTenderId, const QString &sheetName) = 0;
    virtual IVYNRecordList getSheetRateLinkedCells(int eTenderId, const QString &sheetName) = 0;
    virtual void copyBillItemQtyXlsDetails(int fromBillItemId, int fromBEExpandDetailId, int toBillItemId,
                                           int toBEExpandDetailId) = 0;
    virtual IVYNRecordList getBillItemQtyXlsDetails(int billItemId, int beExpandDetailId) = 0;
    virtual bool removeBillItemQtyXlsDetail(int id) = 0;
    virtual int getRecordItemType(const IVYNRecordPtr &record) = 0;
    virtual double getPageAmount(const IVYNRecordPtr &page, const VYNColumnsByBill &columnsByBill) = 0;
    virtual QMap<VYNExpandColumnKey, double> getPageColumnAmounts(const IVYNRecordPtr &page,
                                                                  const VYNColumnsByBill &columnsByBill) = 0;
    virtual void resetPageAmounts(bool full) = 0;
    virtual bool isSummaryPageElement(const IVYNRecordPtr &element) = 0;
    virtual bool isPageTypeZero(const IVYNRecordPtr &element) = 0;
    virtual void removeVirtualPageSchemas(const IVYNRecordList &elements) = 0;
    virtual bool isBillElementPageSummaryRow(const IVYNRecordPtr &summaryRow) = 0;
    virtual void bindPageToElement(const IVYNRecordPtr &element, const IVYNRecordPtr &page, bool markNew) = 0;
    virtual int getAddendumNoOfElement(int billElementId) = 0;
    virtual IVYNRecordPtr getPreviousPage(const IVYNRecordPtr &page) = 0;
    virtual IVYNRecordPtr obtainPage(int tenderId, int pageIndex, int virtualPageIndex) = 0;
    virtual void separatePageElement(const IVYNRecordPtr &page, bool markNew) = 0;
    virtual bool hasBreakdownDataAreaAt(const IVYNRecordPtr &schema, const QRectF &rect) = 0;
    virtual IVYNRecordList setBreakdownTemplates(const QStringList &texts, const IVYNRecordPtr &schema) = 0;
    virtual void removeBreakdownTemplates(const IVYNRecordPtr &schema) = 0;
    virtual bool isPagesEmptyPrice(const IVYNRecordList &pages, const IVYNRecordPtr &column) = 0;
    virtual bool isPageEmptyPrice(const IVYNRecordPtr &page, bool &hasValidItem, const IVYNRecordPtr &column,
                                  bool noPrevious) = 0;
    virtual bool isSummariesEmptyPrice(const IVYNRecordList &rows, const IVYNRecordPtr &column) = 0;
    virtual bool isSummaryLinkEmptyPrice(const IVYNRecordPtr &row, bool &hasValidItem,
                                         const IVYNRecordPtr &column) = 0;
    virtual QString getPagesEmptyPriceText(const IVYNRecordList &pages, const IVYNRecordPtr &column) = 0;
    virtual QString getPageEmptyPriceText(const IVYNRecordPtr &page, bool &hasValidItem, const IVYNRecordPtr &column,
                                          bool noPrevious) = 0;
    virtual QString getEmptyPriceText(const IVYNRecordPtr &page, const IVYNRecordPtr &column, bool noPrevious) = 0;
    virtual void beginLookupCache() = 0;
    virtual void endLookupCache() = 0;
    virtual QMap<int, VYNETenderCellStyle> getCellStyles() = 0;
    virtual VYNETenderCellStyle getCellStyle(int headerType) = 0;
    virtual void setCellStyle(int headerType, const VYNETenderCellStyle &style) = 0;
    virtual IVYNRecordPtr getCellStyleRecord(int headerType) = 0;
    virtual QString getUniqueETenderName(const QString &baseName) = 0;
    virtual int getMaxAddendumNo() = 0;
    virtual int getExtraAreaCount(const IVYNRecordPtr &page, const int &areaType) = 0;
    virtual bool isExpandColumnMismatch(const IVYNRecordPtr &page) = 0;
    virtual QList<int> getBillElementIDsOfPage(const IVYNRecordPtr &page) = 0;
    virtual IVYNRecordPtr getPreviousPageElement(const IVYNRecordPtr &element) = 0;
};
