#include "VYNDialog.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr int ShadowWidth = 8;
const QColor FrameGrey(140, 140, 140);
} // namespace

VYNDialog::VYNDialog(QWidget *parent)
    : VYNDialog(true, parent)
{
}

VYNDialog::VYNDialog(bool drawShadow, QWidget *parent)
    : QDialog(parent, Qt::WindowFlags())
    , m_bDrawShadow(drawShadow)
{
}

VYNDialog::~VYNDialog() = default;

void VYNDialog::setDrawShadow(bool drawShadow)
{
    m_bDrawShadow = drawShadow;
}

bool VYNDialog::drawShadow() const
{
    return m_bDrawShadow;
}

void VYNDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = width();
    const int h = height();

    if (m_bDrawShadow) {
        QPainterPath panel;
        panel.setFillRule(Qt::WindingFill);
        panel.addRect(ShadowWidth, ShadowWidth, w - 2 * ShadowWidth, h - 2 * ShadowWidth);
        painter.fillPath(panel, QBrush(Qt::white));

        QColor color = FrameGrey;
        for (int i = 0; i < ShadowWidth; ++i) {
            const int offset = ShadowWidth - i;
            QPainterPath ring;
            ring.setFillRule(Qt::WindingFill);
            ring.addRoundedRect(offset, offset, w - 2 * offset, h - 2 * offset, 2, 2, Qt::RelativeSize);
            color.setAlpha(int(140 - 50 * std::sqrt(double(i))));
            painter.setPen(QPen(color, 1));
            painter.drawPath(ring);
        }
    } else {
        QPainterPath frame;
        frame.setFillRule(Qt::WindingFill);
        frame.addRoundedRect(0, 0, w, h, 2, 2, Qt::RelativeSize);
        painter.fillPath(frame, QBrush(Qt::white));
        painter.setPen(QPen(FrameGrey, 1));
        painter.drawPath(frame);
    }
    painter.end();
    QWidget::paintEvent(event);
}
