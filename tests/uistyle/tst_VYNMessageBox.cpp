#include "VYNDialogButtonBox.h"
#include "VYNMessageBox.h"
#include "VYNPushButton.h"
#include "VYNStyleHelper.h"
#include "boxtesthelpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

using boxtest::buttonWithText;
using Box = VYNMessageBox;

QString titleOf(Box *box)
{
    return box->findChild<QLabel *>(QStringLiteral("label_title"))->text();
}

QList<QLabel *> textLabels(Box *box)
{
    // The message label first, then the informative one.
    QList<QLabel *> labels;
    for (QLabel *label : box->widCenterContent()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->wordWrap())
            labels << label;
    }
    return labels;
}

bool hasIcon(Box *box)
{
    for (QLabel *label : box->widCenterContent()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->maximumSize() == QSize(45, 45))
            return !label->pixmap(Qt::ReturnByValue).isNull();
    }
    return false;
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

TEST(VYNDialogButtonBox, CreatesStandardButtonsWithTextsAndRoles)
{
    VYNDialogButtonBox empty(nullptr);
    empty.setStandardButtons(0);
    EXPECT_TRUE(empty.buttons().isEmpty());

    VYNDialogButtonBox box(nullptr);
    box.setStandardButtons(Box::Ok | Box::Cancel);
    ASSERT_EQ(box.buttons().size(), 2);
    VYNPushButton *ok = box.button(Box::Ok);
    VYNPushButton *cancel = box.button(Box::Cancel);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text(), QStringLiteral("确定"));
    EXPECT_EQ(cancel->text(), QStringLiteral("取消"));
    EXPECT_EQ(box.QDialogButtonBox::buttonRole(ok), QDialogButtonBox::AcceptRole);
    EXPECT_EQ(box.QDialogButtonBox::buttonRole(cancel), QDialogButtonBox::RejectRole);
    EXPECT_EQ(ok->objectName(), QStringLiteral("VYNPushButton_0"));
    EXPECT_EQ(box.standardButton(ok), int(Box::Ok));
    EXPECT_EQ(box.standardButton(cancel), int(Box::Cancel));
    EXPECT_EQ(box.standardButton(nullptr), 0);
    VYNPushButton stranger;
    EXPECT_EQ(box.standardButton(&stranger), 0);
    EXPECT_EQ(box.button(Box::Yes), nullptr);
    EXPECT_EQ(box.button(0), nullptr);
}

TEST(VYNDialogButtonBox, ValuesTextsAndRoles)
{
    struct Case { int value; const char *text; int role; } cases[] = {
        {Box::ReLogin, "重新登录", QDialogButtonBox::AcceptRole},
        {Box::Adopt, "引用", QDialogButtonBox::YesRole},
        {Box::No, "否", QDialogButtonBox::NoRole},
        {Box::Abort, "放弃", QDialogButtonBox::RejectRole},
        {Box::Discard, "不保存", QDialogButtonBox::DestructiveRole},
        {Box::Help, "帮助", QDialogButtonBox::HelpRole},
        {Box::Apply, "应用", QDialogButtonBox::ApplyRole},
        {Box::RestoreDefaults, "恢复默认", QDialogButtonBox::ResetRole},
        {Box::CheckBQ, "检查清单", QDialogButtonBox::AcceptRole},
        {Box::ContinueRef, "Continue", QDialogButtonBox::AcceptRole},
        {Box::ChageToRL, "Store", QDialogButtonBox::RejectRole},
        {0, "", QDialogButtonBox::InvalidRole},
        {0x3, "", QDialogButtonBox::InvalidRole},
        {int(0x80000000u), "", QDialogButtonBox::InvalidRole},
    };
    VYNDialogButtonBox box(nullptr);
    for (const Case &c : cases) {
        EXPECT_EQ(VYNDialogButtonBox::buttonRole(c.value), c.role) << std::hex << c.value;
        EXPECT_EQ(box.standardButtonText(c.value), QString::fromUtf8(c.text)) << std::hex << c.value;
    }

    // FlagMask asks for Save and SaveAll; the highest bit is never looked at.
    box.setStandardButtons(Box::FlagMask | int(0x80000000u));
    ASSERT_EQ(box.buttons().size(), 2);
    EXPECT_NE(box.button(Box::Save), nullptr);
    EXPECT_NE(box.button(Box::SaveAll), nullptr);
}

TEST(VYNMessageBox, InformationShowsTitleIconAndOk)
{
    VYNStyleHelper::getInstance()->setStyle(QStringLiteral("default"));
    QString title;
    bool icon = false;
    QStringList buttons;
    boxtest::whenShown<Box>([&](Box *box) {
        title = titleOf(box);
        icon = hasIcon(box);
        for (QAbstractButton *button : box->findChildren<VYNPushButton *>())
            buttons << button->text();
        buttonWithText(box, QStringLiteral("确定"))->click();
    });
    EXPECT_EQ(Box::information(QStringLiteral("Saved."), Box::InfoIcon, QString(), nullptr), Box::Ok);
    EXPECT_EQ(title, QStringLiteral("提示"));
    EXPECT_TRUE(icon);
    EXPECT_EQ(buttons, QStringList(QStringLiteral("确定")));
}

TEST(VYNMessageBox, EscapeAndTitleBarCloseAnswerCancel)
{
    boxtest::whenShown<Box>([](Box *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(Box::information(QStringLiteral("Escape"), Box::InfoIcon, QString(), nullptr), Box::Cancel);

    boxtest::whenShown<Box>([](Box *box) { box->findChild<QPushButton *>(QStringLiteral("btn_close"))->click(); });
    EXPECT_EQ(Box::warning(QStringLiteral("Close")), Box::Cancel);
}

TEST(VYNMessageBox, DefaultTitlesAndIcons)
{
    struct Case {
        const char *what;
        std::function<Box::VYNStandardButton()> show;
        const char *title;
        bool icon;
    } cases[] = {
        {"question icon overrides the title",
         [] { return Box::information(QStringLiteral("t"), Box::QuestionIcon, QStringLiteral("Mine")); },
         "确认", true},
        {"buttons without informative text keep an empty title",
         [] { return Box::information(QStringLiteral("t"), Box::Ok, Box::Ok, Box::SuccessIcon, QString()); },
         "", true},
        {"informative text gets the default title",
         [] { return Box::information(QStringLiteral("t"), QStringLiteral("more"), Box::MinorInfoIcon); },
         "提示", true},
        {"unknown icon type shows no icon",
         [] { return Box::information(QStringLiteral("t"), Box::VYNInformationIconType(4)); }, "提示", false},
        {"warning", [] { return Box::warning(QStringLiteral("t")); }, "警告", true},
        {"error", [] { return Box::error(QStringLiteral("t")); }, "错误", true},
        {"question", [] { return Box::question(QStringLiteral("t"), Box::Ok, Box::Ok); }, "确认", true},
    };
    VYNStyleHelper::getInstance()->setStyle(QStringLiteral("default"));
    for (const Case &c : cases) {
        QString title;
        bool icon = false;
        boxtest::whenShown<Box>([&](Box *box) {
            title = titleOf(box);
            icon = hasIcon(box);
            buttonWithText(box, QStringLiteral("确定"))->click();
        });
        EXPECT_EQ(c.show(), Box::Ok) << c.what;
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.what;
        EXPECT_EQ(icon, c.icon) << c.what;
    }
}

TEST(VYNMessageBox, QuestionDefaultButtonAnswersEnter)
{
    QString defaultName, otherName;
    bool focused = false;
    boxtest::whenShown<Box>([&](Box *box) {
        VYNPushButton *no = buttonWithText(box, QStringLiteral("否"));
        defaultName = no->objectName();
        focused = no->hasFocus() || box->focusWidget() == no;
        otherName = buttonWithText(box, QStringLiteral("是"))->objectName();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(Box::question(QStringLiteral("Delete the bill?"), Box::Yes | Box::No, Box::No), Box::No);
    EXPECT_EQ(defaultName, QStringLiteral("VYNPushButton_1"));
    EXPECT_EQ(otherName, QStringLiteral("VYNPushButton_0"));
    EXPECT_TRUE(focused);

    // A default that is not among the buttons marks none.
    QStringList names;
    boxtest::whenShown<Box>([&](Box *box) {
        for (VYNPushButton *button : box->findChildren<VYNPushButton *>())
            names << button->objectName();
        buttonWithText(box, QStringLiteral("是"))->click();
    });
    EXPECT_EQ(Box::question(QStringLiteral("?"), Box::Yes | Box::No, Box::Ok), Box::Yes);
    EXPECT_EQ(names, QStringList({QStringLiteral("VYNPushButton_0"), QStringLiteral("VYNPushButton_0")}));
}

TEST(VYNMessageBox, CustomQuestionRenamesOnlyExistingButtons)
{
    QStringList texts;
    boxtest::whenShown<Box>([&](Box *box) {
        for (VYNPushButton *button : box->findChildren<VYNPushButton *>())
            texts << button->text();
        buttonWithText(box, QStringLiteral("Keep"))->click();
    });
    EXPECT_EQ(Box::customQuestion(QStringLiteral("Overwrite?"), QStringLiteral("Replace"),
                                  QStringLiteral("Keep"), Box::No | Box::Cancel, Box::No),
              Box::No);
    texts.sort();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Keep"), QStringLiteral("取消")}));
}

TEST(VYNMessageBox, FixedWidthQuestion)
{
    int width = 0;
    bool informativeShown = true;
    boxtest::whenShown<Box>([&](Box *box) {
        width = box->width();
        informativeShown = textLabels(box).value(1)->isVisible();
        buttonWithText(box, QStringLiteral("是"))->click();
    });
    EXPECT_EQ(Box::fixedWidthQuestion(QStringLiteral("Go on?"), Box::Yes | Box::No, Box::Yes, QString(),
                                      nullptr, 500),
              Box::Yes);
    EXPECT_EQ(width, 500);
    EXPECT_FALSE(informativeShown);
}

TEST(VYNMessageBox, InformativeTextAndBoxFrame)
{
    Box withText(nullptr, QStringLiteral("T"), QStringLiteral("Main"), QStringLiteral("Details"));
    withText.show();
    QList<QLabel *> labels = textLabels(&withText);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Main"));
    EXPECT_TRUE(labels[1]->isVisible());
    EXPECT_FALSE(withText.canResize());
    EXPECT_FALSE(withText.findChild<QPushButton *>(QStringLiteral("btn_max"))->isVisible());
    EXPECT_FALSE(withText.findChild<QPushButton *>(QStringLiteral("btn_min"))->isVisible());
    EXPECT_EQ(withText.size(), QSize(416, 236));

    Box withoutText(nullptr, QStringLiteral("T"), QStringLiteral("Main"));
    withoutText.show();
    EXPECT_FALSE(textLabels(&withoutText).value(1)->isVisible());
}

TEST(VYNMessageBox, ShowingABoxHidesNoOtherDialog)
{
    VYNDialogUIBase exclusive;
    exclusive.setMutexShow(true);
    exclusive.show();
    Box box(nullptr, QString(), QStringLiteral("Note"));
    box.show();
    EXPECT_TRUE(exclusive.isVisible());
}

TEST(VYNMessageBox, LinksOpenOnlyForWebAndMail)
{
    UrlCatcher catcher;
    const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                 QStringLiteral("file"), QStringLiteral("ftp"), QStringLiteral("javascript")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");

    Box box(nullptr, QString(), QStringLiteral("<a href=\"https://example.org\">help</a>"),
            QStringLiteral("<a href=\"mailto:support@example.org\">mail</a>"));
    QList<QLabel *> labels = textLabels(&box);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_FALSE(labels[0]->openExternalLinks());

    const QStringList links = {QStringLiteral("https://example.org/a"), QStringLiteral("http://example.org/b"),
                               QStringLiteral("mailto:support@example.org"), QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("ftp://example.org/x"), QStringLiteral("javascript:alert(1)"),
                               QStringLiteral("/usr/bin/xterm")};
    for (const QString &link : links)
        emit labels[0]->linkActivated(link);
    emit labels[1]->linkActivated(QStringLiteral("file:///tmp"));

    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(catcher.opened, QList<QUrl>({QUrl(QStringLiteral("https://example.org/a")),
                                           QUrl(QStringLiteral("http://example.org/b")),
                                           QUrl(QStringLiteral("mailto:support@example.org"))}));
}

#include "tst_VYNMessageBox.moc"
