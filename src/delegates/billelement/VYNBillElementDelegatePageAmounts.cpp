// The amounts of e-tender pages, worked out by the page amounts part, and the
// small page tests that come with them.
#include "VYNBillElementDelegate.h"

#include "IVYNTable.h"
#include "VYNBillElementDelegatePrivate.h"
#include "billelement.h"
#include "billitemsummary.h"
#include "etenderpage.h"
#include "vynbillelementutils.h"

#include <algorithm>

using namespace vynbillelementutils;

namespace {

const QString kItemType = QStringLiteral("ItemType");

} // namespace

double VYNBillElementDelegate::getPageAmount(const IVYNRecordPtr &page,
                                             const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
{
    return d->amounts.getPageAmount(page, columnsByBill);
}

QMap<VYNExpandColumnKey, double> VYNBillElementDelegate::getPageColumnAmounts(
    const IVYNRecordPtr &page, const IVYNETenderDelegate::VYNColumnsByBill &columnsByBill)
{
    return d->amounts.getPageColumnAmounts(page, columnsByBill);
}

void VYNBillElementDelegate::resetPageAmounts(bool full)
{
    d->amounts.resetPageAmounts(full);
}

void VYNBillElementDelegate::beginBatchMemo()
{
    d->amounts.beginBatchMemo();
}

void VYNBillElementDelegate::endBatchMemo()
{
    d->amounts.endBatchMemo();
}

bool VYNBillElementDelegate::isBatchMemoOn() const
{
    return d->amounts.isBatchMemoOn();
}

int VYNBillElementDelegate::getRecordItemType(const IVYNRecordPtr &record)
{
    return integer(record, kItemType);
}

bool VYNBillElementDelegate::isSummaryPageElement(const IVYNRecordPtr &element)
{
    const int type = getItemType(element);
    if (type != billelement::bePage && type != billelement::beSubPage)
        return false;
    if (const IVYNRecordPtr page = d->pageLookup.firstPageOfElement(element->id()))
        return etenderpage::isSummaryPageType(static_cast<etenderpage::VYNPageType>(pageType(page)));
    const IVYNRecordList rows = d->amounts.summaryRowsOf(element->id());
    return std::any_of(rows.begin(), rows.end(), [](const IVYNRecordPtr &row) {
        const int rowType = integer(row, kItemType);
        return rowType != billitemsummary::bsBillHead && rowType != billitemsummary::bsElementHead
               && rowType != billitemsummary::bsPageHead;
    });
}

bool VYNBillElementDelegate::isPageTypeZero(const IVYNRecordPtr &element)
{
    const int type = getItemType(element);
    if (type != billelement::bePage && type != billelement::beSubPage)
        return false;
    const IVYNRecordPtr page = d->pageLookup.firstPageOfElement(element->id());
    return page && pageType(page) == etenderpage::ptNone;
}

void VYNBillElementDelegate::removeVirtualPageSchemas(const IVYNRecordList &elements)
{
    for (const IVYNRecordPtr &element : elements) {
        const int type = getItemType(element);
        if (type != billelement::bePage && type != billelement::beSubPage)
            continue;
        const IVYNRecordPtr page = d->pageLookup.firstPageOfElement(element->id());
        if (!page || integer(page, QStringLiteral("VirtualPageIndex")) < 1)
            continue;
        const IVYNRecordPtr schema = pageSchema(integer(page, QStringLiteral("ETenderID")),
                                                integer(page, QStringLiteral("PageIndex")),
                                                integer(page, QStringLiteral("VirtualPageIndex")));
        if (schema && schema->table())
            schema->table()->removeRecord(schema);
    }
}

bool VYNBillElementDelegate::isBillElementPageSummaryRow(const IVYNRecordPtr &summaryRow)
{
    const int type = integer(summaryRow, kItemType);
    return type == billitemsummary::bsBillHead || type == billitemsummary::bsElementHead
           || type == billitemsummary::bsPageHead;
}
