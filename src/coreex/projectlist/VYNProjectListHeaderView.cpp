#include "VYNProjectListHeaderView.h"

#include "VYNAppInfo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

VYNProjectListHeaderView::VYNProjectListHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    initPersonalHeaderSize();
    setObjectName(QStringLiteral("VYNProjectListHeaderView"));
    const QString folder = VYNAppInfo::getInstance()->appInfoData(aitImagePath);
    m_descendingArrow.load(folder + QStringLiteral("SortDesc.png"));
    m_ascendingArrow.load(folder + QStringLiteral("SortAsc.png"));
    m_activeFilterIcon.load(folder + QStringLiteral("Filtering.png"));
    m_filterIcon.load(folder + QStringLiteral("FilterCloumn.png"));
    viewport()->installEventFilter(this);
}

void VYNProjectListHeaderView::initPersonalHeaderSize()
{
    static const int widths[] = {168, 118, 87, 104, 129, 117, 129, 144, 86, 85, 120, 110, 96, 95, 136, 123, 105};
    for (int column = 0; column < int(sizeof(widths) / sizeof(widths[0])); ++column)
        m_personalHeaderSize.insert(column, widths[column]);
}

void VYNProjectListHeaderView::setSortColumnInfo(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

int VYNProjectListHeaderView::visibleColumn() const
{
    int visible = 0;
    for (int section = 0; section < count(); ++section)
        if (!isSectionHidden(section))
            ++visible;
    return visible;
}

int VYNProjectListHeaderView::isLastShowSection(int section) const
{
    for (int last = count() - 1; last >= 0; --last)
        if (!isSectionHidden(last))
            return last == section ? 1 : 0;
    return 0;
}

void VYNProjectListHeaderView::setFilterIconStatus(bool show)
{
    m_showFilterIcon = show;
    if (!show)
        m_filteredColumns.clear();
    viewport()->update();
}

void VYNProjectListHeaderView::onChangedColFIlterIcon(int column, bool filtered)
{
    if (filtered)
        m_filteredColumns.append(column);
    else
        m_filteredColumns.removeOne(column);
}

bool VYNProjectListHeaderView::isFilterableColumn(int section)
{
    return section == 0 || section == 1 || section == 11;
}

bool VYNProjectListHeaderView::isClickFilterIcon(int section, int sectionPosition, int sectionSize, QPoint point)
{
    if (!isFilterableColumn(section))
        return false;
    const int right = sectionPosition + sectionSize;
    return point.x() >= right - 26 && point.x() < right - 10 && point.y() > 17 && point.y() < 33;
}

void VYNProjectListHeaderView::setFilterIcon(QPainter *painter, const QRect &rect, int section) const
{
    if (orientation() != Qt::Horizontal)
        return;
    const QRect iconRect = rect.adjusted(0, 0, -10, 0);
    const QPixmap &icon = m_filteredColumns.contains(section) ? m_activeFilterIcon : m_filterIcon;
    style()->drawItemPixmap(painter, iconRect, Qt::AlignRight | Qt::AlignVCenter, icon);
}

void VYNProjectListHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QRect textRect = rect;
    const int alignment = model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt() : 0;
    if (alignment & Qt::AlignLeft)
        textRect.setLeft(textRect.left() + 10);
    QHeaderView::paintSection(painter, textRect, logicalIndex);
    painter->restore();

    if (logicalIndex >= 0 && logicalIndex < count() - 1 && orientation() == Qt::Horizontal
        && !isSectionHidden(logicalIndex) && isLastShowSection(logicalIndex) == 0) {
        painter->save();
        QPen pen = painter->pen();
        pen.setColor(QColor(216, 216, 216));
        pen.setWidth(1);
        painter->setPen(pen);
        const int x = rect.topRight().x();
        painter->drawLine(x, rect.top() + 13, x, rect.bottom() - 13);
        painter->restore();
    }

    const bool withFilterIcon = m_showFilterIcon && isFilterableColumn(logicalIndex);
    if (withFilterIcon)
        setFilterIcon(painter, rect, logicalIndex);

    if (logicalIndex == m_sortColumn && orientation() == Qt::Horizontal) {
        const QRect arrowRect = rect.adjusted(0, 0, withFilterIcon ? -35 : -10, 0);
        const QPixmap &arrow = m_sortOrder == Qt::DescendingOrder ? m_descendingArrow : m_ascendingArrow;
        style()->drawItemPixmap(painter, arrowRect, Qt::AlignRight | Qt::AlignVCenter, arrow);
    }
}

void VYNProjectListHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = event->pos();
        const int along = orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y();
        int section = logicalIndexAt(event->pos());
        if (section > 0 && along - sectionViewportPosition(section) < 10) {
            // A press on a section's start edge resizes the visible section before it.
            do
                --section;
            while (section > 0 && isSectionHidden(section));
        }
        if (m_personalHeaderSize.contains(section))
            setMinimumSectionSize(m_personalHeaderSize.value(section));
    }
    QHeaderView::mousePressEvent(event);
}

void VYNProjectListHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int section = logicalIndexAt(event->pos());
        const int position = sectionViewportPosition(section);
        const int size = sectionSize(section);
        if (isClickFilterIcon(section, position, size, event->pos())
            && isClickFilterIcon(section, position, size, m_pressPoint) && m_showFilterIcon)
            emit clickFilterIconSignal(section, event->pos());
    }
    QHeaderView::mouseReleaseEvent(event);
}
