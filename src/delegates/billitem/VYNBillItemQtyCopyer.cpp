#include "VYNBillItemQtyCopyer.h"

#include "IVYNProjectDelegates.h"
#include "VYNNoRelateProjBillItemQtyCopyExcuter.h"
#include "VYNModelException.h"
#include "VYNOwnTransaction.h"
#include "VYNRelateProjBillItemQtyCopyExcuter.h"
#include "VYNSameProjBillItemQtyCopyExcuter.h"
#include "billitem.h"

#include "VYNLog.h"

#include <exception>
#include <memory>

VYNBillItemQtyCopyer::VYNBillItemQtyCopyer(IVYNProjectDelegates *source, IVYNProjectDelegates *target)
    : VYNMultiProjDataCopyer(source, target)
{
}

VYNBillItemQtyCopyer::~VYNBillItemQtyCopyer() = default;

void VYNBillItemQtyCopyer::setProjectRealtion(const VYNProjectRelation &relation)
{
    m_relation = relation;
}

VYNBillItemQtyCopyer::VYNProjectRelation VYNBillItemQtyCopyer::ProjectRealtion() const
{
    return m_relation;
}

bool VYNBillItemQtyCopyer::copyQty(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                   IVYNBillItemDelegate::VYNCopyMode mode)
{
    if (!billItemDelegate(true) || !billItemDelegate(false)) {
        VYN_LOG_ERROR(QStringLiteral("A quantity is copied without the bill item delegates of both projects"));
        return false;
    }
    if (!canCopy(source, target))
        return true;
    IVYNProjectDelegates *targetProject = registry(false);
    VYNOwnTransaction transaction(targetProject->model());
    if (!doCopy(source, target, mode)) {
        VYN_LOG_ERROR(QStringLiteral("The quantity of bill item %1 was not copied onto bill item %2")
                          .arg(source->id())
                          .arg(target->id()));
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

bool VYNBillItemQtyCopyer::canCopy(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    IVYNBillItemDelegate *from = billItemDelegate(true);
    IVYNBillItemDelegate *to = billItemDelegate(false);
    if (!source || !target || !from || !to)
        return false;
    const int type = to->itemType(target, false);
    if (type != billitem::biBillItem && type != billitem::biBillSubItem)
        return false;
    const int rate = to->rateType(target);
    // Rate only, amount only and not priced hold no quantity, unless the source has one given as text.
    if (rate == billitem::rtRateOnly || rate == billitem::rtAmountOnly || rate == billitem::rtNotPriced)
        return from->hasExprDetail(source, true);
    return true;
}

bool VYNBillItemQtyCopyer::doCopy(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                  IVYNBillItemDelegate::VYNCopyMode mode)
{
    std::unique_ptr<IVYNBillItemQtyCopyExcuter> executer;
    switch (m_relation) {
    case RelationSameProj:
        executer.reset(new VYNSameProjBillItemQtyCopyExcuter(registry(true), registry(false)));
        break;
    case RelationRelateProj:
        executer.reset(new VYNRelateProjBillItemQtyCopyExcuter(registry(true), registry(false)));
        break;
    case RelationNoRelateProj:
        executer.reset(new VYNNoRelateProjBillItemQtyCopyExcuter(registry(true), registry(false)));
        break;
    default:
        VYN_LOG_ERROR(QStringLiteral("A quantity copier without a known project relation (%1) copies nothing")
                          .arg(static_cast<int>(m_relation)));
        return false;
    }
    executer->setProjectRealtion(m_relation);
    // What a broken-off copy wrote is no copy: the caller learns of it and takes it back.
    try {
        return executer->execute(source, target, mode);
    } catch (const VYNModelException &error) {
        VYN_LOG_ERROR(QStringLiteral("Copying a quantity broke off: %1").arg(error.getMessage()));
    } catch (const std::exception &error) {
        VYN_LOG_ERROR(QStringLiteral("Copying a quantity broke off: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        VYN_LOG_ERROR(QStringLiteral("Copying a quantity broke off"));
    }
    return false;
}
