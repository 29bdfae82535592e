#include "GCommentFrame.h"

#include <QHBoxLayout>
#include <QLabel>

GCommentFrame::GCommentFrame(QWidget *parent, const QPoint &pos)
    : QFrame(parent)
    , m_label(new QLabel(this))
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    m_label->setForegroundRole(QPalette::ToolTipText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_label);
    move(pos);
    QFrame::setVisible(false);
}

void GCommentFrame::setCommentText(const QString &text)
{
    m_label->setText(text);
    adjustSize();
}

QString GCommentFrame::commentText() const { return m_label->text(); }
