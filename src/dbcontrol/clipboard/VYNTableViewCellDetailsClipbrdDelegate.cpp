#include "VYNTableViewCellDetailsClipbrdDelegate.h"

#include "IVYNTableViewCellCopyDelegate.h"
#include "VYNAbstractCellInfo.h"
#include "VYNAbstractCellsInfo.h"
#include "VYNAbstractTableView.h"

VYNTableViewCellDetailsClipbrdDelegate::VYNTableViewCellDetailsClipbrdDelegate(VYNAbstractTableView *view,
                                                                               QObject *parent)
    : QObject(parent)
    , m_view(view)
{
}

VYNTableViewCellDetailsClipbrdDelegate::~VYNTableViewCellDetailsClipbrdDelegate() { clear(); }

void VYNTableViewCellDetailsClipbrdDelegate::setDelegate(IVYNTableViewCellCopyDelegate *delegate)
{
    m_delegate = delegate;
}

bool VYNTableViewCellDetailsClipbrdDelegate::canCopyCellDetails() { return m_view && m_view->canCopyCellDetails(); }

void VYNTableViewCellDetailsClipbrdDelegate::copyCellDetails()
{
    clear();
    if (m_view)
        m_details = m_view->getCopyCellDetailData();
}

bool VYNTableViewCellDetailsClipbrdDelegate::isValid() const { return m_details && !m_details->isEmpty(); }

bool VYNTableViewCellDetailsClipbrdDelegate::canPasteCellDetails()
{
    return m_view && isValid() && m_view->canPasteCellDetails(m_details);
}

void VYNTableViewCellDetailsClipbrdDelegate::pasteCellDetails() { doPasteCellDetails(m_details); }

void VYNTableViewCellDetailsClipbrdDelegate::clear()
{
    delete m_details;
    m_details = nullptr;
}

void VYNTableViewCellDetailsClipbrdDelegate::copyCellInfo(VYNAbstractCellInfo *source, VYNAbstractCellInfo *target)
{
    if (!source || !target || !checkInfoValid(source))
        return;
    if (m_delegate)
        m_delegate->copyCellInfo(source, target);
    else
        target->copyFrom(source);
}

void VYNTableViewCellDetailsClipbrdDelegate::doPasteCellDetails(VYNAbstractCellsInfo *source)
{
    if (!m_view || !source || source->isEmpty())
        return;
    VYNAbstractCellsInfo *target = m_view->getPateCellData(source);
    if (!target)
        return;
    beforePasteCellDetails();
    const int n = qMin(source->count(), target->count());
    if (isTraversalAsc(source, target)) {
        for (int i = 0; i < n; ++i)
            copyCellInfo(source->at(i), target->at(i));
    } else {
        // The target overlaps the copied cells below them: read each source before it is overwritten.
        for (int i = n - 1; i >= 0; --i)
            copyCellInfo(source->at(i), target->at(i));
    }
    delete target;
    m_view->setNewSelectionAfterPasteCellDetails(n);
    afterPasteCellDetails();
}

void VYNTableViewCellDetailsClipbrdDelegate::beforePasteCellDetails()
{
    if (m_delegate)
        m_delegate->beforePasteCellDetails();
}

void VYNTableViewCellDetailsClipbrdDelegate::afterPasteCellDetails()
{
    if (m_delegate)
        m_delegate->afterPasteCellDetails();
    if (m_view)
        emit m_view->onAfterPasteSignal();
}

bool VYNTableViewCellDetailsClipbrdDelegate::isTraversalAsc(VYNAbstractCellsInfo *source, VYNAbstractCellsInfo *target)
{
    if (!source || !target || target->isEmpty() || !m_view)
        return true;
    int sourceRow = -1;
    for (int i = 0; i < source->count() && sourceRow < 0; ++i) {
        if (VYNAbstractCellInfo *cell = source->at(i))
            sourceRow = m_view->getRowByRecord(cell->record());
    }
    if (sourceRow < 0)
        return true;
    VYNAbstractCellInfo *first = target->at(0);
    const int targetRow = first ? m_view->getRowByRecord(first->record()) : -1;
    return targetRow < sourceRow;
}

bool VYNTableViewCellDetailsClipbrdDelegate::checkInfoValid(VYNAbstractCellInfo *info)
{
    return info && info->isValid();
}
