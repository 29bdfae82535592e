#include "VYNUpgradeDialog.h"

#include "VYNAppInfo.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

VYNUpgradeDialog::VYNUpgradeDialog(QWidget *parent) : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Upgrading"));

    // The images folder ends in "/".
    m_movie = new QMovie(VYNAppInfo::getInstance()->appInfoData(aitImagePath) + QStringLiteral("upgrade_tip.gif"), QByteArray(), this);
    m_movieLabel = new QLabel(this);
    m_movieLabel->setMovie(m_movie);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    m_tipLabel = new QLabel(this);
    m_tipLabel->setFont(font);
    m_tipLabel->setStyleSheet(QStringLiteral("color: #949494;"));
    m_tipLabel->setText(QCoreApplication::translate("VYNUpgradeHelper", "工程正在升级，请稍等。"));
    m_tipLabel->setAlignment(Qt::AlignHCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 26, 0, 0);
    layout->addWidget(m_movieLabel, 0, Qt::AlignHCenter);
    layout->addWidget(m_tipLabel, 1, Qt::AlignCenter);

    setFixedSize(314, 187);
    m_movie->start();
}

VYNUpgradeDialog::~VYNUpgradeDialog() = default;

void VYNUpgradeDialog::reject()
{
}
