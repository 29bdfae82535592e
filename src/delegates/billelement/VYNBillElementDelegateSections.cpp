// The final summary sections of the project's bills: one per column group of a
// bill with several groups, else one per bill; their names are saved in
// "SectionSummaryRelation".
#include "VYNBillElementDelegate.h"

#include "VYNBillElementDelegatePrivate.h"

QList<QMap<int, IVYNRecordPtr>> VYNBillElementDelegate::getSectionColumns()
{
    return d->sections.getSectionColumns();
}

void VYNBillElementDelegate::saveFSSections(const QList<std::shared_ptr<VYNFSSectionInfo>> &sections)
{
    d->sections.saveFSSections(sections);
}

QList<std::shared_ptr<VYNFSSectionInfo>> VYNBillElementDelegate::getFSSections(bool refresh)
{
    return d->sections.getFSSections(refresh);
}

void VYNBillElementDelegate::setFSSectionNameOfBill(int billId, const QString &sectionName)
{
    d->sections.setFSSectionNameOfBill(billId, sectionName);
}

void VYNBillElementDelegate::setFSSectionNameOfColumn(const QString &columnName, const QString &sectionName)
{
    d->sections.setFSSectionNameOfColumn(columnName, sectionName);
}

QStringList *VYNBillElementDelegate::getFSSectionKeys(const QString &sectionName)
{
    return d->sections.getFSSectionKeys(sectionName);
}
