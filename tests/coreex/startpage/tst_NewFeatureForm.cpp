#include "VYNAppInfo.h"
#include "VYNNewFeatureForm.h"

#include <QDesktopServices>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// Catches what the dialog hands to the system browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// Counts the close requests a widget receives; the web view is never shown here,
// as the headless platform has no OpenGL for it.
class CloseCounter : public QObject
{
public:
    int closes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::eventFilter(watched, event);
    }
};

// Gives the user a configuration folder of the test's own.
class NewFeatureForm : public ::testing::Test
{
protected:
    // The engine reads its flags once, when the first view is made; ctest does not
    // pass this one on, and as root the engine refuses to start without it.
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_user.isValid());
        m_oldUser = info()->appInfoData(aitCurrentUserPath);
        info()->setAppInfoData(aitCurrentUserPath, m_user.path() + QLatin1Char('/'));
    }
    void TearDown() override { info()->setAppInfoData(aitCurrentUserPath, m_oldUser); }

    static VYNAppInfo *info() { return VYNAppInfo::getInstance(); }
    QString configFile() const { return m_user.filePath(QStringLiteral("UserConfig.ini")); }
    void writeConfig(const QString &key, const QVariant &value) const
    {
        QSettings settings(configFile(), QSettings::IniFormat);
        settings.setValue(key, value);
    }

private:
    QTemporaryDir m_user;
    QString m_oldUser;
};

} // namespace

TEST_F(NewFeatureForm, OnlyTheShowNewFeature1EntryDecidesWhetherThePageIsDue)
{
    struct Case {
        const char *key;
        QVariant value;
        bool due;
    };
    const QList<Case> cases{
        {nullptr, QVariant(), true},
        {"NewFeature/showNewFeature1", false, false},
        {"NewFeature/showNewFeature1", true, true},
        // An entry under any other name is some other release's choice.
        {"NewFeature/showNewFeature", false, true},
        {"showNewFeature1", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key ? c.key : "no entry");
        QFile::remove(configFile());
        if (c.key)
            writeConfig(QString::fromLatin1(c.key), c.value);
        VYNNewFeatureForm form;
        EXPECT_EQ(form.needShowNewFeature(), c.due);
    }
}

TEST_F(NewFeatureForm, ThePageClosesTheDialogThroughTheChannelAndTheChoiceLastsToTheNextStart)
{
    for (bool showNext : {false, true}) {
        SCOPED_TRACE(showNext);
        {
            VYNNewFeatureForm form;
            CloseCounter counter;
            form.installEventFilter(&counter);
            auto *view = form.findChild<QWebEngineView *>();
            ASSERT_NE(view, nullptr);
            QWebChannel *channel = view->page()->webChannel();
            ASSERT_NE(channel, nullptr);
            QObject *pageSide = channel->registeredObjects().value(QStringLiteral("VYNNewFeatureForm"));
            ASSERT_EQ(pageSide, &form);
            // The page's script reaches the slot by its name, as the channel does.
            ASSERT_TRUE(QMetaObject::invokeMethod(pageSide, "closeForm", Q_ARG(bool, showNext)));
            EXPECT_EQ(counter.closes, 1);
        }
        QSettings settings(configFile(), QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("NewFeature/showNewFeature1")), QVariant(showNext));
        VYNNewFeatureForm nextStart;
        EXPECT_EQ(nextStart.needShowNewFeature(), showNext);
    }
}

TEST_F(NewFeatureForm, LoadsThePageOfTheProgramFolderAsALocalFile)
{
    VYNNewFeatureForm form;
    auto *view = form.findChild<QWebEngineView *>();
    ASSERT_NE(view, nullptr);
    // The view takes the address once the engine starts the navigation.
    QDeadlineTimer deadline(5000);
    while (view->page()->requestedUrl().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QUrl url = view->page()->requestedUrl();
    EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
    EXPECT_FALSE(url.toString().contains(QLatin1Char('\\')));
    EXPECT_EQ(url.toLocalFile(), info()->appInfoData(aitExePath) + QStringLiteral("NewFeature/VYN/index.html"));
}

TEST_F(NewFeatureForm, OpensTheNewFeatureCategoryOnTheHelpCentresHost)
{
    const QString oldHelp = info()->appInfoData(aitHelpCenterUrl);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    for (const QString &help : {QStringLiteral("https://help.example.test/hc/en-us"),
                                QStringLiteral("https://help.example.test"),
                                QStringLiteral("https://help.example.test:8443/other/path?q=1#top")}) {
        SCOPED_TRACE(help.toStdString());
        info()->setAppInfoData(aitHelpCenterUrl, help);
        recorder.urls.clear();
        VYNNewFeatureForm form;
        form.onOpenNewFeature();
        ASSERT_EQ(recorder.urls.size(), 1);
        const QString host = help.contains(QStringLiteral(":8443")) ? QStringLiteral("https://help.example.test:8443")
                                                                     : QStringLiteral("https://help.example.test");
        EXPECT_EQ(recorder.urls.first(), QUrl(host + QStringLiteral("/hc/en-us/categories/360001286851-New-Feature")));
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    info()->setAppInfoData(aitHelpCenterUrl, oldHelp);
}

#include "tst_NewFeatureForm.moc"
