#pragma once

#include "IVYNETenderDelegate.h"
#include "IVYNRecord.h"
#include "VYNExpandColumnKey.h"

#include <QMap>
#include <QSet>

class VYNBillElementDelegate;
class VYNBillElementTree;
class VYNETenderPageLookup;

// The amounts of e-tender pages per expand column: of a bill page its priced
// items, of a summary page the rows and linked pages it collects, plus the
// amount a page carries over from the page before it. The amounts are kept
// until the next reset; callers reset after prices, rows, links or pages change.
class VYNPageAmounts
{
public:
    using VYNColumnsByBill = IVYNETenderDelegate::VYNColumnsByBill;
    using VYNColumnAmounts = QMap<VYNExpandColumnKey, double>;

    VYNPageAmounts(VYNBillElementDelegate &elements, VYNBillElementTree &tree, VYNETenderPageLookup &pages);

    double getPageAmount(const IVYNRecordPtr &page, const VYNColumnsByBill &columnsByBill);
    VYNColumnAmounts getPageColumnAmounts(const IVYNRecordPtr &page, const VYNColumnsByBill &columnsByBill);
    // Forgets the amounts; a full reset also builds the carry set again.
    void resetPageAmounts(bool full);
    void clearETenderAmountDetails();

    // A batch of summary amount calculations: pages met twice answer from the memo.
    void beginBatchMemo();
    void endBatchMemo();
    bool isBatchMemoOn() const;

    // The values of a summary row (or bill item) in its bill's total columns, by column position.
    VYNColumnAmounts summaryColumnValues(const IVYNRecordPtr &row);
    // The summary rows of a page element, in row order.
    IVYNRecordList summaryRowsOf(int elementId);
    static void addColumnAmounts(VYNColumnAmounts &into, const VYNColumnAmounts &from);

private:
    VYNColumnAmounts computePageColumnAmounts(const IVYNRecordPtr &page, const VYNColumnsByBill &columnsByBill);
    VYNColumnAmounts billPageColumnAmounts(int elementId, const VYNColumnsByBill &columnsByBill);
    VYNColumnAmounts summaryPageColumnAmounts(const IVYNRecordPtr &page, const VYNColumnsByBill &columnsByBill);
    VYNColumnAmounts unitSummaryPageColumnAmounts(const IVYNRecordPtr &page, const VYNColumnsByBill &columnsByBill);
    VYNColumnAmounts townHouseSummaryPageColumnAmounts(const IVYNRecordPtr &page,
                                                       const VYNColumnsByBill &columnsByBill);
    static void multiplyColumnAmounts(VYNColumnAmounts &into, const VYNColumnAmounts &by);
    IVYNRecordPtr summaryColumnDetail(const IVYNRecordPtr &row, const IVYNRecordPtr &column);
    // The page that the row links to, when it is another page carrying its total forward.
    IVYNRecordPtr linkedPageOf(const IVYNRecordPtr &row, const IVYNRecordPtr &page);
    bool carriesPreviousPage(const IVYNRecordPtr &page, const IVYNRecordPtr &previous);
    int pageEntityCount(int elementId, int entityType);
    // The pages of PDF tenders that may carry over the previous page's amount.
    void buildCarrySet();

    VYNBillElementDelegate &m_elements;
    VYNBillElementTree &m_tree;
    VYNETenderPageLookup &m_pages;
    // Page ID -> the page's amount.
    QMap<int, double> m_eTenderPageAmounts;
    // Page ID -> the page's amounts by column position.
    QMap<int, VYNColumnAmounts> m_eTenderAmountDetails;
    // The carry set.
    QSet<int> m_eTenderAmountObjects;
    bool m_batchMemoOn = false;
    QMap<int, IVYNRecordPtr> m_batchSeenRecords;
    // Pages whose amounts are being worked out; a page met again answers 0.
    QSet<int> m_pagesInProgress;
};
