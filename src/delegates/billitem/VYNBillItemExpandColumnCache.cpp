#include "VYNBillItemExpandColumnCache.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNTable.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemDelegatePrivate.h"
#include "beexpandcolumn.h"
#include "vynnames.h"

using vynnames::isSameName;

VYNBillItemExpandColumnCache::VYNBillItemExpandColumnCache(VYNBillItemDelegatePrivate &d)
    : d(d)
    , expandColumnTable(d.q.findTable(QStringLiteral("BEExpandColumn")))
{
}

void VYNBillItemExpandColumnCache::loadSpecialColumns(const QString &projectGuid)
{
    IVYNBillElementDelegate *elements = d.billElements();
    const IVYNRecordPtr root = elements ? elements->getProjectRootElement(projectGuid) : IVYNRecordPtr();
    if (!root)
        return;
    for (int kind : {beexpandcolumn::ecNetRate, beexpandcolumn::ecNetAmount}) {
        const IVYNRecordList columns = elements->getExpandColumns(root, kind);
        if (!columns.isEmpty() && columns.first())
            projectExpandColumns.insert(kind, columns.first());
    }
}

IVYNRecordPtr VYNBillItemExpandColumnCache::specialColumn(int kind) const
{
    return projectExpandColumns.value(kind);
}

void VYNBillItemExpandColumnCache::beginElement(const IVYNRecordPtr &element)
{
    elementCacheActive = true;
    elementAmountColumns.clear();
    elementRateColumns.clear();
    if (IVYNBillElementDelegate *elements = d.billElements()) {
        elementAmountColumns = elements->getExpandColumns(element, beexpandcolumn::ecTotal);
        elementRateColumns = elements->getExpandColumns(element, beexpandcolumn::ecRate);
    }
}

void VYNBillItemExpandColumnCache::endElement()
{
    elementCacheActive = false;
    elementAmountColumns.clear();
    elementRateColumns.clear();
}

IVYNRecordList VYNBillItemExpandColumnCache::columnsForRecalc(const IVYNRecordPtr &item, int kind)
{
    if (elementCacheActive)
        return kind == beexpandcolumn::ecTotal ? elementAmountColumns : elementRateColumns;
    // Asked after every field change: a project without expand columns answers at once.
    if (expandColumnTable && expandColumnTable->recordsCount() == 0)
        return IVYNRecordList();
    IVYNBillElementDelegate *elements = d.billElements();
    return elements && item ? elements->getExpandColumns(item->asInteger(QStringLiteral("BillElementID"), true), kind)
                            : IVYNRecordList();
}

void VYNBillItemExpandColumnCache::beginPaste()
{
    pasteRateColumns.clear();
    pasteColumnsByDescription.clear();
    pasteCacheActive = true;
}

void VYNBillItemExpandColumnCache::endPaste()
{
    pasteCacheActive = false;
    pasteRateColumns.clear();
    pasteColumnsByDescription.clear();
}

IVYNRecordList VYNBillItemExpandColumnCache::rateColumnsOfElement(int billElementId)
{
    IVYNBillElementDelegate *elements = d.billElements();
    if (billElementId < 0 || !elements)
        return IVYNRecordList();
    if (!pasteCacheActive)
        return elements->getExpandColumns(billElementId, beexpandcolumn::ecRate);
    const auto cached = pasteRateColumns.constFind(billElementId);
    if (cached != pasteRateColumns.constEnd())
        return cached.value();
    const IVYNRecordList columns = elements->getExpandColumns(billElementId, beexpandcolumn::ecRate);
    pasteRateColumns.insert(billElementId, columns);
    return columns;
}

IVYNRecordPtr VYNBillItemExpandColumnCache::matchByDescription(const IVYNRecordPtr &column, int billElementId,
                                                               const IVYNRecordList &candidates)
{
    if (!column)
        return IVYNRecordPtr();
    const QString description = column->asString(QStringLiteral("Description"));
    if (!pasteCacheActive) {
        for (const IVYNRecordPtr &candidate : candidates) {
            if (candidate && isSameName(candidate->asString(QStringLiteral("Description")), description))
                return candidate;
        }
        return IVYNRecordPtr();
    }
    auto byDescription = pasteColumnsByDescription.find(billElementId);
    if (byDescription == pasteColumnsByDescription.end()) {
        QHash<QString, IVYNRecordPtr> map;
        for (const IVYNRecordPtr &candidate : candidates) {
            if (candidate)
                map.insert(candidate->asString(QStringLiteral("Description")), candidate);
        }
        byDescription = pasteColumnsByDescription.insert(billElementId, map);
    }
    return byDescription->value(description);
}
