#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNRecord.h"

#include <QList>
#include <QPair>
#include <QString>

class IVYNBillElementDelegate;
class IVYNBillItemDelegate;
class IVYNETenderDelegate;
class IVYNJOVDelegate;
class IVYNManualDelegate;
class IVYNProjectDelegates;
class IVYNRefBillItemDelegate;
class VYNBillItemDelegate;
class VYNJOVDelegate;

// The base of the copiers that carry bill item data from one project (the source) to another (the
// target), or within one project: it holds both registries, which it does not own, and hands out the
// delegates of either side. Copied by value.
class VYNBUSINESSDELEGATES_EXPORT VYNMultiProjDataCopyer
{
public:
    // (source column, target column)
    using VYNColumnPair = QPair<IVYNRecordPtr, IVYNRecordPtr>;

    VYNMultiProjDataCopyer(IVYNProjectDelegates *source, IVYNProjectDelegates *target);

    bool isSameProj() const;
    IVYNBillItemDelegate *billItemDelegate(bool fromSource) const;
    IVYNRefBillItemDelegate *refBillItemDelegate(bool fromSource) const;
    IVYNBillElementDelegate *billElementDelegate(bool fromSource) const;
    IVYNManualDelegate *manualDelegate(bool fromSource) const;
    IVYNJOVDelegate *jovDelegate(bool fromSource) const;
    IVYNETenderDelegate *eTenderDelegate(bool fromSource) const;
    // Null when the delegate is not the concrete one.
    static VYNBillItemDelegate *castBillItemDelegateImpl(IVYNBillItemDelegate *delegate);
    static VYNJOVDelegate *castJOVDelegateImpl(IVYNJOVDelegate *delegate);

protected:
    // Searched from the last column back, so that of several columns described alike the last wins;
    // -1 when none is described so (letter case ignored).
    static int findExpandColRecIndexByDesc(const QString &description, const IVYNRecordList &columns);
    // The expand columns of a type on the target item's bill, in their order, each with the source
    // column described like it; target columns without a partner are left out.
    QList<VYNColumnPair> matchedExpandColumns(const IVYNRecordPtr &sourceItem, const IVYNRecordPtr &targetItem,
                                              int type) const;
    // The expand columns of a type on the bill of the item, on the given side.
    IVYNRecordList expandColumnsOfItem(const IVYNRecordPtr &item, int type, bool fromSource) const;
    IVYNProjectDelegates *registry(bool fromSource) const { return fromSource ? m_source : m_target; }

private:
    IVYNProjectDelegates *m_source = nullptr;
    IVYNProjectDelegates *m_target = nullptr;
};
