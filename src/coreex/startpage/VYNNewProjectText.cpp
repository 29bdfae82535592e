#include "VYNNewProjectText.h"

#include "VYNFont.h"

#include <QLabel>

VYNNewProjectText::VYNNewProjectText(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
}

void VYNNewProjectText::initFrame(int width, int pixelSize)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(width, 30);
    VYNFont font;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    m_label = new QLabel(m_text, this);
    m_label->setGeometry(0, 0, width, 30);
    m_label->setFont(font);
}
