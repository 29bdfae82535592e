#pragma once

#include "kvdtableview_global.h"

#include <QFrame>
#include <QList>

class GColumnGroupLabel;

// The band above a group header that holds the grouped columns' labels in
// grouping order and takes drops of header sections and labels.
class KVDTABLEVIEW_EXPORT OstrelColumnGroupFrame : public QFrame
{
    Q_OBJECT
public:
    explicit OstrelColumnGroupFrame(QWidget *parent = nullptr);
    ~OstrelColumnGroupFrame() override;

    GColumnGroupLabel *label(int index) const;
    int labelCount() const;
    int frameHeight() const;

signals:
    void cgFrameChanged(int col, bool dragOut);
    void groupChanged();

public slots:
    void onLabelDragOut();

protected:
    void paintEvent(QPaintEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dragLeaveEvent(QDragLeaveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

    // The drop of a label coming from the header or from this frame.
    void dropLabel(GColumnGroupLabel *source, const QPoint &pos);
    int insertPosition(int x) const;
    QRect labelRect(int index) const;

private:
    void drawBranch(int index, QRect labelRect);
    QRect branchRect(int index) const;
    void updateBranch(int position);

    QList<GColumnGroupLabel *> m_labels;
    int m_draggedIndex = -1;
    int m_dropIndex = -1;
};
