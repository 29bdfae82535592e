#pragma once

#include "IVYNRecord.h"

#include <QList>
#include <QPair>
#include <QString>

class VYNBillElementDelegate;
class VYNETenderPageLookup;

// The links of summary rows ("BillItemSummary") to e-tender pages: a master
// row (a line without "MasterItemID") and the further links under it. When a
// page or column goes, its links are removed and a master row takes over the
// next link; a link never closes a loop of pages.
class VYNSummaryLinks
{
public:
    VYNSummaryLinks(VYNBillElementDelegate &elements, VYNETenderPageLookup &pages);

    void releaseLinksToElementPage(const IVYNRecordPtr &element);
    void releaseLinksToTenderPages(int tenderId);
    void releaseLinksToExpandColumn(int columnId);
    void transferPageLinks(const IVYNRecordPtr &fromElement, const IVYNRecordPtr &toElement);
    // The master row of a link row followed by its further links.
    IVYNRecordList summaryLinkRows(const IVYNRecordPtr &row);
    bool isCircularPageLink(int elementId, int pageId);
    bool checkCircularLink(int billElementId, int pageId, QList<QPair<int, int>> &cycle);

private:
    bool isMasterLinkItem(const IVYNRecordPtr &row);
    // goingPageId: the page whose links are being released; a row never keeps a link to it.
    bool promoteNextLink(const IVYNRecordPtr &row, int goingPageId);
    void releaseLinkRows(const QString &fieldName, int id, int goingPageId);
    // Whether a link from the page to the element closes a ring; the ring's links into `cycle` when asked.
    bool runPageLinkCheck(int elementId, int pageId, QList<QPair<int, int>> *cycle);

    VYNBillElementDelegate &m_elements;
    VYNETenderPageLookup &m_pages;
};
