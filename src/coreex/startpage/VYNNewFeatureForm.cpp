#include "VYNNewFeatureForm.h"

#include "VYNAppInfo.h"
#include "VYNNewFeatureWebView.h"

#include <QDesktopServices>
#include <QSettings>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>

namespace {

const QString ShowAgainKey = QStringLiteral("NewFeature/showNewFeature1");
const QString NewFeaturePath = QStringLiteral("/hc/en-us/categories/360001286851-New-Feature");

} // namespace

VYNNewFeatureForm::VYNNewFeatureForm(QWidget *parent)
    : VYNDialog(true, parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("NewFeatureForm"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(856, 536);
    initForm();
}

VYNNewFeatureForm::~VYNNewFeatureForm()
{
    m_channel->deregisterObject(this);
    // The page keeps no ownership of its channel: detach it before the channel goes.
    m_webView->page()->setWebChannel(nullptr);
    delete m_channel;
    m_webView->deleteLater();
}

bool VYNNewFeatureForm::needShowNewFeature()
{
    QSettings settings(getConfigFile(), QSettings::IniFormat);
    if (settings.contains(ShowAgainKey))
        return settings.value(ShowAgainKey).toBool();
    return true;
}

void VYNNewFeatureForm::onOpenNewFeature()
{
    // The help centre's address is a setting; only its scheme and host are kept.
    QUrl address = QUrl(VYNAppInfo::getInstance()->appInfoData(aitHelpCenterUrl), QUrl::TolerantMode)
                       .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    address.setPath(NewFeaturePath);
    QDesktopServices::openUrl(address);
}

void VYNNewFeatureForm::closeForm(bool showNext)
{
    QSettings settings(getConfigFile(), QSettings::IniFormat);
    settings.setValue(ShowAgainKey, showNext);
    QThread::msleep(1000);
    close();
}

QString VYNNewFeatureForm::getConfigFile()
{
    return VYNAppInfo::getInstance()->userConfigFile();
}

void VYNNewFeatureForm::initForm()
{
    m_webView = new VYNNewFeatureWebView;
    m_channel = new QWebChannel(m_webView->page());
    m_channel->registerObject(QStringLiteral("VYNNewFeatureForm"), this);
    m_webView->page()->setWebChannel(m_channel);
    m_webView->setFixedSize(840, 520);
    m_webView->setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_webView);

    QString page = VYNAppInfo::getInstance()->appInfoData(aitExePath) + QStringLiteral("NewFeature/VYN/index.html");
    page.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // fromLocalFile gives "file:///" before a drive letter and before an absolute Unix path alike.
    m_webView->load(QUrl::fromLocalFile(page));
    m_webView->show();
}
