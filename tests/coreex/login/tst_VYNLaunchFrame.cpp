#include "DUZOdaduzeZededIruze.h"
#include "VYNAes.h"
#include "VYNAppController.h"
#include "VYNErrorCode.h"
#include "VYNIniFile.h"
#include "VYNLaunchFrame.h"
#include "VYNLogInLineEdit.h"
#include "VYNLoginFrame.h"
#include "VYNLoginProxyConfig.h"
#include "VYNRegisterDoneForm.h"
#include "VYNRegisterForm.h"
#include "VYNRotatingStackedWidget.h"
#include "VYNServerInfo.h"
#include "VYNUser.h"
#include "loginbackend.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

VYNLogInLineEdit *passwordField(QWidget *page)
{
    for (VYNLogInLineEdit *edit : page->findChildren<VYNLogInLineEdit *>())
        if (edit->echoMode() == QLineEdit::Password)
            return edit;
    return nullptr;
}

TEST(VYNLoginFrameTest, CommandLineOptionsFillTheFields)
{
    const struct
    {
        QStringList arguments;
        QMap<QString, QString> expected;
    } cases[] = {
        {{"prog", "--usr", "anna@example.com", "--pwd", "p w&1", "--svr", "10.0.0.5"},
         {{"usr", "anna@example.com"}, {"pwd", "p w&1"}, {"svr", "10.0.0.5"}}},
        {{"prog", "-platform", "offscreen", "--activate_preamble", "--usr", "bob", "--gtest_filter=x"},
         {{"usr", "bob"}}},
        {{"prog", "--pwd="}, {{"pwd", ""}}},
        {{"prog"}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VYNLoginFrame::commandLineLoginInfo(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

class LoginPageTest : public ::testing::Test
{
protected:
    void SetUp() override { LOAD_LOGIN_BACK_END(backEnd, VYNCollaborator::NetServer); }

    void setKey(const char *key, const QString &value)
    {
        ASSERT_TRUE(VYNIniFile(LoginConfigScope::path()).setValue("Login", QString::fromLatin1(key), value));
    }

    LoginConfigScope scope;
    LoginBackEnd backEnd;
};

TEST_F(LoginPageTest, StartsFromTheRememberedFieldsAndSavesThemAfterALogin)
{
    VYNLoginMgr writer(QStringLiteral("VYN"), QString());
    writer.writeConfigFilePassword(QStringLiteral("old"));
    setKey("UserName", QStringLiteral("anna@example.com"));
    setKey("HostName", QStringLiteral("10.0.0.7"));
    setKey("HostPort", QStringLiteral("11111"));
    setKey("RememberPassword", QStringLiteral("true"));

    VYNLoginFrame page(QStringLiteral("VYN"), QStringLiteral("17.0.0"));
    EXPECT_EQ(page.getUserName(), QStringLiteral("anna@example.com"));
    EXPECT_EQ(page.getHostIpFromUI(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(page.getPassword(), QStringLiteral("old"));
    EXPECT_EQ(page.getHostPort(), QStringLiteral("19001"));

    passwordField(&page)->setText(QStringLiteral(" new pw "));
    QSignalSpy finished(&page, &VYNLoginFrame::loginFinishSig);
    const int before = backEnd.loginCount();
    // Enter twice quickly starts one login.
    QTest::keyClick(&page, Qt::Key_Return);
    QTest::keyClick(&page, Qt::Key_Enter);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(backEnd.loginCount() - before, 1);
    EXPECT_EQ(backEnd.service()->serverPort(), QStringLiteral("19001"));
    EXPECT_EQ(writer.readConfigFilePassword(), QStringLiteral(" new pw "));
    EXPECT_EQ(backEnd.service()->currentUser()->password(), QStringLiteral(" new pw "));
    EXPECT_TRUE(writer.readConfigFileRememberPassword());
}

TEST_F(LoginPageTest, PasswordFromAnotherComputerIsNotFilledIn)
{
    setKey("RememberPassword", QStringLiteral("1"));
    setKey("Password", QString::fromLatin1(VYNAes().encryptString(QStringLiteral("pwPC-A-elsewhere")).toBase64()));
    VYNLoginFrame page(QStringLiteral("VYN"), QString());
    EXPECT_EQ(page.getPassword(), QString());
}

TEST_F(LoginPageTest, FailedLoginShowsTheMessageAndFreesTheButton)
{
    backEnd.setRefusal(234, 0);
    VYNLoginFrame page(QStringLiteral("VYN"), QString());
    page.setUserName(QStringLiteral("anna@example.com"));
    page.setHostName(QStringLiteral("10.0.0.7"));
    passwordField(&page)->setText(QStringLiteral("wrong"));
    setKey("HostPort", QStringLiteral("19001"));
    QSignalSpy finished(&page, &VYNLoginFrame::loginFinishSig);
    const int before = backEnd.loginCount();
    const auto errorShown = [&page] {
        for (QLabel *label : page.findChildren<QLabel *>())
            if (label->text() == ErrorCodeToString(234, false))
                return true;
        return false;
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        page.loginSlot();
        QTRY_COMPARE_WITH_TIMEOUT(backEnd.loginCount() - before, attempt + 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(errorShown(), 30000);
        page.hideErrorMsgSlot();
    }
    // A failure is no answer to the launch window.
    EXPECT_TRUE(finished.isEmpty());
}

TEST_F(LoginPageTest, ChosenServerIsStoredAndUsedByAddressEvenWhenItsNameIsShown)
{
    VYNLoginFrame page(QStringLiteral("VYN"), QString());
    VYNServerInfo server{QStringLiteral("buildsrv"), QStringLiteral("BUILD-PC"), QStringLiteral("10.4.4.4"),
                         QStringLiteral("19077"), true};
    page.searcheFinishSave(server);
    EXPECT_EQ(page.getHostIpFromUI(), QStringLiteral("buildsrv"));
    EXPECT_EQ(page.getHostIpFromIni(), QStringLiteral("10.4.4.4"));
    EXPECT_EQ(VYNIniFile(LoginConfigScope::path()).value("Login", "ComputerName"), QStringLiteral("BUILD-PC"));

    page.setUserName(QStringLiteral("anna@example.com"));
    passwordField(&page)->setText(QStringLiteral("pw"));
    QSignalSpy finished(&page, &VYNLoginFrame::loginFinishSig);
    page.loginSlot();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(backEnd.service()->serverHost(), QStringLiteral("10.4.4.4"));
    EXPECT_EQ(backEnd.service()->serverPort(), QStringLiteral("19077"));

    // Without the host name the address is shown and kept as the host name.
    server.useHostName = false;
    page.searcheFinishSave(server);
    EXPECT_EQ(page.getHostIpFromUI(), QStringLiteral("10.4.4.4"));
    EXPECT_EQ(VYNIniFile(LoginConfigScope::path()).value("Login", "HostName"), QStringLiteral("10.4.4.4"));
}

TEST_F(LoginPageTest, LongErrorIsShortenedWithDetails)
{
    VYNLoginFrame page(QStringLiteral("VYN"), QString());
    page.resize(400, 436);
    QPushButton *details = nullptr;
    for (QPushButton *button : page.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Details"))
            details = button;
    ASSERT_TRUE(details);

    const QString shortText = QStringLiteral("Short.");
    page.showErrorMsg(shortText);
    EXPECT_EQ(page.calcDisplayErroInfo(shortText), shortText);
    EXPECT_TRUE(details->isHidden());

    const QString longText = QString(QStringLiteral("A long explanation of what went wrong with the server. ")).repeated(6);
    ASSERT_GT(page.caleTextLineInfo(longText).size(), 3);
    const QString shown = page.calcDisplayErroInfo(longText);
    EXPECT_NE(shown, longText);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("...")) || shown.endsWith(QChar(0x2026))) << shown.toStdString();
    page.showErrorMsg(longText);
    EXPECT_FALSE(details->isHidden());
    page.hideErrorMsgSlot();
    EXPECT_TRUE(details->isHidden());
}

class LaunchWindowTest : public LoginPageTest
{
protected:
    static void waitForPage(VYNLaunchFrame &window, int index)
    {
        auto *stack = window.findChild<VYNRotatingStackedWidget *>();
        ASSERT_TRUE(stack);
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), index, 10000);
    }
    static QPushButton *topButton(VYNLaunchFrame &window, const QString &tip)
    {
        for (QPushButton *button : window.findChildren<QPushButton *>())
            if (button->toolTip() == tip)
                return button;
        return nullptr;
    }
};

TEST_F(LaunchWindowTest, TurnsBetweenItsPagesAndHidesTheTopButtonsAwayFromLogin)
{
    VYNLaunchFrame window(ptVYN, QStringLiteral("17.0.0"));
    window.show();
    auto *settings = window.findChild<QToolButton *>();
    QPushButton *minimize = topButton(window, QStringLiteral("最小化"));
    ASSERT_TRUE(settings && minimize);
    auto *signUp = window.findChild<VYNRegisterForm *>();
    auto *signUpDone = window.findChild<VYNRegisterDoneForm *>();
    auto *proxy = window.findChild<DUZOdaduzeZededIruze *>();
    auto *login = window.findChild<VYNLoginFrame *>();
    ASSERT_TRUE(signUp && signUpDone && proxy && login);

    emit login->registerAccount();
    waitForPage(window, 1);
    EXPECT_TRUE(minimize->isHidden());
    EXPECT_TRUE(settings->isHidden());
    emit signUp->sigCancel();
    waitForPage(window, 0);
    EXPECT_FALSE(minimize->isHidden());
    EXPECT_FALSE(settings->isHidden());

    emit signUp->sigSignUpDone();
    waitForPage(window, 2);
    EXPECT_TRUE(minimize->isHidden());
    EXPECT_TRUE(settings->isHidden());
    emit signUpDone->sigOk();
    waitForPage(window, 0);

    QMetaObject::invokeMethod(&window, "Switch2ProxySetting");
    waitForPage(window, 3);
    EXPECT_FALSE(minimize->isHidden());
    EXPECT_TRUE(settings->isHidden());
    emit proxy->sigOK();
    waitForPage(window, 0);
    EXPECT_FALSE(settings->isHidden());

    // No input method anywhere in the window.
    EXPECT_FALSE(window.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(passwordField(login)->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(LaunchWindowTest, SettingsButtonShowsAStoredProxy)
{
    VYNLoginProxyConfig().save({2, "10.0.0.1", "1080", "", ""});
    VYNLaunchFrame window(ptVYN, QString());
    auto *settings = window.findChild<QToolButton *>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->styleSheet().count(QStringLiteral("_beenSetted.png")), 3);
    VYNLoginProxyConfig().save({0, "", "", "", ""});
    window.Switch2Login();
    EXPECT_EQ(settings->styleSheet().count(QStringLiteral("_beenSetted")), 0);
    EXPECT_TRUE(settings->styleSheet().contains(QStringLiteral("btn_proxy-settings_press.png")));
}

TEST_F(LaunchWindowTest, LoginAcceptsAndClosingRejects)
{
    setKey("HostName", QStringLiteral("10.0.0.7"));
    setKey("HostPort", QStringLiteral("19001"));
    {
        VYNLaunchFrame window(ptVYN, QStringLiteral("17.0.0"));
        auto *login = window.findChild<VYNLoginFrame *>();
        ASSERT_TRUE(login);
        login->setUserName(QStringLiteral("anna@example.com"));
        passwordField(login)->setText(QStringLiteral("pw"));
        QTimer::singleShot(0, login, &VYNLoginFrame::loginSlot);
        EXPECT_EQ(window.exec(), QDialog::Accepted);
    }
    {
        VYNLaunchFrame window(ptVYN, QString());
        QPushButton *close = topButton(window, QStringLiteral("关闭"));
        ASSERT_TRUE(close);
        QTimer::singleShot(0, close, &QPushButton::click);
        EXPECT_EQ(window.exec(), QDialog::Rejected);
    }
}

TEST_F(LaunchWindowTest, TheControllersLoginRunsTheLaunchWindow)
{
    setKey("HostName", QStringLiteral("10.0.0.7"));
    setKey("HostPort", QStringLiteral("19001"));
    // Acts on the launch window once the controller shows it.
    auto whenShown = [](std::function<void(VYNLaunchFrame *)> act) {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *window = qobject_cast<VYNLaunchFrame *>(widget);
                if (window && window->isVisible()) {
                    poll->stop();
                    poll->deleteLater();
                    act(window);
                    return;
                }
            }
        });
        poll->start(10);
    };

    whenShown([](VYNLaunchFrame *window) {
        auto *login = window->findChild<VYNLoginFrame *>();
        login->setUserName(QStringLiteral("anna@example.com"));
        passwordField(login)->setText(QStringLiteral("pw"));
        login->loginSlot();
    });
    EXPECT_TRUE(VYNAppController::getInstance()->login(ptVYN, false, QStringLiteral("17.0.0")));

    whenShown([](VYNLaunchFrame *window) { window->reject(); });
    EXPECT_FALSE(VYNAppController::getInstance()->login(ptVYN, true, QStringLiteral("17.0.0")));
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<VYNLaunchFrame *>(widget)) << "the launch window is destroyed";
}

} // namespace
