#include "VYNRotatingStackedWidget.h"

#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QTransform>

VYNRotatingStackedWidget::VYNRotatingStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

VYNRotatingStackedWidget::~VYNRotatingStackedWidget() = default;

float VYNRotatingStackedWidget::rotateVal() const
{
    return m_rotateVal;
}

void VYNRotatingStackedWidget::setRotateVal(float value)
{
    m_rotateVal = value;
}

float VYNRotatingStackedWidget::startVal() const
{
    return m_startVal;
}

void VYNRotatingStackedWidget::setStartVal(float value)
{
    m_startVal = value;
}

float VYNRotatingStackedWidget::endVal() const
{
    return m_endVal;
}

void VYNRotatingStackedWidget::setEndVal(float value)
{
    m_endVal = value;
}

void VYNRotatingStackedWidget::rotateToPage(int index)
{
    if (m_animating)
        return;
    m_nextIndex = index;
    if (QWidget *target = widget(index))
        target->setGeometry(0, 0, frameRect().width(), frameRect().height());

    auto *animation = new QPropertyAnimation(this, "rotateVal", this);
    animation->setDuration(700);
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(m_startVal);
    animation->setEndValue(m_endVal);
    connect(animation, &QPropertyAnimation::valueChanged, this, &VYNRotatingStackedWidget::valChanged);
    connect(animation, &QPropertyAnimation::finished, this, &VYNRotatingStackedWidget::animDone);

    if (QWidget *current = currentWidget())
        current->hide();
    m_animating = true;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void VYNRotatingStackedWidget::nextPage()
{
    rotateToPage(currentIndex() + 1 < count() ? currentIndex() + 1 : 0);
}

void VYNRotatingStackedWidget::valChanged(const QVariant &)
{
    repaint();
}

void VYNRotatingStackedWidget::animDone()
{
    m_rotateVal = 0;
    m_animating = false;
    if (QWidget *target = widget(m_nextIndex)) {
        target->show();
        target->raise();
        setCurrentWidget(target);
    }
    repaint();
}

void VYNRotatingStackedWidget::paintEvent(QPaintEvent *event)
{
    if (!m_animating) {
        QStackedWidget::paintEvent(event);
        return;
    }
    // Past edge-on the target page shows, turned on by half a circle.
    const bool showTarget = m_rotateVal > 90;
    QWidget *page = showTarget ? widget(m_nextIndex) : currentWidget();
    if (!page)
        return;
    const float angle = showTarget ? m_rotateVal + 180 : m_rotateVal;

    QPixmap pixmap(page->size());
    pixmap.fill(Qt::transparent);
    page->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    QPainter painter(this);
    QTransform transform;
    transform.translate(width() / 2, 0);
    transform.rotate(angle, Qt::YAxis);
    painter.setTransform(transform);
    painter.drawPixmap(-width() / 2, 0, pixmap);
}
