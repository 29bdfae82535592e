#pragma once

#include "vyndbcontrol_global.h"

#include "OstrelHeaderView.h"

#include <QCursor>

class VYNAbstractTableView;

// One-level header of the record grids: its own arrow cursor, icon-only
// sections, and a fresh size after undo and redo.
class VYNDBCONTROL_EXPORT VYNHeaderView : public OstrelHeaderView
{
    Q_OBJECT
public:
    VYNHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setTableView(VYNAbstractTableView *view);
    VYNAbstractTableView *tableView() const { return m_tableView; }

    void beginUndoRedo();
    void endUndoRedo();
    bool inUndoRedo() const { return m_inUndoRedo; }

    QCursor headerCursor() const { return m_cursor; }

public slots:
    void headerDataChanged(Qt::Orientation orientation, int logicalFirst, int logicalLast) override;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void paintHeaderSection(QPainter *painter, const OstrelStyleOptionHeader *option,
                            const QWidget *widget) const override;

private:
    QCursor m_cursor;
    VYNAbstractTableView *m_tableView = nullptr;
    bool m_inUndoRedo = false;
};
