#include "VYNMultMessageBox.h"
#include "VYNPushButton.h"
#include "boxtesthelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

using boxtest::buttonWithText;
using Box = VYNMultMessageBox;

QLabel *messageLabel(Box *box)
{
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->wordWrap())
            return label;
    }
    return nullptr;
}

} // namespace

TEST(VYNMultMessageBox, AnswersOkAndEscapeWithoutACancelButton)
{
    QVector<QString> details;
    boxtest::whenShown<Box>([](Box *box) {
        EXPECT_EQ(buttonWithText(box, QStringLiteral("Cancel"))->isVisible(), false);
        buttonWithText(box, QStringLiteral("确定"))->click();
    });
    EXPECT_EQ(Box::question(nullptr, QStringLiteral("问题"), QStringLiteral("继续？"), details, true), 1);
    boxtest::whenShown<Box>([](Box *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(Box::warning(nullptr, QStringLiteral("警告"), QStringLiteral("继续？"), details, true), 0);
}

TEST(VYNMultMessageBox, DetailsAreListedInOrderAsPlainText)
{
    QVector<QString> details{QStringLiteral("第一行"), QStringLiteral("<b>bold</b> & more"), QStringLiteral("third")};
    QString html;
    QString text;
    QString style = QStringLiteral("unchanged");
    boxtest::whenShown<Box>([&](Box *box) {
        auto *edit = box->findChild<QTextEdit *>();
        html = edit->toHtml();
        text = edit->toPlainText();
        style = messageLabel(box)->styleSheet();
        EXPECT_EQ(messageLabel(box)->text(), QStringLiteral("有三条"));
        box->accept();
    });
    EXPECT_EQ(Box::information(nullptr, QStringLiteral("提示"), QStringLiteral("有三条"), details, false, QString()), 1);
    EXPECT_EQ(html.count(QStringLiteral("<img")), 3);
    EXPECT_TRUE(html.contains(QStringLiteral("prompt_info.png")));
    const int first = text.indexOf(QStringLiteral("第一行"));
    const int second = text.indexOf(QStringLiteral("<b>bold</b> & more"));
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first) << "markup of a detail line is shown, not interpreted";
    EXPECT_GT(text.indexOf(QStringLiteral("third")), second);
    EXPECT_TRUE(style.isEmpty()) << "an empty style removes the grey of the message";
}

TEST(VYNMultMessageBox, ShowDetailsUnfoldsAndFoldsBackOnScreen)
{
    Box box(QStringLiteral("提示"), QStringLiteral("text"), false, nullptr, true);
    auto *detail = box.findChild<QTextEdit *>()->parentWidget();
    VYNPushButton *show = buttonWithText(&box, QStringLiteral("了解详情"));
    ASSERT_TRUE(show && detail);
    EXPECT_TRUE(buttonWithText(&box, QStringLiteral("Cancel"))->isVisibleTo(&box));
    box.show();
    EXPECT_FALSE(detail->isVisible());

    show->click();
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(box.minimumSize(), QSize(428, 441));
    EXPECT_EQ(box.maximumSize(), QSize(9999, 9999));

    box.move(-30, -10);
    show->click();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(box.size(), QSize(428, 232));
    EXPECT_EQ(box.geometry().topLeft(), QPoint(0, 0));

    show->click();
    box.move(100, 50);
    show->click();
    EXPECT_EQ(box.geometry().topLeft(), QPoint(100, 50));
}

TEST(VYNMultMessageBox, EnterPressesTheFocusedButtonAndADetailWidgetGoesWithTheBox)
{
    QVector<QString> details;
    boxtest::whenShown<Box>([](Box *box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(Box::critical(nullptr, QStringLiteral("错误"), QStringLiteral("x"), details, true), 1);

    QPointer<QLabel> widget = new QLabel(QStringLiteral("caller's widget"));
    bool unfolded = false;
    boxtest::whenShown<Box>([&](Box *box) {
        QTest::keyClick(box, Qt::Key_Return);
        unfolded = widget && widget->isVisible();
        box->reject();
    });
    EXPECT_EQ(Box::information(nullptr, QStringLiteral("提示"), QStringLiteral("x"), widget.data(), false), 0);
    EXPECT_TRUE(unfolded) << "without focus on OK, Enter shows the details";
    EXPECT_TRUE(widget.isNull());
}
