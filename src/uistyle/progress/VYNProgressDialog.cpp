#include "VYNProgressDialog.h"

#include "VYNFormHelper.h"
#include "VYNPushButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

namespace {
} // namespace

VYNProgressDialog::VYNProgressDialog(const QString &title, int totalNum, QString unit, QWidget *parent)
    : VYNDialogUIBase(parent)
    , m_nTotal(totalNum)
    , m_strUnit(unit)
{
    if (VYNFormHelper *helper = getFormHelperPtr()) {
        helper->setTitle(title);
        helper->setResize(false);
        helper->setCloseVisible(false);
        helper->setMaximumVisible(false);
        helper->setMinimumVisible(false);
    }
    setWindowFlags(windowFlags() | Qt::Dialog);
    setFixedSize(366, 170);
    setupContent();
    setTotalNum(totalNum);
}

VYNProgressDialog::~VYNProgressDialog() = default;

void VYNProgressDialog::setupContent()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);

    m_pTipLabel = new QLabel(this);
    m_pTipLabel->setFont(font);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setObjectName(QStringLiteral("VYNProgressBar"));
    m_pProgressBar->setTextVisible(false);
    m_pProgressBar->setMaximumHeight(13);
    m_pProgressBar->setValue(0);

    auto *tipLayout = new QVBoxLayout();
    tipLayout->setContentsMargins(15, 0, 15, 13);
    tipLayout->setSpacing(5);
    tipLayout->addWidget(m_pTipLabel);
    tipLayout->addWidget(m_pProgressBar);

    m_pCancelButton = new VYNPushButton(this, VYNPushButton::NormalButton);
    m_pCancelButton->setFixedSize(80, 25);
    m_pCancelButton->setText(tr("取消"));

    auto *buttonLayout = new QHBoxLayout();
    buttonLayout->setContentsMargins(15, 10, 15, 15);
    buttonLayout->addStretch(3);
    buttonLayout->addWidget(m_pCancelButton);

    auto *outerLayout = new QVBoxLayout();
    outerLayout->setContentsMargins(0, 0, 0, 15);
    outerLayout->addStretch();
    outerLayout->addLayout(tipLayout);
    outerLayout->addStretch();
    outerLayout->addLayout(buttonLayout);
    widCenterContent()->setLayout(outerLayout);

    m_pCounterLabel = new QLabel(m_pProgressBar);
    m_pCounterLabel->setStyleSheet(QStringLiteral("background-color:transparent; margin-bottom: 2px;"));
    m_pCounterLabel->setFont(font);
    m_pCounterLabel->setFixedSize(100, 15);
    m_pCounterLabel->setAlignment(Qt::AlignCenter);

    auto *counterLayout = new QHBoxLayout(m_pProgressBar);
    counterLayout->setContentsMargins(0, 0, 0, 0);
    counterLayout->setSpacing(0);
    counterLayout->addStretch();
    counterLayout->addWidget(m_pCounterLabel);
    counterLayout->addStretch();
    m_pProgressBar->show();

    connect(m_pCancelButton, &QAbstractButton::clicked, this, &VYNProgressDialog::onBtnClicked);
}

void VYNProgressDialog::setTitle(const QString &title)
{
    if (VYNFormHelper *helper = getFormHelperPtr())
        helper->setTitle(title);
}

void VYNProgressDialog::setTotalNum(int totalNum)
{
    m_nTotal = totalNum;
    m_strTotalText = QString::number(totalNum) + QLatin1Char(' ') + m_strUnit;
    m_pProgressBar->setRange(0, totalNum);
    m_bFinished = false;
}

int VYNProgressDialog::totalNum() const
{
    return m_nTotal;
}

void VYNProgressDialog::onCurrentNum(int curNum, bool showText)
{
    const QString text = QString::number(curNum) + QLatin1Char('/') + m_strTotalText;
    m_pCounterLabel->setText(showText ? text : QString());
    m_pProgressBar->setValue(curNum);
    m_pProgressBar->repaint();
}

int VYNProgressDialog::currentNum() const
{
    return m_pProgressBar->value();
}

void VYNProgressDialog::updateProgress(int value)
{
    m_pCounterLabel->setText(QString::number(value) + m_strUnit);
    m_pProgressBar->setValue(value);
    m_pProgressBar->repaint();
}

void VYNProgressDialog::updateProgressPercent(int value)
{
    const int maximum = qMax(0, m_pProgressBar->maximum());
    const qint64 percent = maximum == 0 ? value : qint64(value) * 100 / maximum;
    m_pCounterLabel->setText(QString::number(percent) + QLatin1Char('%'));
    m_pProgressBar->setValue(value);
    m_pProgressBar->repaint();
}

void VYNProgressDialog::updateTips(const QString &strTips)
{
    m_pTipLabel->setText(strTips);
}

void VYNProgressDialog::updateTipsAlignment(const QFlags<Qt::AlignmentFlag> &alignmentFlags)
{
    m_pTipLabel->setAlignment(alignmentFlags);
}

void VYNProgressDialog::updateTipsStyle(const QString &style)
{
    m_pTipLabel->setStyleSheet(style);
}

void VYNProgressDialog::enableCancel(bool enable)
{
    m_pCancelButton->setEnabled(enable);
}

void VYNProgressDialog::setCancelVisible(bool visible)
{
    m_pCancelButton->setVisible(visible);
}

void VYNProgressDialog::setEnableEscClose(bool enable)
{
    m_bEscClose = enable;
}

void VYNProgressDialog::setFinishedText(bool finished)
{
    m_pCancelButton->setText(finished ? tr("完成") : tr("取消"));
}

void VYNProgressDialog::updateFinishState(bool finished)
{
    if (finished == m_bFinished)
        return;
    m_bFinished = finished;
    setFinishedText(finished);
}

void VYNProgressDialog::onFinish()
{
    m_bFinished = true;
    setFinishedText(true);
    QThread::msleep(1000);
    accept();
}

void VYNProgressDialog::onTimer()
{
    int value = 0;
    {
        QMutexLocker locker(&m_mutex);
        if (m_pendingValues.isEmpty())
            return;
        value = m_pendingValues.dequeue();
    }
    m_pCounterLabel->setText(QString::number(value) + QLatin1Char('/') + m_strTotalText);
    m_pProgressBar->setValue(value);
    m_pProgressBar->show();
}

void VYNProgressDialog::onBtnClicked()
{
    if (m_bFinished) {
        accept();
        return;
    }
    m_pTipLabel->setText(tr("取消"));
    emit cancelOperartion();
}

void VYNProgressDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (!m_bEscClose) {
        event->accept();
        return;
    }
    // A finished dialog is accepted once; rejecting it as well would undo that answer.
    if (m_bFinished) {
        onBtnClicked();
        event->accept();
        return;
    }
    onBtnClicked();
    QDialog::keyPressEvent(event);
}

void VYNProgressDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
