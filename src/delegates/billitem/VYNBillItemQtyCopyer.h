#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemDelegate.h"
#include "VYNMultiProjDataCopyer.h"

// Copies the quantity of one bill item onto another: the quantity itself, the values of its quantity
// expand columns (matched by description) and, by copy mode and project relation, the quantity sources
// behind them. The executer of the relation does the work.
class VYNBUSINESSDELEGATES_EXPORT VYNBillItemQtyCopyer : public VYNMultiProjDataCopyer
{
public:
    enum VYNProjectRelation : int {
        RelationNone = -1,
        RelationSameProj = 0,
        RelationRelateProj = 1,
        RelationNoRelateProj = 2
    };

    VYNBillItemQtyCopyer(IVYNProjectDelegates *source, IVYNProjectDelegates *target);
    virtual ~VYNBillItemQtyCopyer();

    void setProjectRealtion(const VYNProjectRelation &relation);
    VYNProjectRelation ProjectRealtion() const;

    // A target that may not receive the source's quantity is left alone, which is no failure. False
    // when the copy broke off or a part of it could not be written; a copy that opened the target's
    // transaction is then taken back whole, inside a caller's transaction the caller takes it back.
    bool copyQty(const IVYNRecordPtr &source, const IVYNRecordPtr &target, IVYNBillItemDelegate::VYNCopyMode mode);

protected:
    bool canCopy(const IVYNRecordPtr &source, const IVYNRecordPtr &target);
    virtual bool doCopy(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                        IVYNBillItemDelegate::VYNCopyMode mode);

private:
    VYNProjectRelation m_relation = RelationNone;
};
