// History pricing items: the copies this project keeps of items taken over from other projects.

#include "VYNPricingItemDelegate.h"

#include "VYNPricingItemDelegatePrivate.h"

IVYNRecordPtr VYNPricingItemDelegate::createHistoryItem(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(sourceProject)
    d->notBuiltYet("createHistoryItem");
    return IVYNRecordPtr();
}

void VYNPricingItemDelegate::recordOrigin(IVYNRecordPtr item, IVYNRecordPtr origin, IVYNProjectDelegates *originProject,
                                          IVYNProjectDelegates *thisProject)
{
    Q_UNUSED(item)
    Q_UNUSED(origin)
    Q_UNUSED(originProject)
    Q_UNUSED(thisProject)
    d->notBuiltYet("recordOrigin");
}

bool VYNPricingItemDelegate::sourceCodeInUse(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(sourceProject)
    d->notBuiltYet("sourceCodeInUse");
    return false;
}

bool VYNPricingItemDelegate::collectConflictingCodes(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject,
                                                     QStringList &codes)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(sourceProject)
    Q_UNUSED(codes)
    d->notBuiltYet("collectConflictingCodes");
    return false;
}

bool VYNPricingItemDelegate::refreshHistoryItem(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject,
                                                int externalProjectId)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(sourceProject)
    Q_UNUSED(externalProjectId)
    d->notBuiltYet("refreshHistoryItem");
    return false;
}

void VYNPricingItemDelegate::removeHistoryOfItem(int externalProjectId, int itemId)
{
    Q_UNUSED(externalProjectId)
    Q_UNUSED(itemId)
    d->notBuiltYet("removeHistoryOfItem");
}

void VYNPricingItemDelegate::dropExternalProject(QString guid)
{
    Q_UNUSED(guid)
    d->notBuiltYet("dropExternalProject");
}

int VYNPricingItemDelegate::historyItemType(IVYNRecordPtr record)
{
    Q_UNUSED(record)
    d->notBuiltYet("historyItemType");
    return -1;
}

IVYNRecordPtr VYNPricingItemDelegate::libraryHistoryItem(IVYNRecordPtr historyItem)
{
    Q_UNUSED(historyItem)
    d->notBuiltYet("libraryHistoryItem");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::mainHistoryItem(IVYNRecordPtr historyItem)
{
    Q_UNUSED(historyItem)
    d->notBuiltYet("mainHistoryItem");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::findHistoryItem(const QString &projectGuid, IVYNRecordPtr item)
{
    Q_UNUSED(projectGuid)
    Q_UNUSED(item)
    d->notBuiltYet("findHistoryItem");
    return IVYNRecordPtr();
}
