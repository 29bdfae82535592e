// References between schedule-of-rates items and rate library items, and links to Excel tender cells.

#include "VYNPricingItemDelegate.h"

#include "VYNPricingItemDelegatePrivate.h"

QString VYNPricingItemDelegate::excelCellReferenceText(const VYNResourceRateRequest &request)
{
    Q_UNUSED(request)
    d->notBuiltYet("excelCellReferenceText");
    return QString();
}

bool VYNPricingItemDelegate::hasRateLibraryItem(const QString &scheduleProjectGuid, IVYNRecordPtr scheduleItem)
{
    Q_UNUSED(scheduleProjectGuid)
    Q_UNUSED(scheduleItem)
    d->notBuiltYet("hasRateLibraryItem");
    return false;
}

IVYNRecordPtr VYNPricingItemDelegate::rateLibraryItemByProjectId(const int &externalProjectId,
                                                                 IVYNRecordPtr scheduleItem)
{
    Q_UNUSED(externalProjectId)
    Q_UNUSED(scheduleItem)
    d->notBuiltYet("rateLibraryItemByProjectId");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::rateLibraryItem(const QString &scheduleProjectGuid, IVYNRecordPtr scheduleItem)
{
    Q_UNUSED(scheduleProjectGuid)
    Q_UNUSED(scheduleItem)
    d->notBuiltYet("rateLibraryItem");
    return IVYNRecordPtr();
}

bool VYNPricingItemDelegate::addReferenceMapRow(const QString &text, IVYNProjectDelegate *scheduleProject,
                                                IVYNRecordPtr scheduleItem, IVYNRecordPtr libraryRecord)
{
    Q_UNUSED(text)
    Q_UNUSED(scheduleProject)
    Q_UNUSED(scheduleItem)
    Q_UNUSED(libraryRecord)
    d->notBuiltYet("addReferenceMapRow");
    return false;
}

IVYNRecordList VYNPricingItemDelegate::itemsFromRateLibrary(IVYNProjectDelegates *library)
{
    Q_UNUSED(library)
    d->notBuiltYet("itemsFromRateLibrary");
    return IVYNRecordList();
}
