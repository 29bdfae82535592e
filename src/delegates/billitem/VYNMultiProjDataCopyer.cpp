#include "VYNMultiProjDataCopyer.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "VYNBillItemDelegate.h"
#include "VYNJOVDelegate.h"

VYNMultiProjDataCopyer::VYNMultiProjDataCopyer(IVYNProjectDelegates *source, IVYNProjectDelegates *target)
    : m_source(source)
    , m_target(target)
{
}

bool VYNMultiProjDataCopyer::isSameProj() const
{
    return m_source == m_target;
}

IVYNBillItemDelegate *VYNMultiProjDataCopyer::billItemDelegate(bool fromSource) const
{
    IVYNProjectDelegates *side = registry(fromSource);
    return side ? side->billItemDelegate() : nullptr;
}

IVYNRefBillItemDelegate *VYNMultiProjDataCopyer::refBillItemDelegate(bool fromSource) const
{
    IVYNProjectDelegates *side = registry(fromSource);
    return side ? side->refBillItemDelegate() : nullptr;
}

IVYNBillElementDelegate *VYNMultiProjDataCopyer::billElementDelegate(bool fromSource) const
{
    IVYNProjectDelegates *side = registry(fromSource);
    return side ? side->billElementDelegate() : nullptr;
}

IVYNManualDelegate *VYNMultiProjDataCopyer::manualDelegate(bool fromSource) const
{
    IVYNProjectDelegates *side = registry(fromSource);
    return side ? side->manualDelegate() : nullptr;
}

IVYNJOVDelegate *VYNMultiProjDataCopyer::jovDelegate(bool fromSource) const
{
    IVYNProjectDelegates *side = registry(fromSource);
    return side ? side->jovDelegate() : nullptr;
}

IVYNETenderDelegate *VYNMultiProjDataCopyer::eTenderDelegate(bool fromSource) const
{
    IVYNProjectDelegates *side = registry(fromSource);
    return side ? side->eTenderDelegate() : nullptr;
}

VYNBillItemDelegate *VYNMultiProjDataCopyer::castBillItemDelegateImpl(IVYNBillItemDelegate *delegate)
{
    return dynamic_cast<VYNBillItemDelegate *>(delegate);
}

VYNJOVDelegate *VYNMultiProjDataCopyer::castJOVDelegateImpl(IVYNJOVDelegate *delegate)
{
    return dynamic_cast<VYNJOVDelegate *>(delegate);
}

int VYNMultiProjDataCopyer::findExpandColRecIndexByDesc(const QString &description, const IVYNRecordList &columns)
{
    for (int i = columns.size() - 1; i >= 0; --i) {
        const IVYNRecordPtr &column = columns.at(i);
        if (column && column->asString(QStringLiteral("Description")).compare(description, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

IVYNRecordList VYNMultiProjDataCopyer::expandColumnsOfItem(const IVYNRecordPtr &item, int type, bool fromSource) const
{
    IVYNBillElementDelegate *elements = billElementDelegate(fromSource);
    if (!item || !elements)
        return IVYNRecordList();
    return elements->getExpandColumns(item->masterRecord(QStringLiteral("BillElementID")), type);
}

QList<VYNMultiProjDataCopyer::VYNColumnPair>
VYNMultiProjDataCopyer::matchedExpandColumns(const IVYNRecordPtr &sourceItem, const IVYNRecordPtr &targetItem,
                                             int type) const
{
    QList<VYNColumnPair> pairs;
    const IVYNRecordList sourceColumns = expandColumnsOfItem(sourceItem, type, true);
    for (const IVYNRecordPtr &column : expandColumnsOfItem(targetItem, type, false)) {
        const int index = findExpandColRecIndexByDesc(column->asString(QStringLiteral("Description")), sourceColumns);
        if (index >= 0)
            pairs.append(VYNColumnPair(sourceColumns.at(index), column));
    }
    return pairs;
}
