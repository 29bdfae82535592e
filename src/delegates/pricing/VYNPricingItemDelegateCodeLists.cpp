// Lists of coded resources and the code entries of code lists.

#include "VYNPricingItemDelegate.h"

#include "VYNPricingItemDelegatePrivate.h"

#include <QFont>

IVYNRecordList VYNPricingItemDelegate::allCodedResources()
{
    d->notBuiltYet("allCodedResources");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::codedResourcesOfType(int itemType)
{
    Q_UNUSED(itemType)
    d->notBuiltYet("codedResourcesOfType");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::sortedCodedResourceList(bool withUnitRates)
{
    Q_UNUSED(withUnitRates)
    d->notBuiltYet("sortedCodedResourceList");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::codedResourceList(bool withUnitRates, bool sortByCode)
{
    Q_UNUSED(withUnitRates)
    Q_UNUSED(sortByCode)
    d->notBuiltYet("codedResourceList");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::ownResources()
{
    d->notBuiltYet("ownResources");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::ownResourcesMissingFromLibrary(IVYNProjectDelegates *library)
{
    Q_UNUSED(library)
    d->notBuiltYet("ownResourcesMissingFromLibrary");
    return IVYNRecordList();
}

IVYNRecordList VYNPricingItemDelegate::allCodedRows()
{
    d->notBuiltYet("allCodedRows");
    return IVYNRecordList();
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
    d->notBuiltYet("codeListEntries");
    return QStringList();
}

QSet<QString> VYNPricingItemDelegate::codesUsingItem(const IVYNRecordPtr &item)
{
    Q_UNUSED(item)
    d->notBuiltYet("codesUsingItem");
    return QSet<QString>();
}

QSet<QString> VYNPricingItemDelegate::codesUsingItemOfType(const IVYNRecordPtr &item, int itemType)
{
    Q_UNUSED(item)
    Q_UNUSED(itemType)
    d->notBuiltYet("codesUsingItemOfType");
    return QSet<QString>();
}

QStringList VYNPricingItemDelegate::customTradeCodes(const QString &tableName)
{
    Q_UNUSED(tableName)
    d->notBuiltYet("customTradeCodes");
    return QStringList();
}
