#include "OstrelGroupHeaderView.h"

#include "GColumnGroupLabel.h"
#include "OstrelColumnGroupFrame.h"
#include "internal/OstrelGroupHeaderViewPrivate.h"

#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>

OstrelGroupHeaderView::OstrelGroupHeaderView(QWidget *parent)
    : OstrelHeaderView(*new OstrelGroupHeaderViewPrivate, Qt::Horizontal, parent)
{
    OstrelGroupHeaderViewPrivate *d = d_func();
    d->groupFrame = new OstrelColumnGroupFrame(this);
    connect(d->groupFrame, &OstrelColumnGroupFrame::cgFrameChanged, this,
            QOverload<int, bool>::of(&OstrelGroupHeaderView::cgFrameChanged));
    connect(d->groupFrame, &OstrelColumnGroupFrame::groupChanged, this, &OstrelGroupHeaderView::onGroupChanged);
    d->groupFrame->setVisible(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    updateGeometries();
}

OstrelGroupHeaderView::~OstrelGroupHeaderView() = default;

OstrelGroupHeaderViewPrivate *OstrelGroupHeaderView::d_func() const
{
    return static_cast<OstrelGroupHeaderViewPrivate *>(d_ptr);
}

OstrelColumnGroupFrame *OstrelGroupHeaderView::groupFrame() const { return d_func()->groupFrame; }

void OstrelGroupHeaderView::updateGeometries()
{
    OstrelGroupHeaderViewPrivate *d = d_func();
    OstrelHeaderView::updateGeometries();
    const int height = d->groupFrame->frameHeight();
    setViewportMargins(0, height, 0, 0);
    d->groupFrame->setGeometry(0, 0, viewport()->width(), height);
    viewportUpdate();
}

int OstrelGroupHeaderView::drawWidth() const
{
    return OstrelHeaderView::drawWidth() + d_func()->groupFrame->frameHeight();
}

void OstrelGroupHeaderView::setModel(QAbstractItemModel *model)
{
    OstrelHeaderView::setModel(model);
    updateGeometries();
}

QVector<int> OstrelGroupHeaderView::currentGroups() const
{
    const OstrelColumnGroupFrame *frame = d_func()->groupFrame;
    QVector<int> groups;
    for (int i = 0; i < frame->labelCount(); ++i)
        groups.append(frame->label(i)->column());
    return groups;
}

void OstrelGroupHeaderView::setupSectionLabel(int logicalIndex)
{
    OstrelGroupHeaderViewPrivate *d = d_func();
    const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString()
                                 : QString();
    if (!d->dragLabel) {
        d->dragLabel = new GColumnGroupLabel(logicalIndex, text, this);
        d->dragLabel->hide();
    } else {
        d->dragLabel->setColumn(logicalIndex);
        d->dragLabel->setText(text);
    }
    d->dragLabel->createDrag()->exec(Qt::MoveAction);
}

void OstrelGroupHeaderView::mousePressEvent(QMouseEvent *e)
{
    OstrelGroupHeaderViewPrivate *d = d_func();
    if (e->button() != Qt::LeftButton || d->headerState != OstrelHeaderViewPrivate::NoState || e->pos().y() <= 0)
        return;
    const int x = e->pos().x();
    const int handle = d->sectionHandleAt(e->pos());
    d->resizeStartSize = -1;
    if (handle == -1) {
        d->pressed = logicalIndexAt(x);
        if (d->clickableSections)
            emit sectionPressed(d->pressed);
        d->section = d->target = d->pressed;
        d->firstPos = x;
        if (d->pressed == -1)
            return;
        d->headerState = OstrelGroupHeaderViewPrivate::DragToGroupFrame;
        setupSectionLabel(d->pressed);
    } else if (resizeMode(handle) == Interactive) {
        d->resizeStartSize = sectionSize(handle);
        d->headerState = OstrelHeaderViewPrivate::ResizeSection;
        d->section = handle;
    }
    d->firstPos = x;
}

void OstrelGroupHeaderView::mouseMoveEvent(QMouseEvent *e)
{
    OstrelGroupHeaderViewPrivate *d = d_func();
    if (e->pos().x() < 0)
        return;
    if (e->buttons() == Qt::NoButton) {
        d->headerState = OstrelHeaderViewPrivate::NoState;
        d->pressed = -1;
    }
    if (d->headerState != OstrelHeaderViewPrivate::NoState) {
        OstrelHeaderView::mouseMoveEvent(e);
        return;
    }
    if (e->pos().y() <= 0)
        return;
    const int handle = d->sectionHandleAt(e->pos());
    if (handle != -1 && resizeMode(handle) == Interactive) {
        if (!testAttribute(Qt::WA_SetCursor))
            setCursor(Qt::SplitHCursor);
    } else if (testAttribute(Qt::WA_SetCursor)) {
        unsetCursor();
    }
}

void OstrelGroupHeaderView::mouseReleaseEvent(QMouseEvent *e)
{
    OstrelGroupHeaderViewPrivate *d = d_func();
    if (d->headerState == OstrelGroupHeaderViewPrivate::DragToGroupFrame) {
        d->headerState = OstrelHeaderViewPrivate::NoState;
        return;
    }
    OstrelHeaderView::mouseReleaseEvent(e);
}

void OstrelGroupHeaderView::dragEnterEvent(QDragEnterEvent *e)
{
    if (qobject_cast<GColumnGroupLabel *>(e->source()))
        e->acceptProposedAction();
}

void OstrelGroupHeaderView::dragMoveEvent(QDragMoveEvent *e)
{
    if (qobject_cast<GColumnGroupLabel *>(e->source()))
        e->acceptProposedAction();
}

// A label dropped back onto the sections leaves the frame.
void OstrelGroupHeaderView::dropEvent(QDropEvent *e)
{
    OstrelGroupHeaderViewPrivate *d = d_func();
    auto *label = qobject_cast<GColumnGroupLabel *>(e->source());
    if (label && e->pos().y() > 0)
        label->draggedLeaveFrame();
    if (d->headerState == OstrelGroupHeaderViewPrivate::DragToGroupFrame)
        d->headerState = OstrelHeaderViewPrivate::NoState;
}

void OstrelGroupHeaderView::cgFrameChanged(int col, bool dragIn)
{
    setSectionHidden(col, !dragIn);
    updateGeometries();
    emit cgFrameChanged();
}

void OstrelGroupHeaderView::onGroupChanged() { emit groupChanged(currentGroups()); }
