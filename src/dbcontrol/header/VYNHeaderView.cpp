#include "VYNHeaderView.h"

#include "internal/VYNHeaderCursor.h"

#include "OstrelStyleOptionHeader.h"
#include "VYNAbstractTableView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
constexpr int MoveSectionState = 2;
constexpr int NoHeaderState = 0;
} // namespace

VYNHeaderView::VYNHeaderView(Qt::Orientation orientation, QWidget *parent)
    : OstrelHeaderView(orientation, parent), m_cursor(VYNHeaderCursor::forOrientation(orientation))
{
}

void VYNHeaderView::setTableView(VYNAbstractTableView *view) { m_tableView = view; }

void VYNHeaderView::beginUndoRedo() { m_inUndoRedo = true; }

void VYNHeaderView::endUndoRedo() { m_inUndoRedo = false; }

void VYNHeaderView::headerDataChanged(Qt::Orientation orientation, int logicalFirst, int logicalLast)
{
    // Undo and redo may change the captions' extent: lay the size out anew.
    if (m_inUndoRedo)
        invalidateSizeHint();
    OstrelHeaderView::headerDataChanged(orientation, logicalFirst, logicalLast);
}

void VYNHeaderView::mousePressEvent(QMouseEvent *e) { OstrelHeaderView::mousePressEvent(e); }

void VYNHeaderView::mouseMoveEvent(QMouseEvent *e)
{
    OstrelHeaderView::mouseMoveEvent(e);
    const int pos = orientation() == Qt::Horizontal ? e->x() : e->y();
    if (headerState() == NoHeaderState) {
        const int handle = getSectionHandleAt(pos);
        if (handle == -1 || resizeMode(handle) != Interactive || pos >= length())
            setCursor(m_cursor);
    } else if (headerState() == MoveSectionState) {
        setCursor(Qt::ClosedHandCursor);
    }
}

void VYNHeaderView::mouseReleaseEvent(QMouseEvent *e)
{
    if (headerState() == MoveSectionState)
        unsetCursor();
    OstrelHeaderView::mouseReleaseEvent(e);
}

bool VYNHeaderView::event(QEvent *e)
{
    const bool result = OstrelHeaderView::event(e);
    if (e->type() == QEvent::HoverMove && headerState() == MoveSectionState)
        setCursor(Qt::ClosedHandCursor);
    return result;
}

void VYNHeaderView::paintEvent(QPaintEvent *e)
{
    if (m_tableView)
        m_tableView->beginSetVisibleSelection();
    OstrelHeaderView::paintEvent(e);
    if (m_tableView)
        m_tableView->endSetVisibleSelection();
}

void VYNHeaderView::paintHeaderSection(QPainter *painter, const OstrelStyleOptionHeader *option,
                                       const QWidget *widget) const
{
    QStyle *st = style();
    st->drawControl(QStyle::CE_HeaderSection, option, painter, widget);
    OstrelStyleOptionHeader copy = *option;
    if (option->icon.isNull()) {
        copy.rect = st->subElementRect(QStyle::SE_HeaderLabel, option, widget);
        st->drawControl(QStyle::CE_HeaderLabel, &copy, painter, widget);
    } else {
        // A section with an icon shows the icon alone.
        const QList<QSize> sizes = option->icon.availableSizes(QIcon::Normal, QIcon::Off);
        const QSize wanted = sizes.isEmpty() ? QSize(16, 16) : sizes.first();
        const QPixmap pixmap = option->icon.pixmap(wanted, QIcon::Normal, QIcon::Off);
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        const QRect target = QStyle::alignedRect(option->direction, option->iconAlignment, size, option->rect);
        painter->drawPixmap(target, pixmap);
    }
    if (option->sortIndicator != QStyleOptionHeader::None && orientation() == Qt::Horizontal) {
        copy.rect = st->subElementRect(QStyle::SE_HeaderArrow, option, widget);
        st->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &copy, painter, widget);
    }
}
