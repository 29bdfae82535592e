#pragma once

#include "kvdtableview_global.h"

#include "OstrelHeaderView.h"

#include <QVector>

class OstrelColumnGroupFrame;
class OstrelGroupHeaderViewPrivate;

// A column header with the column group frame above its sections: sections
// dragged onto the frame group the grid by that column and hide it.
class KVDTABLEVIEW_EXPORT OstrelGroupHeaderView : public OstrelHeaderView
{
    Q_OBJECT
public:
    explicit OstrelGroupHeaderView(QWidget *parent = nullptr);
    ~OstrelGroupHeaderView() override;

    OstrelColumnGroupFrame *groupFrame() const;
    void setModel(QAbstractItemModel *model) override;
    int drawWidth() const override;

signals:
    void cgFrameChanged();
    void groupChanged(QVector<int> newGroups);

public slots:
    void cgFrameChanged(int col, bool dragIn);
    void onGroupChanged();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void updateGeometries() override;

private:
    QVector<int> currentGroups() const;
    void setupSectionLabel(int logicalIndex);
    OstrelGroupHeaderViewPrivate *d_func() const;
    friend class OstrelGroupHeaderViewPrivate;
};
