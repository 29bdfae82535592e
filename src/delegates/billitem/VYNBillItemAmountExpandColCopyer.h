#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemDelegate.h"
#include "VYNMultiProjDataCopyer.h"

// Copies the typed-in values of the amount expand columns of one bill item onto another, columns
// matched by description; computed columns and a parent's summed amounts stay behind. Between two
// amount-only items the amount moves between the columns and the items' own amounts.
class VYNBUSINESSDELEGATES_EXPORT VYNBillItemAmountExpandColCopyer : public VYNMultiProjDataCopyer
{
public:
    enum VYNProjectRelation : int {
        RelationNone = -1,
        RelationSameProj = 0,
        RelationRelateProj = 1,
        RelationNoRelateProj = 2
    };

    VYNBillItemAmountExpandColCopyer(IVYNProjectDelegates *source, IVYNProjectDelegates *target);
    ~VYNBillItemAmountExpandColCopyer();

    void setProjectRealtion(const VYNProjectRelation &relation);
    VYNProjectRelation ProjectRealtion() const;

    // False when a value could not be written (the other columns are still copied).
    bool copyAmountExpandCol(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                             IVYNBillItemDelegate::VYNCopyMode mode);

protected:
    bool copyAmountOnlyItemAmountExpandColumn(const IVYNRecordPtr &source, const IVYNRecordPtr &target);

private:
    IVYNRecordPtr obtainTargetDetail(const IVYNRecordPtr &target, const IVYNRecordPtr &column);
    // The stored value of one of the item's own cells, as text.
    QString storedFieldText(const IVYNRecordPtr &item, const QString &fieldName);

    VYNProjectRelation m_relation = RelationNone;
};
