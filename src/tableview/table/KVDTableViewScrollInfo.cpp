#include "KVDTableView.h"

#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"
#include "internal/OstrelHeaderViewPrivate.h"

#include <GInfoFrame.h>

#include <QCoreApplication>
#include <QFrame>

void KVDTableView::setDisplayResizeInfoFrame(bool display) { d_func()->displayResizeInfoFrame = display; }

void KVDTableView::_q_showSectionResizingInfoFrame(QPoint &position, Qt::Orientation orientation,
                                                   OstrelHeaderView::ResizeState state)
{
    KVDTableViewPrivate *d = d_func();
    if (!d->displayResizeInfoFrame)
        return;
    d->initResizeInfoLineFrame(orientation);
    d->initResizeInfoFrame(orientation);
    d->calcResizeInfoLineFramePosition(orientation);
    switch (state) {
    case OstrelHeaderView::ResizeStarted:
        d->initSectionResizingInfoFrame(position, orientation);
        d->resizeInfoLineFrame->show();
        d->resizeInfoFrame->show();
        d->resizeInfoFrame->raise();
        break;
    case OstrelHeaderView::Resizing:
        d->updateSectionResizingInfoFrameText(orientation);
        break;
    default:
        d->resizeInfoLineFrame->hide();
        d->resizeInfoFrame->hide();
        break;
    }
    viewportUpdate();
}

QString KVDTableView::getInfoFrameTextAndUpdateStyle(GInfoFrame *frame, int size)
{
    const QString label = frame->orientation() == Qt::Horizontal ? tr("width:") : tr("height:");
    const float millimetres = float(size / double(logicalDpiX()) * 25.4);
    return label + QString::number(size)
        + tr("pixel(%1millimetre)").arg(QString::number(double(millimetres), 'f', 1));
}

void KVDTableViewPrivate::creatResizeInfoLineFrame()
{
    resizeInfoLineFrame = new QFrame(nullptr, Qt::ToolTip);
    resizeInfoLineFrame->setFrameShape(QFrame::Panel);
    QPalette palette = resizeInfoLineFrame->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(255, 255, 225)));
    resizeInfoLineFrame->setPalette(palette);
}

void KVDTableViewPrivate::initResizeInfoLineFrame(Qt::Orientation orientation)
{
    if (!resizeInfoLineFrame)
        creatResizeInfoLineFrame();
    const QWidget *view = q_ptr->viewport();
    if (orientation == Qt::Horizontal) {
        const int header = horizontalHeader->isVisible() ? horizontalHeader->height() : 0;
        resizeInfoLineFrame->resize(1, view->height() + header);
    } else {
        const int header = verticalHeader->isVisible() ? verticalHeader->width() : 0;
        resizeInfoLineFrame->resize(view->width() + header, 1);
    }
}

void KVDTableViewPrivate::initResizeInfoFrame(Qt::Orientation orientation)
{
    if (!resizeInfoFrame)
        resizeInfoFrame = new GInfoFrame(q(), QPoint(0, 0));
    resizeInfoFrame->setOrientation(orientation);
}

void KVDTableViewPrivate::calcResizeInfoLineFramePosition(Qt::Orientation orientation)
{
    QPoint place;
    if (orientation == Qt::Horizontal)
        place = QPoint(horizontalHeader->d_func()->mousePosition.x() + horizontalHeader->x(), 0);
    else
        place = QPoint(0, verticalHeader->d_func()->mousePosition.y() + verticalHeader->y());
    if (resizeInfoLineFrame->parentWidget() != q_ptr)
        resizeInfoLineFrame->setParent(q_ptr, Qt::Widget);
    resizeInfoLineFrame->move(place);
}

void KVDTableViewPrivate::initSectionResizingInfoFrame(const QPoint &pos, Qt::Orientation orientation)
{
    resizeInfoFrame->move(pos);
    setResizeStartPosition(orientation);
    resizeInfoFrame->setText(q()->getInfoFrameTextAndUpdateStyle(resizeInfoFrame, resizeEndPos - resizeStartPos));
}

static int mouseAlong(const OstrelHeaderView *header, const QPoint &mouse)
{
    return header->orientation() == Qt::Horizontal ? mouse.x() : mouse.y();
}

void KVDTableViewPrivate::setResizeStartPosition(Qt::Orientation orientation)
{
    // The section left of (or above) the dragged edge is the one being resized.
    const OstrelHeaderView *header = orientation == Qt::Horizontal ? horizontalHeader : verticalHeader;
    const int m = mouseAlong(header, header->d_func()->mousePosition);
    const int before = header->logicalIndexAt(m - 4);
    int after = header->logicalIndexAt(m + 4);
    if (after < 0)
        after = before;
    int section = before;
    if (before < 0 || (after >= 0 && header->sectionViewportPosition(after) < header->sectionViewportPosition(before)))
        section = after;
    if (section < 0)
        return;
    resizeStartPos = header->sectionViewportPosition(section);
    resizeEndPos = resizeStartPos + header->sectionSize(section);
}

void KVDTableViewPrivate::updateSectionResizingInfoFrameText(Qt::Orientation orientation)
{
    const OstrelHeaderView *header = orientation == Qt::Horizontal ? horizontalHeader : verticalHeader;
    const int m = mouseAlong(header, header->d_func()->mousePosition);
    resizeInfoFrame->setText(q()->getInfoFrameTextAndUpdateStyle(resizeInfoFrame, m - resizeStartPos));
}
