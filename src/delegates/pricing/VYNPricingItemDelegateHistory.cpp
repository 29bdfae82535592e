// History pricing items: the copies this project keeps of items taken over from other projects.

#include "VYNPricingItemDelegate.h"

IVYNRecordPtr VYNPricingItemDelegate::createHistoryItem(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(sourceProject)
    notBuiltYet("createHistoryItem");
    return IVYNRecordPtr();
}

void VYNPricingItemDelegate::recordOrigin(IVYNRecordPtr item, IVYNRecordPtr origin, IVYNProjectDelegates *originProject,
                                          IVYNProjectDelegates *thisProject)
{
    Q_UNUSED(item)
    Q_UNUSED(origin)
    Q_UNUSED(originProject)
    Q_UNUSED(thisProject)
    notBuiltYet("recordOrigin");
}

bool VYNPricingItemDelegate::sourceCodeInUse(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(sourceProject)
    notBuiltYet("sourceCodeInUse");
    return false;
}

bool VYNPricingItemDelegate::collectConflictingCodes(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject,
                                                     QStringList &codes)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(sourceProject)
    Q_UNUSED(codes)
    notBuiltYet("collectConflictingCodes");
    return false;
}

bool VYNPricingItemDelegate::refreshHistoryItem(IVYNRecordPtr sourceItem, IVYNProjectDelegates *sourceProject,
                                                int externalProjectId)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(sourceProject)
    Q_UNUSED(externalProjectId)
    notBuiltYet("refreshHistoryItem");
    return false;
}

void VYNPricingItemDelegate::removeHistoryOfItem(int externalProjectId, int itemId)
{
    Q_UNUSED(externalProjectId)
    Q_UNUSED(itemId)
    notBuiltYet("removeHistoryOfItem");
}

void VYNPricingItemDelegate::dropExternalProject(QString guid)
{
    Q_UNUSED(guid)
    notBuiltYet("dropExternalProject");
}

int VYNPricingItemDelegate::historyItemType(IVYNRecordPtr record)
{
    Q_UNUSED(record)
    notBuiltYet("historyItemType");
    return -1;
}

IVYNRecordPtr VYNPricingItemDelegate::libraryHistoryItem(IVYNRecordPtr historyItem)
{
    Q_UNUSED(historyItem)
    notBuiltYet("libraryHistoryItem");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::mainHistoryItem(IVYNRecordPtr historyItem)
{
    Q_UNUSED(historyItem)
    notBuiltYet("mainHistoryItem");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::findHistoryItem(const QString &projectGuid, IVYNRecordPtr item)
{
    Q_UNUSED(projectGuid)
    Q_UNUSED(item)
    notBuiltYet("findHistoryItem");
    return IVYNRecordPtr();
}
