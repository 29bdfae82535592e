#include "VYNProjListButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

VYNProjListButton::VYNProjListButton(const QString &text, VYNCWProjectList::TProjectsType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    m_text = new QLabel(text, this);
    m_line = new QLabel(this);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    m_text->setFixedSize(bounds.width(), bounds.height());
    m_textWidth = bounds.width();
    m_line->setFixedSize(m_textWidth, 3);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    layout->addWidget(m_line);
    layout->setAlignment(Qt::AlignTop);
}

void VYNProjListButton::setChecked(bool checked)
{
    if (checked) {
        setTextColor(QColor(15, 125, 242, 255));
        setLineColor(QColor(15, 125, 242, 255));
    } else {
        setTextColor(QColor(0, 0, 0));
        setLineColor(QColor(247, 247, 247, 0));
    }
    m_checked = checked;
}

void VYNProjListButton::setTextColor(const QColor &color)
{
    m_text->setStyleSheet(QStringLiteral("QLabel{color:rgb(%1,%2,%3);font-size:16px;font-family:\"Arial\";}")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
}

void VYNProjListButton::setLineColor(const QColor &color)
{
    m_line->setStyleSheet(QStringLiteral("QLabel{background-color: rgba(%1,%2,%3,%4);}")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue())
                              .arg(color.alpha()));
}

VYNCWProjectList::TProjectsType VYNProjListButton::projectType() const
{
    return m_type;
}

int VYNProjListButton::textWidth() const
{
    return m_textWidth;
}
