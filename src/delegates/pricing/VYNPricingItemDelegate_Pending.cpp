// Operations whose rules come with a later step of the pricing delegate: each
// logs that it is not built yet and gives its failure value.

#include "VYNPricingItemDelegate.h"

#include <QFont>

IVYNRecordList VYNPricingItemDelegate::allCodedResources()
{
    notBuiltYet("allCodedResources");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::codedResourcesOfType(int itemType)
{
    Q_UNUSED(itemType)
    notBuiltYet("codedResourcesOfType");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::sortedCodedResourceList(bool withUnitRates)
{
    Q_UNUSED(withUnitRates)
    notBuiltYet("sortedCodedResourceList");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::codedResourceList(bool withUnitRates, bool sortByCode)
{
    Q_UNUSED(withUnitRates)
    Q_UNUSED(sortByCode)
    notBuiltYet("codedResourceList");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::ownResources()
{
    notBuiltYet("ownResources");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::ownResourcesMissingFromLibrary(IVYNProjectDelegates *library)
{
    Q_UNUSED(library)
    notBuiltYet("ownResourcesMissingFromLibrary");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::allCodedRows()
{
    notBuiltYet("allCodedRows");
    return IVYNRecordList();
}

void VYNPricingItemDelegate::copyValues(IVYNRecordPtr source, IVYNRecordPtr target)
{
    Q_UNUSED(source)
    Q_UNUSED(target)
    notBuiltYet("copyValues");
}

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

QString VYNPricingItemDelegate::excelCellReferenceText(const VYNResourceRateRequest &request)
{
    Q_UNUSED(request)
    notBuiltYet("excelCellReferenceText");
    return QString();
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

bool VYNPricingItemDelegate::hasRateLibraryItem(const QString &scheduleProjectGuid, IVYNRecordPtr scheduleItem)
{
    Q_UNUSED(scheduleProjectGuid)
    Q_UNUSED(scheduleItem)
    notBuiltYet("hasRateLibraryItem");
    return false;
}

IVYNRecordPtr VYNPricingItemDelegate::rateLibraryItemByProjectId(const int &externalProjectId,
                                                                 IVYNRecordPtr scheduleItem)
{
    Q_UNUSED(externalProjectId)
    Q_UNUSED(scheduleItem)
    notBuiltYet("rateLibraryItemByProjectId");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNPricingItemDelegate::rateLibraryItem(const QString &scheduleProjectGuid, IVYNRecordPtr scheduleItem)
{
    Q_UNUSED(scheduleProjectGuid)
    Q_UNUSED(scheduleItem)
    notBuiltYet("rateLibraryItem");
    return IVYNRecordPtr();
}

bool VYNPricingItemDelegate::addReferenceMapRow(const QString &text, IVYNProjectDelegate *scheduleProject,
                                                IVYNRecordPtr scheduleItem, IVYNRecordPtr libraryRecord)
{
    Q_UNUSED(text)
    Q_UNUSED(scheduleProject)
    Q_UNUSED(scheduleItem)
    Q_UNUSED(libraryRecord)
    notBuiltYet("addReferenceMapRow");
    return false;
}

IVYNRecordList VYNPricingItemDelegate::itemsFromRateLibrary(IVYNProjectDelegates *library)
{
    Q_UNUSED(library)
    notBuiltYet("itemsFromRateLibrary");
    return IVYNRecordList();
}

IVYNRecordPtr VYNPricingItemDelegate::copyItemToElement(const IVYNRecordPtr &source,
                                                        const IVYNRecordPtr &pricingElement,
                                                        const IVYNRecordPtr &parent, int index)
{
    Q_UNUSED(source)
    Q_UNUSED(pricingElement)
    Q_UNUSED(parent)
    Q_UNUSED(index)
    notBuiltYet("copyItemToElement");
    return IVYNRecordPtr();
}

QStringList VYNPricingItemDelegate::codeListEntries(const IVYNRecordList &records, const QFont &font,
                                                    bool withDescription,
                                                    QMap<QString, std::shared_ptr<IVYNRecord>> &entryRecords,
                                                    const IVYNRecordPtr &current, QString &currentEntry)
{
    Q_UNUSED(records)
    Q_UNUSED(font)
    Q_UNUSED(withDescription)
    Q_UNUSED(entryRecords)
    Q_UNUSED(current)
    Q_UNUSED(currentEntry)
    notBuiltYet("codeListEntries");
    return QStringList();
}

QSet<QString> VYNPricingItemDelegate::codesUsingItem(const IVYNRecordPtr &item)
{
    Q_UNUSED(item)
    notBuiltYet("codesUsingItem");
    return QSet<QString>();
}

QSet<QString> VYNPricingItemDelegate::codesUsingItemOfType(const IVYNRecordPtr &item, int itemType)
{
    Q_UNUSED(item)
    Q_UNUSED(itemType)
    notBuiltYet("codesUsingItemOfType");
    return QSet<QString>();
}

QStringList VYNPricingItemDelegate::customTradeCodes(const QString &tableName)
{
    Q_UNUSED(tableName)
    notBuiltYet("customTradeCodes");
    return QStringList();
}

void VYNPricingItemDelegate::importBillItemPricing(IVYNProjectDelegates *source, const IVYNRecordPtr &sourceBillItem,
                                                   const IVYNRecordPtr &targetBillItem, bool withType12)
{
    Q_UNUSED(source)
    Q_UNUSED(sourceBillItem)
    Q_UNUSED(targetBillItem)
    Q_UNUSED(withType12)
    notBuiltYet("importBillItemPricing");
}

void VYNPricingItemDelegate::normalizeItemFields(IVYNRecordPtr item)
{
    // As written, the clean-up would also clear the links, expressions and
    // precisions that the applicability table leaves out (a unit rate's
    // RateExpr); it waits for its own step.
    Q_UNUSED(item)
    notBuiltYet("normalizeItemFields");
}
