#pragma once

#include "vyndbcontrol_global.h"

#include "OstrelMultiHeaderView.h"

#include <QCursor>

class VYNAbstractTableView;

// Multi-level column header of the record grids. A group section shows its
// group icon in its last 16 pixels; a click there folds or unfolds the group
// instead of selecting. Only a selected column may be dragged, and the owner
// may refuse the move.
class VYNDBCONTROL_EXPORT VYNMultiHeaderView : public OstrelMultiHeaderView
{
    Q_OBJECT
public:
    VYNMultiHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setAcceptedRightButton(bool accepted);
    bool acceptedRightButton() const { return m_acceptedRightButton; }
    void setTableView(VYNAbstractTableView *view);
    VYNAbstractTableView *tableView() const { return m_tableView; }
    void setDefaultMovable(bool movable);
    bool defaultMovable() const { return m_defaultMovable; }

    // Whether the last press hit a group icon; valid until the next press.
    bool clickGroupIcon() const { return m_clickGroupIcon; }
    // The drop side of the section being dragged: in front of the section
    // under the mouse, or behind it.
    bool moveTarColumnFront() const { return m_moveTarColumnFront; }

    QCursor headerCursor() const { return m_cursor; }

signals:
    void beforeMoveSection(int index);
    void canMoveSection(int index, bool &canMove);
    void afterMoveSection();
    void aboutToMoveSection();
    void readyMoveSection(int index);

public slots:
    void onHeaderSpanPressed(int left, int top, int right, int bottom);
    void reset() override;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void paintHeaderSection(QPainter *painter, const OstrelStyleOptionHeader *option,
                            const QWidget *widget) const override;

private:
    bool isOnGroupIcon(int logical, int pos) const;

    QCursor m_cursor;
    bool m_acceptedRightButton = true;
    bool m_clickGroupIcon = false;
    VYNAbstractTableView *m_tableView = nullptr;
    bool m_defaultMovable = true;
    bool m_moveTarColumnFront = true;
};
