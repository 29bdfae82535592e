#include "VOvuviZevezavezivi.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QStyleOptionHeader>

ZUrozuZuvediRazave::~ZUrozuZuvediRazave() = default;

VOvuviZevezavezivi::VOvuviZevezavezivi(QWidget *parent)
    : QAbstractButton(parent)
{
}

void VOvuviZevezavezivi::setModel(QAbstractItemModel *model) { m_model = model; }

void VOvuviZevezavezivi::setDrawTopAndLeftLine(bool draw)
{
    if (m_drawTopAndLeftLine == draw)
        return;
    m_drawTopAndLeftLine = draw;
    update();
}

void VOvuviZevezavezivi::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    if (!isEnabled())
        option.state &= ~QStyle::State_Enabled;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    if (m_drawTopAndLeftLine) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
    }
}
