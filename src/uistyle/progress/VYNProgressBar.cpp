#include "VYNProgressBar.h"

#include "VYNFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

VYNProgressBar::VYNProgressBar(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setFixedWidth(350);
    VYNFont font;
    font.setPixelSize(11);
    const QString whiteText = QStringLiteral("color:rgb(255, 255, 255)");

    m_pPromptLabel = new QLabel();
    m_pPromptLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pPromptLabel->setFont(font);
    m_pPromptLabel->setStyleSheet(whiteText);
    m_pPromptLabel->setFixedWidth(140);

    m_pProgressBar = new QProgressBar();
    m_pProgressBar->setFixedWidth(200);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setFont(font);
    m_pProgressBar->setStyleSheet(whiteText);

    auto *layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(m_pPromptLabel);
    layout->addWidget(m_pProgressBar);
    setLayout(layout);
    hide();
}

VYNProgressBar::~VYNProgressBar() = default;

void VYNProgressBar::open()
{
    QWidget::show();
}

void VYNProgressBar::close()
{
    QWidget::hide();
}

void VYNProgressBar::updateProgress(int value)
{
    m_pProgressBar->setValue(value);
}

void VYNProgressBar::updatePrompt(const QString &prompt)
{
    m_pPromptLabel->setText(prompt);
}
