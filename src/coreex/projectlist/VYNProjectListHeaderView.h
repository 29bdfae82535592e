#pragma once

#include "vyncoreex_global.h"

#include <QHeaderView>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>

// The horizontal header of the grouped project list: its own sort arrows, filter
// icons on the filterable columns, separators and a minimum width per column.
class VYNCOREEX_EXPORT VYNProjectListHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    VYNProjectListHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    void initPersonalHeaderSize();
    void setSortColumnInfo(int column, Qt::SortOrder order);
    int visibleColumn() const;
    int isLastShowSection(int section) const;
    void setFilterIconStatus(bool show);
    bool isClickFilterIcon(int section, int sectionPosition, int sectionSize, QPoint point);
    void setFilterIcon(QPainter *painter, const QRect &rect, int section) const;

    Qt::SortOrder sortOrderInfo() const { return m_sortOrder; }
    int sortColumnInfo() const { return m_sortColumn; }
    bool filterIconStatus() const { return m_showFilterIcon; }
    QList<int> filteredColumns() const { return m_filteredColumns; }
    static bool isFilterableColumn(int section);

public slots:
    void onChangedColFIlterIcon(int column, bool filtered);

signals:
    void clickFilterIconSignal(int logicIndex, QPoint headerPoint);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    int m_sortColumn = -1;
    QPixmap m_descendingArrow;
    QPixmap m_ascendingArrow;
    QPixmap m_activeFilterIcon;
    QPixmap m_filterIcon;
    bool m_showFilterIcon = false;
    QList<int> m_filteredColumns;
    QMap<int, int> m_personalHeaderSize;
    QPoint m_pressPoint;
};
