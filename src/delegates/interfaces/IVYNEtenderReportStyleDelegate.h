#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"
#include "VYNTemplateInfo.h"

#include <QList>

class IVYNTable;

// The records of the report tables: pages and their settings, page-number
// formats, headers, cell, line, font and item styles, bodies, summaries,
// header and footer areas, paper kinds, the display tree and the template
// information. A missing table gives null records and empty lists.
class VYNBUSINESSDELEGATES_EXPORT IVYNEtenderReportStyleDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNEtenderReportStyleDelegate() = default;
    IVYNEtenderReportStyleDelegate(const IVYNEtenderReportStyleDelegate &) = default;
    IVYNEtenderReportStyleDelegate &operator=(const IVYNEtenderReportStyleDelegate &) = default;

    virtual IVYNRecordPtr reportPageOfType(int pageType) = 0;
    virtual IVYNRecordList reportPages() = 0;
    virtual IVYNRecordPtr newReportPage(int pageType, int pageSettingId, int pageNumberFormatId) = 0;
    virtual IVYNRecordPtr reportPageSetting(int id) = 0;
    virtual IVYNRecordList reportPageSettings() = 0;
    virtual IVYNRecordPtr newReportPageSetting(const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordList reportPageCommonSettings() = 0;
    virtual IVYNRecordPtr pageNumberFormatOfPageType(int pageType) = 0;
    virtual IVYNRecordPtr pageNumberFormat(int id, bool isPrivate) = 0;
    virtual IVYNRecordList privatePageNumberFormats() = 0;
    virtual IVYNRecordPtr privatePageNumberFormat(int pageType, int billElementId) = 0;
    virtual IVYNRecordPtr newPrivatePageNumberFormat(int pageType, int billElementId) = 0;
    virtual IVYNRecordList pageHeaders(int reportPageId) = 0;
    virtual IVYNRecordPtr pageHeaderRecord(int id) = 0;
    virtual IVYNRecordPtr newPageHeader(int reportPageId, int cellStyleId, const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordPtr cellStyle(int id) = 0;
    virtual IVYNRecordList cellStyles() = 0;
    virtual IVYNRecordPtr newCellStyleWithLines(int leftLineStyleId, int topLineStyleId, int rightLineStyleId,
                                                int bottomLineStyleId, const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordPtr newCellStyle(const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordPtr lineStyleRecord(int id) = 0;
    virtual IVYNRecordPtr newLineStyle(const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordPtr fontStyleRecord(int id) = 0;
    virtual IVYNRecordPtr newFontStyle(const IVYNRecordPtr &source) = 0;
    // With unshare, a style that other relations use as well is copied for each relation of the page.
    virtual IVYNRecordList pageItemStyles(int reportPageId, bool unshare) = 0;
    virtual IVYNRecordPtr itemStyle(int id) = 0;
    virtual IVYNRecordPtr newItemStyle(int reportPageId, const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordPtr newItemsStyleRelation(int reportPageId, int itemStyleId) = 0;
    virtual IVYNRecordList pageBodies(int reportPageId) = 0;
    virtual IVYNRecordPtr newPageBody(int headerId, int cellStyleId, const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordList pageSummaries(int reportPageId, bool all) = 0;
    virtual IVYNRecordPtr newPageSummary(int headerId, int cellStyleId, const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordList pageHeaderAreas(int reportPageId) = 0;
    virtual IVYNRecordPtr newPageHeaderArea(int reportPageId, int cellStyleId, const IVYNRecordPtr &source) = 0;
    virtual IVYNRecordList pageFooterAreas(int reportPageId) = 0;
    virtual IVYNRecordPtr newPageFooterArea(int reportPageId, int cellStyleId, const IVYNRecordPtr &source) = 0;
    virtual int reportPageType(int reportPageId) = 0;
    virtual int billItemFieldDataType(const QString &fieldName) = 0;
    virtual void setPageAnnotationSymbol(const QString &symbol, int kind) = 0;
    virtual int paperTypeOfCategory(int pageCategoryCode) = 0;
    virtual void setPaperTypeOfCategory(int pageCategoryCode, int paperType) = 0;
    virtual IVYNRecordPtr reportDisplay(int reportKind) = 0;
    virtual IVYNRecordList reportDisplayChildren(const IVYNRecordPtr &display) = 0;
    virtual IVYNRecordList subReportDisplays(const IVYNRecordPtr &display) = 0;
    virtual IVYNRecordList displayPages(const IVYNRecordPtr &display) = 0;
    virtual IVYNRecordList displayPageChildren(const IVYNRecordPtr &displayPage) = 0;
    virtual IVYNRecordList displayPageChildrenOfKind(const IVYNRecordPtr &displayPage, int pageKind) = 0;
    virtual IVYNRecordList displayItems(const IVYNRecordPtr &displayPage) = 0;
    virtual IVYNRecordList displayCells(const IVYNRecordPtr &displayItem) = 0;
    virtual IVYNRecordPtr billItemOfDisplayCell(const IVYNRecordPtr &displayCell) = 0;
    virtual IVYNRecordPtr displayItemOfCell(const IVYNRecordPtr &displayCell) = 0;
    virtual bool saveTemplateInfo(const VYNTemplateInfo &info) = 0;
    virtual bool clearTemplateInfo() = 0;
    virtual VYNTemplateInfo templateInfo() = 0;
    // The fourteen report style tables in a fixed order, null where one is missing.
    virtual QList<IVYNTable *> reportStyleTables() = 0;
    virtual int numberFormat(int kind) = 0;
};
