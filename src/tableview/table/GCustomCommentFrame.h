#pragma once

#include "kvdtableview_global.h"

#include <QFrame>
#include <QModelIndex>
#include <QVector>

class KVDPlainTextEdit;

// The note window of a grid cell: an editable box joined to the cell's corner by an arrow. It
// covers its host widget and masks itself down to the arrow and the box.
class KVDTABLEVIEW_EXPORT GCustomCommentFrame : public QFrame
{
    Q_OBJECT
public:
    GCustomCommentFrame(QWidget *parent, QPoint anchor);

    void truncateCommentText(int maxLength);

signals:
    void textChanged(QString str);
    void editFocusOut();

public slots:
    void hide();
    void show(bool isPersistent);
    void show();
    void move(int x, int y);
    void move(QPoint point);
    void move(QModelIndex index);
    void moveTo(QPoint point);
    void setCommentText(QString str);
    QString commentText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateHitArea(const QPoint &position);
    void dragStep(const QPoint &position, const QPoint &globalPosition);
    void layoutAndMask();
    void refreshMask();
    QPolygon arrowPolygon() const;

    QWidget *hostWidget;
    int handleMargin = 10;
    int editWidth = 160;
    int editHeight = 80;
    int defaultWidth = 160;
    int defaultHeight = 80;
    QModelIndex index;
    bool selected = true;
    bool dragging = false;
    QPoint lastMousePos;
    int hitArea = 9;
    KVDPlainTextEdit *textEdit;
    QPoint anchorPoint;
    QPoint lineEnd;
    QRect editRect;
    double arrowAngle = 0;
    QVector<QPoint> arrowHead;
    bool persistent = false;
};
