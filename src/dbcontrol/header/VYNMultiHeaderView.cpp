#include "VYNMultiHeaderView.h"

#include "internal/VYNHeaderCursor.h"

#include "KVDItemSelectionModel.h"
#include "OstrelStyleOptionHeader.h"
#include "VYNAbstractTableView.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
constexpr int NoHeaderState = 0;
constexpr int MoveSectionState = 2;
constexpr int HeaderGroupBackColorRole = 520;
constexpr int HeaderGroupHeaderRole = 521;
constexpr int GroupIconExtent = 16;

QIcon iconOf(const QVariant &value)
{
    QIcon icon = qvariant_cast<QIcon>(value);
    if (icon.isNull())
        icon = QIcon(qvariant_cast<QPixmap>(value));
    return icon;
}
} // namespace

VYNMultiHeaderView::VYNMultiHeaderView(Qt::Orientation orientation, QWidget *parent)
    : OstrelMultiHeaderView(orientation, parent), m_cursor(VYNHeaderCursor::forOrientation(orientation))
{
    connect(this, &OstrelMultiHeaderView::headerSpanPressed, this, &VYNMultiHeaderView::onHeaderSpanPressed);
}

void VYNMultiHeaderView::setAcceptedRightButton(bool accepted) { m_acceptedRightButton = accepted; }

void VYNMultiHeaderView::setTableView(VYNAbstractTableView *view) { m_tableView = view; }

void VYNMultiHeaderView::setDefaultMovable(bool movable) { m_defaultMovable = movable; }

void VYNMultiHeaderView::reset() { OstrelMultiHeaderView::reset(); }

void VYNMultiHeaderView::onHeaderSpanPressed(int, int, int, int)
{
    if (isMovable())
        emit beforeMoveSection(pressedSection());
}

bool VYNMultiHeaderView::isOnGroupIcon(int logical, int pos) const
{
    QAbstractItemModel *m = model();
    if (!m || logical < 0)
        return false;
    if (!m->headerData(logical, Qt::Horizontal, HeaderGroupHeaderRole).toBool())
        return false;
    if (iconOf(m->headerData(logical, Qt::Horizontal, Qt::DecorationRole)).isNull())
        return false;
    const int start = sectionViewportPosition(logical);
    const int size = sectionSize(logical);
    return start + size - GroupIconExtent <= pos && pos < start + size;
}

void VYNMultiHeaderView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && !m_acceptedRightButton)
        return;
    const int pos = orientation() == Qt::Horizontal ? e->x() : e->y();
    m_clickGroupIcon = false;
    const int section = logicalIndexAt(pos);
    m_clickGroupIcon = isOnGroupIcon(section, pos);
    int readySection = -1;
    if (e->button() == Qt::LeftButton && m_defaultMovable) {
        KVDItemSelectionModel *selection = selectionModel();
        if (!selection || !selection->hasSelection()) {
            setMovable(false);
        } else {
            const QModelIndex top = model() ? model()->index(0, section) : QModelIndex();
            const bool columnSelected = top.isValid() && selection->isSelected(top);
            setMovable(columnSelected && !m_clickGroupIcon);
        }
        if (isMovable()) {
            bool canMove = true;
            emit canMoveSection(section, canMove);
            setMovable(canMove);
            if (canMove)
                readySection = section;
        }
        if (!m_clickGroupIcon && selection)
            selection->clearSelection();
    }
    if (!m_clickGroupIcon)
        OstrelMultiHeaderView::mousePressEvent(e);
    if (readySection >= 0)
        emit readyMoveSection(readySection);
}

void VYNMultiHeaderView::mouseMoveEvent(QMouseEvent *e)
{
    OstrelMultiHeaderView::mouseMoveEvent(e);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int pos = horizontal ? e->x() : e->y();
    if (pos < 0)
        return;
    if (headerState() == NoHeaderState) {
        const int span = headerSpanAt(e->pos());
        const int handle = span == -1 ? getSectionHandleAt(pos) : -1;
        if (handle == -1 || resizeMode(handle) != Interactive) {
            if (span != -1 && horizontal)
                setCursor(isOnGroupIcon(logicalIndexAt(pos), pos) ? QCursor(Qt::PointingHandCursor) : m_cursor);
        } else if (testAttribute(Qt::WA_SetCursor)) {
            setCursor(horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
        }
    } else if (headerState() == MoveSectionState) {
        setCursor(Qt::ClosedHandCursor);
        if (qAbs(pos - pressPosition()) < QApplication::startDragDistance() && !isSectionIndicatorShown())
            return;
        const int target = visualIndexAt(pos);
        if (target == -1)
            return;
        const int middle = sectionViewportPosition(logicalIndex(target)) + visualSectionSize(target) / 2;
        const int moving = visualIndex(movingSection());
        m_moveTarColumnFront = target < moving ? pos < middle : pos <= middle;
    }
}

void VYNMultiHeaderView::mouseReleaseEvent(QMouseEvent *e)
{
    const bool endingMove = headerState() == MoveSectionState;
    if (endingMove) {
        unsetCursor();
        emit aboutToMoveSection();
    }
    OstrelMultiHeaderView::mouseReleaseEvent(e);
    if (endingMove)
        emit afterMoveSection();
    m_moveTarColumnFront = true;
    // The base saw no press on a group icon, so it reports no click either.
    if (m_clickGroupIcon)
        emit sectionClicked(logicalIndexAt(orientation() == Qt::Horizontal ? e->x() : e->y()));
}

bool VYNMultiHeaderView::event(QEvent *e)
{
    const bool result = OstrelMultiHeaderView::event(e);
    if (e->type() == QEvent::HoverMove && headerState() == MoveSectionState)
        setCursor(Qt::ClosedHandCursor);
    return result;
}

void VYNMultiHeaderView::paintEvent(QPaintEvent *e)
{
    if (m_tableView)
        m_tableView->beginSetVisibleSelection();
    OstrelMultiHeaderView::paintEvent(e);
    if (m_tableView)
        m_tableView->endSetVisibleSelection();
}

void VYNMultiHeaderView::paintHeaderSection(QPainter *painter, const OstrelStyleOptionHeader *option,
                                            const QWidget *widget) const
{
    const QStyle *st = widget ? widget->style()->proxy() : style()->proxy();
    st->drawControl(QStyle::CE_HeaderSection, option, painter, widget);
    if (QAbstractItemModel *m = model()) {
        const QVariant back = m->headerData(option->section, orientation(), HeaderGroupBackColorRole);
        if (back.canConvert<QColor>()) {
            const QColor colour = qvariant_cast<QColor>(back);
            if (colour.isValid())
                painter->fillRect(option->rect.adjusted(1, 1, -1, -1), QBrush(colour));
        }
    }
    OstrelStyleOptionHeader label = *option;
    if (option->iconAlignment & Qt::AlignVCenter)
        label.rect = textRect(st->subElementRect(QStyle::SE_HeaderLabel, option, widget));
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    visualSpanIndex(label.rect.center(), left, top, right, bottom);
    // A group caption over several columns shows no icon.
    if (left != -1 && top == bottom && right > left)
        label.icon = QIcon();
    st->drawControl(QStyle::CE_HeaderLabel, &label, painter, widget);
    if (option->sortIndicator != QStyleOptionHeader::None && orientation() == Qt::Horizontal) {
        OstrelStyleOptionHeader arrow = *option;
        arrow.sortArrowAlignment = option->sortArrowAlignment == Qt::AlignTop ? Qt::AlignTop : Qt::AlignVCenter;
        arrow.rect = st->subElementRect(QStyle::SE_HeaderArrow, &arrow, widget);
        st->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, widget);
    }
}
