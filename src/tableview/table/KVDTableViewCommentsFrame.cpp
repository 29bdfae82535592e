#include "GCustomCommentFrame.h"

#include "KVDItemDataRole.h"
#include "OstrelAbstractItemView.h"

#include <KVDPlainTextEdit.h>

#include <QCursor>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextCursor>
#include <QTransform>

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979;

bool near(const QPoint &m, const QPoint &p) { return (m.x() - p.x()) * (m.x() - p.x()) + (m.y() - p.y()) * (m.y() - p.y()) < 36; }
} // namespace

GCustomCommentFrame::GCustomCommentFrame(QWidget *parent, QPoint anchor)
    : QFrame(parent)
    , hostWidget(parent)
    , anchorPoint(anchor)
    , lineEnd(anchor.x() + 100, anchor.y())
{
    arrowHead = { QPoint(0, 0), QPoint(6, -4), QPoint(6, 4) };
    textEdit = new KVDPlainTextEdit;
    textEdit->installEventFilter(this);
    textEdit->viewport()->installEventFilter(this);
    textEdit->setParent(this);
    textEdit->setFrameShape(QFrame::Panel);
    textEdit->setFrameShadow(QFrame::Plain);
    textEdit->setLineWidth(1);
    textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textEdit->setGeometry(lineEnd.x(), lineEnd.y(), editWidth, editHeight);
    QPalette editPalette = textEdit->palette();
    editPalette.setBrush(QPalette::All, QPalette::Window, QColor(255, 255, 225));
    textEdit->setPalette(editPalette);
    textEdit->setAutoFillBackground(true);
    textEdit->viewport()->setBackgroundRole(QPalette::Window);
    textEdit->setMinimumSize(defaultWidth - handleMargin, defaultHeight - handleMargin);
    editRect = textEdit->geometry();

    QPalette own = palette();
    own.setBrush(QPalette::All, QPalette::Window, Qt::color0);
    own.setBrush(QPalette::All, QPalette::WindowText, Qt::color1);
    setPalette(own);
    setAutoFillBackground(false);
    if (parent)
        setFixedSize(parent->size());
    setMouseTracking(true);
    connect(textEdit, &KVDPlainTextEdit::textChanged, this, &GCustomCommentFrame::textChanged);
}

void GCustomCommentFrame::setCommentText(QString str) { textEdit->setPlainText(str); }

QString GCustomCommentFrame::commentText() { return textEdit->toPlainText(); }

void GCustomCommentFrame::truncateCommentText(int maxLength)
{
    const QString text = textEdit->toPlainText();
    const int length = text.length();
    if (maxLength <= 0 || length <= maxLength)
        return;
    const int cursorAt = textEdit->textCursor().position();
    const int from = qMax(0, cursorAt + maxLength - length);
    QString cut = text;
    cut.remove(from, length - maxLength);
    const QSignalBlocker blocker(textEdit);
    textEdit->setPlainText(cut);
    QTextCursor cursor = textEdit->textCursor();
    cursor.setPosition(qMin(from, cut.length()));
    textEdit->setTextCursor(cursor);
}

void GCustomCommentFrame::move(int x, int y) { QWidget::move(x, y); }

void GCustomCommentFrame::move(QPoint point) { QWidget::move(point); }

void GCustomCommentFrame::move(QModelIndex cell)
{
    auto *view = hostWidget ? qobject_cast<OstrelAbstractItemView *>(hostWidget->parentWidget()) : nullptr;
    if (!view)
        return;
    QWidget::move(view->viewport()->pos() + view->visualRect(cell).topRight());
    index = cell;
}

void GCustomCommentFrame::moveTo(QPoint point)
{
    QWidget::move(point - anchorPoint);
    if (hostWidget)
        setFixedSize(hostWidget->size());
}

void GCustomCommentFrame::show() { show(false); }

void GCustomCommentFrame::show(bool isPersistent)
{
    lineEnd = anchorPoint + QPoint(100, 0);
    editRect.moveTopLeft(lineEnd);
    layoutAndMask();
    persistent = isPersistent;
    QFrame::show();
    activateWindow();
    textEdit->setFocus(Qt::OtherFocusReason);
    textEdit->moveCursor(QTextCursor::End);
}

void GCustomCommentFrame::hide()
{
    persistent = false;
    if (!isVisible())
        return;
    QFrame::hide();
    auto *view = hostWidget ? qobject_cast<OstrelAbstractItemView *>(hostWidget->parentWidget()) : nullptr;
    if (view && view->model())
        view->model()->setData(index, commentText(), CommentRole);
}

bool GCustomCommentFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == textEdit || watched == textEdit->viewport()) {
        if (event->type() == QEvent::FocusIn) {
            selected = true;
        } else if (event->type() == QEvent::FocusOut) {
            const QPoint at = hostWidget ? hostWidget->mapFromGlobal(QCursor::pos()) : QCursor::pos();
            const QRect band = editRect.adjusted(-handleMargin, -handleMargin, handleMargin, handleMargin);
            if ((editRect.contains(at) || !band.contains(at)) && selected && !dragging) {
                emit editFocusOut();
                if (!persistent)
                    hide();
                selected = false;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void GCustomCommentFrame::updateHitArea(const QPoint &m)
{
    const QRect &b = editRect;
    const int midX = (b.left() + b.right()) / 2;
    const int midY = (b.top() + b.bottom()) / 2;
    if (near(m, b.bottomLeft()))
        hitArea = 6;
    else if (near(m, b.topLeft()))
        hitArea = 5;
    else if (near(m, b.bottomRight()))
        hitArea = 8;
    else if (near(m, b.topRight()))
        hitArea = 7;
    else if (near(m, QPoint(midX, b.top() - 10)))
        hitArea = 1;
    else if (near(m, QPoint(midX, b.bottom())))
        hitArea = 2;
    else if (near(m, QPoint(b.left() - 10, midY)))
        hitArea = 3;
    else if (near(m, QPoint(b.right(), midY)))
        hitArea = 4;
    else if (b.contains(m) || !b.adjusted(-10, -10, 10, 10).contains(m))
        hitArea = 9;
    else
        hitArea = 0;
    static const Qt::CursorShape shapes[] = { Qt::SizeAllCursor, Qt::SizeVerCursor, Qt::SizeVerCursor,
                                              Qt::SizeHorCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor };
    if (hitArea == 9)
        unsetCursor();
    else
        setCursor(shapes[hitArea]);
}

void GCustomCommentFrame::mousePressEvent(QMouseEvent *event)
{
    lastMousePos = event->globalPos();
    if (editRect.contains(event->pos())) {
        selected = true;
    } else if (hitArea != 9) {
        selected = true;
        dragging = true;
    } else {
        selected = false;
    }
    repaint();
}

void GCustomCommentFrame::dragStep(const QPoint &p, const QPoint &globalPosition)
{
    const QRect h = hostWidget ? hostWidget->rect() : rect();
    QRect &b = editRect;
    const int x = p.x();
    const int y = p.y();
    switch (hitArea) {
    case 0: {
        b.translate(globalPosition - lastMousePos);
        if (b.left() <= h.left()) {
            b.moveLeft(h.left());
            b.setRight(b.left() + editWidth);
        } else if (b.right() >= h.right()) {
            b.moveRight(h.right());
            b.setLeft(b.right() - editWidth);
        }
        if (b.top() <= h.top()) {
            b.moveTop(h.top());
            b.setBottom(b.top() + editHeight);
        } else if (b.bottom() >= h.bottom()) {
            b.moveBottom(h.bottom());
            b.setTop(b.bottom() - editHeight);
        }
        lastMousePos = globalPosition;
        clearMask();
        break;
    }
    case 1:
        b.setTop(y > h.top() ? y : h.top() + 2);
        break;
    case 2:
        b.setBottom(y < h.bottom() ? y : h.bottom() - 2);
        break;
    case 3:
        b.setLeft(x > h.left() ? x : h.left() + 2);
        break;
    case 4:
        b.setRight(x < h.right() ? x : h.right() - 2);
        break;
    case 5:
        if (y <= h.top())
            b.setTop(h.top() + 2);
        else if (x <= h.left())
            b.setLeft(h.left() + 2);
        else
            b.setTopLeft(p);
        break;
    case 6:
        if (x <= h.left())
            b.setLeft(h.left() + 2);
        else if (y >= h.bottom())
            b.setBottom(h.bottom() - 2);
        else
            b.setBottomLeft(p);
        break;
    case 7:
        if (y <= h.top())
            b.setTop(h.top() + 2);
        else if (x >= h.right())
            b.setRight(h.right() - 2);
        else
            b.setTopRight(p);
        break;
    case 8:
        if (y >= h.bottom())
            b.setBottom(h.bottom() - 2);
        else if (x >= h.right())
            b.setRight(h.right() - 2);
        else
            b.setBottomRight(p);
        break;
    default:
        break;
    }
}

void GCustomCommentFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (selected && !dragging)
        updateHitArea(event->pos());
    if (dragging) {
        dragStep(event->pos(), event->globalPos());
        repaint();
        return;
    }
    QFrame::mouseMoveEvent(event);
}

void GCustomCommentFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (hitArea != 9) {
        hitArea = 9;
        QRect &b = editRect;
        if (b.right() - b.left() < defaultWidth - handleMargin || b.bottom() - b.top() < defaultHeight - handleMargin)
            b = textEdit->geometry();
        lineEnd.setX(std::abs(b.left() - anchorPoint.x()) < std::abs(b.right() - anchorPoint.x()) ? b.left()
                                                                                                 : b.right());
        lineEnd.setY(std::abs(b.top() - anchorPoint.y()) < std::abs(b.bottom() - anchorPoint.y()) ? b.top()
                                                                                                 : b.bottom());
        editWidth = b.right() - b.left();
        editHeight = b.bottom() - b.top();
        dragging = false;
        setCursor(Qt::ArrowCursor);
        layoutAndMask();
    }
    QFrame::mouseReleaseEvent(event);
}

QPolygon GCustomCommentFrame::arrowPolygon() const
{
    QTransform turn;
    turn.translate(anchorPoint.x(), anchorPoint.y());
    turn.rotate(arrowAngle);
    return turn.map(QPolygon(arrowHead));
}

void GCustomCommentFrame::layoutAndMask()
{
    const QPoint a = anchorPoint;
    const QPoint e = lineEnd;
    if (a.y() == e.y())
        arrowAngle = e.x() < a.x() ? 180 : 0;
    else if (a.x() == e.x())
        arrowAngle = e.y() < a.y() ? 270 : 90;
    else
        arrowAngle = std::atan(double(a.y() - e.y()) / double(a.x() - e.x())) * 180 / Pi + (e.x() <= a.x() ? 180 : 0);
    clearMask();
    textEdit->setGeometry(editRect.left(), editRect.top(), editWidth, editHeight);
    repaint();
    refreshMask();
    textEdit->setFocus(Qt::OtherFocusReason);
}

void GCustomCommentFrame::refreshMask()
{
    const QPoint a = anchorPoint;
    const QPoint e = lineEnd;
    QRegion mask(arrowPolygon(), Qt::OddEvenFill);
    mask += QRegion(QPolygon({ QPoint(a.x() + 2, a.y() - 2), QPoint(a.x() - 2, a.y() + 2), QPoint(e.x() - 2, e.y() + 2),
                              QPoint(e.x() + 2, e.y() - 2) }));
    mask += editRect.adjusted(-handleMargin, -handleMargin, handleMargin, handleMargin);
    setMask(mask);
}

void GCustomCommentFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect g = textEdit->geometry();
    if (selected) {
        painter.setPen(QPen(QBrush(Qt::gray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const QPoint corners[] = { { g.left() - 7, g.top() - 7 },
                                   { g.left() - 7, g.bottom() + 1 },
                                   { g.right() + 1, g.top() - 7 },
                                   { g.right() + 1, g.bottom() + 1 },
                                   { g.left() - 7, (g.top() + g.bottom() - 6) / 2 },
                                   { (g.left() + g.right() - 6) / 2, g.top() - 7 },
                                   { g.right() + 1, (g.top() + g.bottom() - 6) / 2 },
                                   { (g.left() + g.right()) / 2, g.bottom() + 1 } };
        for (const QPoint &corner : corners)
            painter.drawRect(corner.x(), corner.y(), 6, 6);
    }
    if (dragging) {
        painter.setPen(QPen(QBrush(Qt::black), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(editRect);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black));
    painter.drawLine(anchorPoint, lineEnd);
    const QPolygon head = arrowPolygon();
    QPainterPath path;
    path.addPolygon(head);
    painter.setClipRegion(QRegion(head));
    painter.fillPath(path, Qt::black);
    painter.setClipping(false);
    QFrame::paintEvent(event);
}

void GCustomCommentFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    refreshMask();
}

void GCustomCommentFrame::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    refreshMask();
}
