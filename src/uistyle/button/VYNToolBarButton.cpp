#include "VYNToolBarButton.h"

#include "VYNStyleHelper.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextOption>

namespace {
const QColor NormalBackground(3, 126, 252);
const QColor HoverBackground(35, 144, 255);
const QColor PressedBackground(0, 112, 226);
const QColor DisabledBackground(218, 218, 218);
const QColor NormalText(255, 255, 255);
const QColor DisabledText(153, 153, 153);
} // namespace

VYNToolBarButton::VYNToolBarButton(const QString &text, const int &id, QWidget *parent)
    : QPushButton(parent)
    , m_colorBackground(NormalBackground)
    , m_colorText(NormalText)
    , m_fontText(QStringLiteral("Arial"))
    , m_nId(id)
{
    connect(this, &QAbstractButton::clicked, this,
            [this](bool checked) { emit buttonClickedSignal(m_nId, checked); });
    setObjectName(QStringLiteral("VYNToolBarButton"));
    setText(text);
    setFixedSize(160, 24);
    auto *layout = new QHBoxLayout();
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    setLayout(layout);
    m_fontText.setPixelSize(11);
    initStyle();
    VYNStyleHelper::getInstance()->setStyle(this, QStringLiteral("default"));
}

VYNToolBarButton::~VYNToolBarButton() = default;

void VYNToolBarButton::initStyle()
{
    // Hover colours need hover events whatever the platform style does.
    setAttribute(Qt::WA_Hover, true);
    installEventFilter(this);
}

void VYNToolBarButton::setButtonPixmap(const QString &first, const QString &second)
{
    m_pEnabledPixmap = std::make_unique<QPixmap>(second);
    m_pDisabledPixmap = std::make_unique<QPixmap>(first);
    m_pCurrentPixmap = m_pDisabledPixmap.get();
    update();
}

void VYNToolBarButton::setEnabled(bool enabled)
{
    m_colorBackground = enabled ? NormalBackground : DisabledBackground;
    m_colorText = enabled ? NormalText : DisabledText;
    if (m_pEnabledPixmap)
        m_pCurrentPixmap = enabled ? m_pEnabledPixmap.get() : m_pDisabledPixmap.get();
    QWidget::setEnabled(enabled);
    update();
}

bool VYNToolBarButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && isEnabled()) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            m_colorBackground = HoverBackground;
            update();
            break;
        case QEvent::HoverLeave:
            m_colorBackground = NormalBackground;
            update();
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                m_colorBackground = PressedBackground;
                update();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                m_colorBackground = NormalBackground;
                update();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void VYNToolBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colorBackground);
    painter.drawRoundedRect(rect(), 13, 13, Qt::AbsoluteSize);

    painter.setPen(QPen(m_colorText, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRect textRect = QFontMetrics(m_fontText).boundingRect(text());
    const int tw = textRect.width();
    const int th = textRect.height();
    const QRect r = rect();
    const int x = r.left() + (r.width() - tw) / 2;
    const int y = r.top() + (r.height() - th) / 2;
    painter.drawText(QRectF(x, y, tw + 2, th), text(), QTextOption());
    if (m_pCurrentPixmap && !m_pCurrentPixmap->isNull())
        painter.drawPixmap(x + tw + 8, y + th / 2 - 2, *m_pCurrentPixmap);
}
