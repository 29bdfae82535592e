#include "GInfoFrame.h"

#include <QHBoxLayout>
#include <QLabel>

GInfoFrame::GInfoFrame(QFrame *parent, const QPoint &pos)
    : QFrame(parent)
    , m_label(new QLabel(this))
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    m_label->setForegroundRole(QPalette::ToolTipText);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
    move(pos);
    QFrame::setVisible(false);
}

void GInfoFrame::setOrientation(Qt::Orientation orientation) { m_orientation = orientation; }

void GInfoFrame::setText(const QString &text)
{
    m_label->setText(text);
    adjustSize();
}

QString GInfoFrame::text() const { return m_label->text(); }
