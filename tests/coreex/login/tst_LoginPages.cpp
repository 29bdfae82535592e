#include "DUZOdaduzeZededIruze.h"
#include "VYNAppInfo.h"
#include "VYNLineEdit.h"
#include "VYNLogInLineEdit.h"
#include "VYNLoginProxyConfig.h"
#include "VYNPrivatePolicyFrame.h"
#include "VYNRegisterDoneForm.h"
#include "VYNRegisterForm.h"
#include "cloudsettings.h"
#include "loopbackaccountserver.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    for (QPushButton *button : parent->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(VYNPrivatePolicyFrameTest, OnlyTheStartButtonAccepts)
{
    VYNPrivatePolicyFrame frame("a@b.com");
    auto *box = frame.findChild<QCheckBox *>();
    QPushButton *start = buttonWithText(&frame, QStringLiteral("开始"));
    ASSERT_TRUE(box && start);
    EXPECT_FALSE(start->isEnabled());
    box->setChecked(true);
    EXPECT_TRUE(start->isEnabled());
    box->setChecked(false);
    EXPECT_FALSE(start->isEnabled());

    // Enter goes to the default back button even with the box checked.
    box->setChecked(true);
    QTimer::singleShot(0, &frame, [&frame] { QTest::keyClick(&frame, Qt::Key_Return); });
    EXPECT_EQ(frame.exec(), QDialog::Rejected);

    QTimer::singleShot(0, start, [start] { start->click(); });
    EXPECT_EQ(frame.exec(), QDialog::Accepted);
}

class ProxyPageTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(VYNAppInfo::getInstance()->loginConfigFile()); }
    void TearDown() override { QFile::remove(VYNAppInfo::getInstance()->loginConfigFile()); }

    QList<VYNLineEdit *> fields() { return page.findChildren<VYNLineEdit *>(); }
    QPushButton *test() { return buttonWithText(&page, QStringLiteral("测试")); }

    DUZOdaduzeZededIruze page;
};

TEST_F(ProxyPageTest, NoProxyEmptiesAndDisablesTheFields)
{
    VYNLoginProxyConfig().save({1, "10.0.0.1", "3128", "acc", "pw"});
    VYNLoginProxyConfig().save({0, "", "", "", ""});
    EXPECT_EQ(page.loadConfigInfo().proxyType, 0);
    ASSERT_EQ(fields().size(), 4);
    for (VYNLineEdit *edit : fields()) {
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_FALSE(edit->isEnabled());
    }
    EXPECT_FALSE(test()->isEnabled());

    VYNLoginProxyConfig().save({1, "10.0.0.1", "3128", "acc", "pw"});
    EXPECT_EQ(page.loadConfigInfo().proxyPassword, "pw");
    EXPECT_TRUE(test()->isEnabled());
    page.findChild<QComboBox *>()->setCurrentIndex(0);
    for (VYNLineEdit *edit : fields())
        EXPECT_TRUE(edit->text().isEmpty());
    page.findChild<QComboBox *>()->setCurrentIndex(1);
    for (VYNLineEdit *edit : fields()) {
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(edit->isEnabled());
    }
}

TEST_F(ProxyPageTest, TestButtonFollowsAddressAndPortAndOkSavesAsTyped)
{
    VYNLoginProxyConfig().save({1, "", "", "", ""});
    page.loadConfigInfo();
    // Fields are created in the order address, port, account, password.
    VYNLineEdit *ip = fields().at(0);
    VYNLineEdit *port = fields().at(1);
    const struct
    {
        const char *ip;
        const char *port;
        bool enabled;
    } cases[] = {{"192.168.1.1", "80", true},  {"192.168.001.1", "80", false}, {"0.0.0.0", "0", true},
                 {"256.1.1.1", "80", false},   {"10.0.0.1", "", false}};
    for (const auto &c : cases) {
        ip->setText(QString::fromLatin1(c.ip));
        port->setText(QString::fromLatin1(c.port));
        EXPECT_EQ(test()->isEnabled(), c.enabled) << c.ip << ':' << c.port;
    }

    ip->setText("10.0.0.1");
    port->setText("70000");
    EXPECT_EQ(port->text(), "65535");
    EXPECT_TRUE(test()->isEnabled());
    bool warned = false;
    for (QLabel *label : page.findChildren<QLabel *>())
        warned |= label->text().contains("65535");
    EXPECT_TRUE(warned);

    port->clear();
    QSignalSpy ok(&page, &DUZOdaduzeZededIruze::sigOK);
    buttonWithText(&page, QStringLiteral("确定"))->click();
    EXPECT_EQ(ok.count(), 1);
    const VYNProxyInfo saved = VYNLoginProxyConfig().load();
    EXPECT_EQ(saved.proxyType, 1);
    EXPECT_EQ(saved.proxyIP, "10.0.0.1");
    EXPECT_TRUE(saved.proxyPort.isEmpty());
}

TEST_F(ProxyPageTest, AFailedTestEnablesEverythingAgain)
{
    CloudSettingsScope settings{QString()};
    VYNLoginProxyConfig().save({2, "127.0.0.1", "9", "", ""});
    page.loadConfigInfo();
    QSignalSpy done(page.findChild<QComboBox *>(), &QComboBox::currentTextChanged);
    test()->click();
    EXPECT_FALSE(page.findChild<QComboBox *>()->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([this] { return page.findChild<QComboBox *>()->isEnabled(); }, 5000));
    for (QPushButton *button : page.findChildren<QPushButton *>())
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    for (VYNLineEdit *edit : fields())
        EXPECT_TRUE(edit->isEnabled());
}

class RegisterFormTest : public ::testing::Test
{
protected:
    void fill(const QString &email, const QString &password, const QString &confirm, const QString &code)
    {
        const auto edits = form.findChildren<VYNLogInLineEdit *>();
        edits.at(0)->setText(email);
        edits.at(1)->setText(password);
        edits.at(2)->setText(confirm);
        for (VYNLineEdit *edit : form.findChildren<VYNLineEdit *>())
            if (!qobject_cast<VYNLogInLineEdit *>(edit))
                edit->setText(code);
    }
    QString errorText()
    {
        for (QLabel *label : form.findChildren<QLabel *>())
            if (label->wordWrap() && label->height() == 34)
                return label->text();
        return QString();
    }
    QPushButton *signUp() { return buttonWithText(&form, QStringLiteral("注册")); }

    LoopbackAccountServer server;
    CloudSettingsScope settings{server.address(), 2000};
    VYNRegisterForm form;
};

TEST_F(RegisterFormTest, AgreementEnablesSignUpAndValidationStopsAtTheFirstFault)
{
    EXPECT_FALSE(signUp()->isEnabled());
    form.findChild<QCheckBox *>()->setChecked(true);
    EXPECT_TRUE(signUp()->isEnabled());

    server.answer("/v3/api/captcha", LoopbackAccountServer::Reply{200, "", {}, false});
    const struct
    {
        const char *email, *password, *confirm, *code;
        QString error;
    } cases[] = {
        {"", "abc123", "abc123", "x", "邮箱不能为空"},
        {"a@b.info", "abc123", "abc123", "x", "邮箱格式错误"},
        {"a@b.com", "", "", "x", "密码不能为空"},
        {"a@b.com", "abc123", "ABC123", "x", "确认密码与密码不一致"},
        {"a@b.com", "abcdef", "abcdef", "x", "使用6-16字符,除了字母,至少包含一个数字或符号(! @ # $ % * _ - + =)"},
        {"a@b.com", "123456", "123456", "x", "使用6-16字符,除了字母,至少包含一个数字或符号(! @ # $ % * _ - + =)"},
        {"a@b.com", "abcdefgh12345678x", "abcdefgh12345678x", "x",
         "使用6-16字符,除了字母,至少包含一个数字或符号(! @ # $ % * _ - + =)"},
        {"A.B@c.com.cn", "abc123", "abc123", "", "验证码不能为空"},
    };
    for (const auto &c : cases) {
        fill(QString::fromUtf8(c.email), c.password, c.confirm, c.code);
        signUp()->click();
        EXPECT_EQ(errorText(), c.error) << c.email << ' ' << c.password;
    }
    for (const auto &request : server.requests())
        EXPECT_NE(request.path, "/api/signup");
}

TEST_F(RegisterFormTest, SignUpSendsTheCaptchaKeyAndReportsTheAnswer)
{
    QImage image(4, 4, QImage::Format_RGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    server.answer("/v3/api/captcha", LoopbackAccountServer::Reply{200, png, {{"Signup-Key", "key-1"}}, false});
    form.updateCaptcha();
    form.findChild<QCheckBox *>()->setChecked(true);

    server.answer("/api/signup", LoopbackAccountServer::Reply{406, R"({"code":604})", {}, false});
    fill("a@b.com", "abc123", "abc123", "x1");
    QSignalSpy done(&form, &VYNRegisterForm::sigSignUpDone);
    signUp()->click();
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(errorText(), "This email is already registered");
    EXPECT_EQ(form.EmailAddress(), "a@b.com");

    server.answer("/api/signup", LoopbackAccountServer::Reply{200, "{}", {}, false});
    QString emailWhenDone;
    QObject::connect(&form, &VYNRegisterForm::sigSignUpDone, &form, [&] { emailWhenDone = form.EmailAddress(); });
    signUp()->click();
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(emailWhenDone, "a@b.com");
    EXPECT_TRUE(form.EmailAddress().isEmpty());
    for (const auto &request : server.requests()) {
        if (request.path == "/api/signup") {
            EXPECT_EQ(request.headers.value("signup-key"), "key-1");
        }
    }
}

TEST(VYNRegisterDoneFormTest, LinksToTheWebMailOfTheDomain)
{
    VYNRegisterDoneForm form;
    QSignalSpy ok(&form, &VYNRegisterDoneForm::sigOk);
    const struct
    {
        QString email;
        QString link;
    } cases[] = {{"me@example.org", "https://mail.example.org"}, {"nodomain", "https://mail.nodomain"}};
    for (const auto &c : cases) {
        form.setEmail(c.email);
        QString text;
        for (QLabel *label : form.findChildren<QLabel *>())
            if (label->openExternalLinks())
                text = label->text();
        EXPECT_TRUE(text.contains("href=\"" + c.link + "\"")) << text.toStdString();
    }
    buttonWithText(&form, QStringLiteral("确定"))->click();
    EXPECT_EQ(ok.count(), 1);
}

} // namespace
