#include "VYNLineEdit.h"
#include "VYNLineEditPassword.h"
#include "VYNLogInLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QLabel *leftIcon(VYNLineEdit &edit)
{
    return edit.findChild<QLabel *>();
}

QPushButton *rightButton(VYNLineEdit &edit)
{
    return edit.findChild<QPushButton *>();
}

} // namespace

TEST(VYNLineEdit, StartsWithHiddenIconsSizedFromTheHeight)
{
    VYNLineEdit edit;
    EXPECT_EQ(edit.size(), QSize(279, 26));
    EXPECT_EQ(edit.minimumHeight(), 26);
    EXPECT_EQ(edit.maximumHeight(), 26);
    EXPECT_EQ(edit.objectName(), QStringLiteral("VYNLineEdit"));
    int width = 0;
    int height = 0;
    edit.getLeftIconSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(15, 15));
    edit.getRightIconSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(15, 15));
    EXPECT_TRUE(leftIcon(edit)->isHidden());
    EXPECT_TRUE(rightButton(edit)->isHidden());
    EXPECT_EQ(edit.textMargins().left(), 3);
    EXPECT_EQ(edit.textMargins().right(), 6);

    VYNLineEdit taller(nullptr, 100, 30);
    taller.getRightIconSize(width, height);
    EXPECT_EQ(width, 18);

    VYNLineEditPassword password;
    EXPECT_EQ(password.objectName(), QStringLiteral("VYNLineEditPassword"));
    EXPECT_EQ(password.width(), 200);
}

TEST(VYNLineEdit, IconsShowAndMoveTheTextMargins)
{
    VYNLineEdit edit;
    edit.setRightIcon(QStringLiteral("/img/eye.png"));
    EXPECT_FALSE(rightButton(edit)->isHidden());
    EXPECT_EQ(edit.textMargins().right(), 25);
    EXPECT_EQ(rightButton(edit)->styleSheet().count(QStringLiteral("url(/img/eye.png)")), 3);

    edit.setLeftIcon(QStringLiteral("/img/user.png"), QStringLiteral("/img/user_hover.png"));
    EXPECT_EQ(edit.textMargins().left(), 21);
    const QString leftSheet = leftIcon(edit)->styleSheet();
    EXPECT_TRUE(leftSheet.contains(QStringLiteral("QLabel:hover{border-image:url(/img/user_hover.png)}")));
    EXPECT_TRUE(leftSheet.contains(QStringLiteral("QLabel:pressed{border-image:url(/img/user.png)}")));

    // A new size shows at once but the margins follow only the next setter call.
    edit.setRightIconSize(17, 18);
    int width = 0;
    int height = 0;
    edit.getRightIconSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(17, 18));
    EXPECT_EQ(edit.textMargins().right(), 25);
    edit.setRightIcon(QStringLiteral("/img/eye.png"));
    EXPECT_EQ(edit.textMargins().right(), 27);
}

TEST(VYNLineEdit, SignalsTextLengthButtonClicksAndFocus)
{
    VYNLineEdit edit;
    QSignalSpy lengths(&edit, &VYNLineEdit::inputTextLength);
    QSignalSpy clicks(&edit, &VYNLineEdit::rigthButtonClicked);
    QSignalSpy focusIn(&edit, &VYNLineEdit::focusInSignal);
    QSignalSpy focusOut(&edit, &VYNLineEdit::focusOutSignal);

    edit.setText(QStringLiteral("Prüfung"));
    ASSERT_EQ(lengths.count(), 1);
    EXPECT_EQ(lengths.at(0).at(0).toInt(), 7);

    edit.setRightIcon(QStringLiteral("/img/x.png"));
    rightButton(edit)->click();
    EXPECT_EQ(clicks.count(), 1);

    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&edit, &in);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(focusIn.count(), 1);
    EXPECT_EQ(focusOut.count(), 1);
}

// Select-all, copy and paste are dropped only in password echo mode; in the
// other modes they do what QLineEdit does (which never copies a hidden text).
TEST(VYNLineEdit, PasswordModeRefusesClipboardKeys)
{
    struct Case
    {
        QLineEdit::EchoMode mode;
        bool selectAllWorks;
        bool copyWorks;
        bool pasteWorks;
    };
    const Case cases[] = {{QLineEdit::Password, false, false, false},
                          {QLineEdit::Normal, true, true, true},
                          {QLineEdit::PasswordEchoOnEdit, true, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        VYNLineEdit edit;
        edit.setEchoMode(c.mode);
        edit.setText(QStringLiteral("secret"));
        edit.deselect();
        QApplication::clipboard()->setText(QStringLiteral("outside"));

        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(edit.hasSelectedText(), c.selectAllWorks);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), c.copyWorks ? QStringLiteral("secret")
                                                                 : QStringLiteral("outside"));

        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), c.pasteWorks ? QStringLiteral("pasted") : QStringLiteral("secret"));
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(edit.text(), c.pasteWorks ? QStringLiteral("pasted") : QStringLiteral("secret"));

        // Typing and editing keys still work.
        edit.end(false);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, QStringLiteral("Z9"));
        EXPECT_TRUE(edit.text().endsWith(QStringLiteral("Z9")));
    }
}

TEST(VYNLogInLineEdit, FocusChangesIconAndBottomLine)
{
    VYNLogInLineEdit edit;
    edit.setLeftIcon(QStringLiteral("/img/focus.png"), QStringLiteral("/img/normal.png"));
    edit.setBottomLineColor(QStringLiteral("#1e90ff"), QStringLiteral("#cccccc"));
    EXPECT_EQ(edit.objectName(), QStringLiteral("VYNLineEdit"));
    EXPECT_EQ(edit.textMargins().left(), 21);
    EXPECT_EQ(leftIcon(edit)->styleSheet().count(QStringLiteral("url(/img/normal.png)")), 3);
    EXPECT_EQ(edit.styleSheet(),
              QStringLiteral("QLineEdit{ border: none; border-bottom: 1px solid #cccccc;color: #535353; }"));

    QSignalSpy focusIn(&edit, &VYNLineEdit::focusInSignal);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&edit, &in);
    EXPECT_EQ(focusIn.count(), 1);
    EXPECT_EQ(leftIcon(edit)->styleSheet().count(QStringLiteral("url(/img/focus.png)")), 3);
    EXPECT_TRUE(edit.styleSheet().contains(QStringLiteral("solid #1e90ff;")));

    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(leftIcon(edit)->styleSheet().count(QStringLiteral("url(/img/normal.png)")), 3);
    EXPECT_TRUE(edit.styleSheet().contains(QStringLiteral("solid #cccccc;")));
}
