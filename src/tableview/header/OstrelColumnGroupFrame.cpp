#include "OstrelColumnGroupFrame.h"

#include "GColumnGroupLabel.h"

#include <QDragEnterEvent>
#include <QPainter>

namespace {
const int Margin = 12;
const int Gap = 5;
const int Step = 11;
} // namespace

OstrelColumnGroupFrame::OstrelColumnGroupFrame(QWidget *parent)
    : QFrame(parent)
{
    setAcceptDrops(true);
}

OstrelColumnGroupFrame::~OstrelColumnGroupFrame() = default;

GColumnGroupLabel *OstrelColumnGroupFrame::label(int index) const { return m_labels.value(index, nullptr); }
int OstrelColumnGroupFrame::labelCount() const { return m_labels.count(); }
int OstrelColumnGroupFrame::frameHeight() const { return 35 + Step * m_labels.count(); }

// The labels form a staircase from the top left.
QRect OstrelColumnGroupFrame::labelRect(int index) const
{
    int x = Margin;
    for (int i = 0; i < index && i < m_labels.count(); ++i)
        x += m_labels.at(i)->width() + Gap;
    const GColumnGroupLabel *label = m_labels.value(index, nullptr);
    return QRect(QPoint(x, Margin + Step * index), label ? label->size() : QSize());
}

int OstrelColumnGroupFrame::insertPosition(int x) const
{
    for (int k = 0; k < m_labels.count(); ++k) {
        if (labelRect(k).left() >= x)
            return m_draggedIndex >= 0 && m_draggedIndex < k ? k - 1 : k;
    }
    return m_draggedIndex >= 0 ? m_labels.count() - 1 : m_labels.count();
}

QRect OstrelColumnGroupFrame::branchRect(int index) const
{
    const QRect rect = labelRect(index);
    return QRect(rect.right() - 6, rect.bottom() - 1, rect.width() + 2, rect.height() + 2);
}

void OstrelColumnGroupFrame::updateBranch(int position)
{
    if (position < m_draggedIndex)
        --position;
    if (position >= 0 && position <= m_labels.count() - 2)
        update(branchRect(position));
}

void OstrelColumnGroupFrame::drawBranch(int index, QRect rect)
{
    const bool insertion = m_dropIndex >= 0
                           && (m_dropIndex >= m_draggedIndex ? index == m_dropIndex : index == m_dropIndex - 1);
    QPainter painter(this);
    if (insertion)
        painter.setPen(Qt::green);
    const int x = rect.right() - 5;
    const int y = rect.bottom() + 4;
    painter.drawLine(x, rect.bottom(), x, y);
    painter.drawLine(x, y, rect.right() + 5, y);
}

void OstrelColumnGroupFrame::paintEvent(QPaintEvent *e)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
    }
    for (int i = 0; i < m_labels.count(); ++i) {
        const QRect rect = labelRect(i);
        m_labels.at(i)->setGeometry(rect);
        if (i < m_labels.count() - 1)
            drawBranch(i, rect);
    }
    QFrame::paintEvent(e);
}

void OstrelColumnGroupFrame::dragEnterEvent(QDragEnterEvent *e)
{
    auto *source = qobject_cast<GColumnGroupLabel *>(e->source());
    if (!source) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    m_draggedIndex = m_labels.indexOf(source);
}

void OstrelColumnGroupFrame::dragMoveEvent(QDragMoveEvent *e)
{
    if (!qobject_cast<GColumnGroupLabel *>(e->source()))
        return;
    e->acceptProposedAction();
    const int position = insertPosition(e->pos().x());
    if (position != m_dropIndex) {
        updateBranch(m_dropIndex);
        updateBranch(position);
        m_dropIndex = position;
    }
}

void OstrelColumnGroupFrame::dragLeaveEvent(QDragLeaveEvent *)
{
    if (GColumnGroupLabel *dragged = label(m_draggedIndex))
        dragged->setStyleSheet(QStringLiteral("GColumnGroupLabel {background:rgb(0, 0, 0); color:rgb(255, 255, 255)}"));
}

void OstrelColumnGroupFrame::dropEvent(QDropEvent *e)
{
    if (auto *source = qobject_cast<GColumnGroupLabel *>(e->source()))
        dropLabel(source, e->pos());
}

void OstrelColumnGroupFrame::dropLabel(GColumnGroupLabel *source, const QPoint &pos)
{
    m_draggedIndex = m_labels.indexOf(source);
    m_dropIndex = insertPosition(pos.x());
    if (m_draggedIndex < 0) {
        auto *added = new GColumnGroupLabel(source->column(), source->text(), this);
        connect(added, &GColumnGroupLabel::leaveFrame, this, &OstrelColumnGroupFrame::onLabelDragOut);
        m_labels.append(added);
        added->show();
        m_labels.move(m_labels.count() - 1, qBound(0, m_dropIndex, m_labels.count() - 1));
        emit cgFrameChanged(added->column(), false);
    } else {
        source->setStyleSheet(QStringLiteral("GColumnGroupLabel {background:rgb(255, 255, 255); color:rgb(0, 0, 0)}"));
        if (m_dropIndex == m_draggedIndex) {
            m_draggedIndex = m_dropIndex = -1;
            update();
            return;
        }
        m_labels.move(m_draggedIndex, qBound(0, m_dropIndex, m_labels.count() - 1));
    }
    resize(width(), frameHeight());
    emit groupChanged();
    m_draggedIndex = m_dropIndex = -1;
    update();
}

void OstrelColumnGroupFrame::onLabelDragOut()
{
    auto *gone = qobject_cast<GColumnGroupLabel *>(sender());
    if (!gone || !m_labels.contains(gone))
        return;
    gone->hide();
    m_labels.removeOne(gone);
    emit cgFrameChanged(gone->column(), true);
    emit groupChanged();
    m_draggedIndex = -1;
    update();
}
