#include "GColorListEx.h"
#include "GCommentFrame.h"
#include "GInfoFrame.h"
#include "GToolTipFrame.h"
#include "KVDCustomComboBoxEx.h"
#include "KVDDateTimeEditEx.h"
#include "KVDLineButtonEditEx.h"
#include "KVDLineWidthComboBoxEx.h"
#include "KVDPlainButtonEditEx.h"
#include "KVDPlainTextEdit.h"
#include "KVDPrivateCalledPlatform.h"
#include "KVDWindowComboBoxEx.h"
#include "VOvuviZevezavezivi.h"
#include "kvdwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

TEST(KVDWidgetText, LineBreaksBecomeLineSeparators)
{
    const QString sep(QChar::LineSeparator);
    EXPECT_EQ(replaceNewLine(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a") + sep + "b" + sep + "c" + sep + "d");
    EXPECT_EQ(replaceNewLine(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(KVDWidgetText, LayoutHeightCountsEveryLineAndReportsTheWidestOne)
{
    QTextLayout layout(replaceNewLine(QStringLiteral("first line\nsecond, a longer line")), QApplication::font());
    qreal used = -1;
    const qreal height = calcHeightForDrawText(layout, 1000, used, true);
    ASSERT_EQ(layout.lineCount(), 2);
    EXPECT_DOUBLE_EQ(height, layout.lineAt(0).height() + layout.lineAt(1).height());
    EXPECT_DOUBLE_EQ(used, layout.lineAt(1).naturalTextWidth());
    EXPECT_DOUBLE_EQ(layout.lineAt(1).position().y(), layout.lineAt(0).height());

    // A narrow width wraps into more lines; measuring without relayout keeps them.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal wrapped = calcHeightForDrawText(layout, 30, used, true);
    EXPECT_GT(layout.lineCount(), 2);
    EXPECT_LE(used, 30.0);
    qreal again = -1;
    EXPECT_DOUBLE_EQ(calcHeightForDrawText(layout, 1000, again, false), wrapped);
    EXPECT_DOUBLE_EQ(again, used);
}

TEST(KVDWidgetInput, PlatformHookTakesNoKey)
{
    KVDPrivateCalledPlatform hook;
    QLineEdit target;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_FALSE(hook.handleInputFilterEvent(&target, &key));
}

TEST(KVDWidgetEditors, PlainTextEditReportsItsWholeText)
{
    KVDPlainTextEdit edit;
    QSignalSpy spy(&edit, QOverload<const QString &>::of(&KVDPlainTextEdit::textChanged));
    edit.setPlainText(QStringLiteral("ab"));
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText(QStringLiteral("c"));
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toString(), QStringLiteral("abc"));
}

TEST(KVDWidgetEditors, ButtonEditsHoldTextAndClickTheirButton)
{
    KVDPlainButtonEditEx plain;
    KVDLineButtonEditEx line(nullptr, nullptr);
    for (KVDAbstractButtonEdit *edit : {static_cast<KVDAbstractButtonEdit *>(&plain),
                                        static_cast<KVDAbstractButtonEdit *>(&line)}) {
        edit->setText(QStringLiteral("text"));
        EXPECT_EQ(edit->text(), QStringLiteral("text"));
        EXPECT_TRUE(edit->selectAll());
        QSignalSpy clicks(edit, &KVDAbstractButtonEdit::ellipsisButtonClicked);
        edit->onEllipsisButtonClicked();
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(edit->focusProxy(), edit->textEditor());
    }
    line.setEditable(false);
    EXPECT_TRUE(static_cast<QLineEdit *>(line.textEditor())->isReadOnly());
}

TEST(KVDWidgetEditors, DateTimeEditReadsTypedTextAndKnowsAnEmptyOne)
{
    KVDDateTimeEditEx edit(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    edit.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(edit.plainText(), QStringLiteral("2020-01-02"));
    auto *line = edit.findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    line->setText(QStringLiteral("2021-12-31"));
    edit.updateValue();
    EXPECT_EQ(edit.date(), QDate(2021, 12, 31));
    line->selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_TRUE(edit.plainText().isEmpty());
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_FALSE(edit.plainText().isEmpty());
    edit.setCalendarPopupOffset(-2, 3);
    EXPECT_EQ(edit.calendarPopupOffset(), QPoint(-2, 3));
}

TEST(KVDWidgetEditors, ColorListShowsColoursAsRGBNumbers)
{
    GColorListEx list(nullptr, QColor(Qt::red), false);
    EXPECT_EQ(list.currentColor(), QColor(Qt::red));
    list.setEditable(true);
    list.setIsShowRGBStr(true);
    EXPECT_TRUE(list.isShowRGBStr());
    EXPECT_EQ(list.currentText(), QStringLiteral("16711680"));
    // A colour outside the list gets its own item.
    const QColor odd(1, 2, 3);
    list.setCurrentColor(odd);
    EXPECT_EQ(list.currentColor(), odd);
    EXPECT_EQ(list.currentText(), QString::number((1 << 16) + (2 << 8) + 3));
}

TEST(KVDWidgetEditors, LineWidthListKeepsWidthsAsDoubles)
{
    KVDLineWidthComboBoxEx box;
    box.setCurLineWidth(1.5);
    EXPECT_DOUBLE_EQ(box.curLineWidth(), 1.5);
    box.setCurLineWidth(0.3);
    EXPECT_DOUBLE_EQ(box.curLineWidth(), 0.3);
}

TEST(KVDWidgetEditors, ReadOnlyComboBoxIgnoresKeys)
{
    KVDCustomComboBoxEx box;
    box.addItems({QStringLiteral("a"), QStringLiteral("b")});
    QSignalSpy moves(&box, &KVDCustomComboBoxEx::onSetCurrentIndex);
    box.setReadOnly(true);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 0);
    box.setReadOnly(false);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 1);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 1);
}

TEST(KVDWidgetEditors, WindowComboBoxEditsTextBesideItsButton)
{
    KVDWindowComboBoxEx box;
    EXPECT_EQ(box.buttonTypes(), KVDWindowComboBoxEx::DropDownButton);
    box.setEditText(QStringLiteral("abc"));
    EXPECT_EQ(box.editText(), QStringLiteral("abc"));
    EXPECT_EQ(box.lineEdit()->toPlainText(), QStringLiteral("abc"));
    box.setEditable(false);
    EXPECT_TRUE(box.lineEdit()->isReadOnly());
    box.setButtonTypes(KVDWindowComboBoxEx::NoButton);
    EXPECT_EQ(box.buttonTypes(), 0);
    box.show();
    box.setComboBoxPopupOffset(-2, 3);
    box.showPopup();
    ASSERT_NE(box.popup(), nullptr);
    EXPECT_TRUE(box.popup()->isVisible());
    EXPECT_EQ(box.comboBoxPopupOffset(), QPoint(-2, 3));
    box.popup()->hide();
}

TEST(KVDWidgetHint, HintShowsAfterItsDelayAndHides)
{
    QWidget view;
    view.resize(200, 100);
    view.show();
    QStandardItemModel model(2, 2);
    GToolTipFrame hint(&view, QPoint(0, 0), QString());
    EXPECT_FALSE(hint.hasTooltip());

    hint.setHintText(QStringLiteral("now"), model.index(1, 1));
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.curTooltipIndex(), model.index(1, 1));
    EXPECT_EQ(static_cast<QLabel *>(hint.getLabelFromFrame())->text(), QStringLiteral("now"));
    hint.hide();
    EXPECT_FALSE(hint.hasTooltip());

    hint.setShowTooltipDelay(30);
    hint.setHintText(QStringLiteral("later"), model.index(0, 1));
    EXPECT_FALSE(hint.isVisible());
    EXPECT_TRUE(hint.hasTooltip());
    EXPECT_TRUE(QTest::qWaitFor([&] { return hint.isVisible(); }, 2000));

    // Hiding while the delay runs cancels the hint.
    hint.hide();
    hint.setHintText(QStringLiteral("cancelled"), model.index(0, 0));
    hint.hide();
    QTest::qWait(60);
    EXPECT_FALSE(hint.isVisible());

    hint.setIsLeave(true);
    EXPECT_TRUE(hint.isLeave());
}

TEST(KVDWidgetFrames, InfoAndCommentFramesShowTheirTextWhereTold)
{
    QFrame parent;
    parent.resize(300, 200);
    GInfoFrame info(&parent, QPoint(10, 20));
    EXPECT_EQ(info.pos(), QPoint(10, 20));
    EXPECT_FALSE(info.isVisibleTo(&parent));
    info.setOrientation(Qt::Vertical);
    EXPECT_EQ(info.orientation(), Qt::Vertical);
    info.setText(QStringLiteral("height:20"));
    EXPECT_EQ(info.text(), QStringLiteral("height:20"));
    EXPECT_GE(info.width(), info.fontMetrics().horizontalAdvance(QStringLiteral("height:20")));

    GCommentFrame comment(&parent, QPoint(5, 6));
    comment.setCommentText(QStringLiteral("checked"));
    EXPECT_EQ(comment.commentText(), QStringLiteral("checked"));
    comment.move(QPoint(40, 50));
    comment.show();
    EXPECT_TRUE(comment.isVisibleTo(&parent));
    EXPECT_EQ(comment.pos(), QPoint(40, 50));
}

TEST(KVDWidgetFrames, CornerButtonClicksAndTakesTheModel)
{
    VOvuviZevezavezivi button;
    QStandardItemModel model(1, 1);
    ZUrozuZuvediRazave *face = &button;
    face->setModel(&model);
    EXPECT_EQ(button.model(), &model);
    button.setDrawTopAndLeftLine(true);
    EXPECT_TRUE(button.drawTopAndLeftLine());
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.resize(20, 20);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(KVDWidgetFrames, ToolTipThemeColourAndMargin)
{
    GToolTipFrame tip(nullptr, QPoint(), QStringLiteral("Ann"));
    tip.setThemeColor(QColor(200, 10, 10));
    EXPECT_EQ(tip.palette().color(QPalette::Window), QColor(200, 10, 10));
    tip.setMarginWidth(7);
    EXPECT_EQ(tip.layout()->contentsMargins(), QMargins(7, 7, 7, 7));
}
