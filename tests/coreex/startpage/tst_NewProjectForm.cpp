#include "../projectlist/projectlistfixture.h"

#include "VYNCollector.h"
#include "VYNCombobox.h"
#include "VYNDateEdit.h"
#include "VYNLineEdit.h"
#include "VYNNewProjectFrame.h"
#include "VYNNewProjectInfo.h"
#include "VYNNewProjectWidget.h"
#include "VYNNewProjectWidgetEx.h"
#include "VYNPushButton.h"
#include "VYNTextEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

const QString EmptyName = QStringLiteral("工程名称不能为空。");
const QString TooLong = QStringLiteral("输入内容的长度不能超过255个字符。");
const QString SpecialChars = QStringLiteral("不能包含以下特殊字符：\\ / : * ? \" < > | 换行符 制表符");
const QString NameExists = QStringLiteral("该工程名称已经存在。");
const QString BadNumber = QStringLiteral("数值无效，请输入大于0的数字。");

// The form's boxes are found by the row they sit on.
template <typename T> T *boxAt(QWidget *form, int y)
{
    for (T *box : form->findChildren<T *>()) {
        if (box->geometry().y() == y && box->parentWidget() == form)
            return box;
    }
    return nullptr;
}

VYNPushButton *okButton(QWidget *form)
{
    for (VYNPushButton *button : form->findChildren<VYNPushButton *>()) {
        if (button->geometry().topLeft() == QPoint(355, 420) && !button->isHidden())
            return button;
    }
    return nullptr;
}

QTextEdit *settingTip(QWidget *form)
{
    return form->findChildren<QTextEdit *>(QStringLiteral("promote")).value(0);
}

void leave(QWidget *box)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &event);
}

void pressEnter(QWidget *widget)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The usage events of the form, as "category/action".
QStringList usageEvents(const QSignalSpy &spy)
{
    QStringList events;
    for (const QList<QVariant> &args : spy)
        events << args.at(0).toString() + QLatin1Char('/') + args.at(1).toString();
    return events;
}

class NewProjectFormTest : public ProjectListFixture
{
protected:
    void SetUp() override
    {
        ProjectListFixture::SetUp();
        addProject(QStringLiteral("Tower A"), 3);
    }
};

TEST_F(NewProjectFormTest, StartsWithTheProposedNameAndMalaysiaAndHiddenPasswordRows)
{
    VYNNewProjectWidget form;
    EXPECT_EQ(form.findChild<VYNTextEdit *>()->toPlainText(), QStringLiteral("New project"));
    auto *territory = form.findChild<VYNCombobox *>();
    ASSERT_EQ(territory->count(), 9);
    EXPECT_EQ(territory->currentText(), QStringLiteral("马来西亚"));
    EXPECT_EQ(territory->itemText(7), QStringLiteral("Thailand"));
    EXPECT_EQ(territory->itemText(8), QStringLiteral("全球版"));
    EXPECT_TRUE(settingTip(&form)->isHidden());
    EXPECT_TRUE(boxAt<VYNLineEdit>(&form, 394)->isHidden());
    EXPECT_FALSE(boxAt<VYNLineEdit>(&form, 394)->isEnabled());
    EXPECT_EQ(form.size(), QSize(560, 463));
    EXPECT_TRUE(form.canConfirm());
}

TEST_F(NewProjectFormTest, NameCheckOnLeavingTheBox)
{
    const struct
    {
        QString name;
        QString message;
    } cases[] = {
        {QStringLiteral("   "), EmptyName},
        {QString(255, QLatin1Char('a')), QString()},
        {QString(256, QLatin1Char('a')), TooLong},
        {QStringLiteral(" ") + QString(255, QLatin1Char('a')), TooLong},
        {QStringLiteral("Hall: east"), SpecialChars},
        {QStringLiteral("Hall：east"), SpecialChars},
        {QStringLiteral("Hall？"), SpecialChars},
        {QStringLiteral("Hall \"A\""), SpecialChars},
        {QStringLiteral("Hall\tA"), SpecialChars},
        {QStringLiteral("Hall＊A"), QString()},
        {QStringLiteral("Tower A"), NameExists},
        {QStringLiteral("Tower A "), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.name.left(20)));
        VYNNewProjectWidget form;
        QSignalSpy events(VYNCollector::getInstance(), &VYNCollector::onSendEvent);
        auto *name = form.findChild<VYNTextEdit *>();
        name->setPlainText(c.name);
        leave(name);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(settingTip(&form)->isHidden());
            EXPECT_EQ(usageEvents(events), QStringList{QStringLiteral("Create New Project/Edit Project Name")});
        } else {
            EXPECT_FALSE(settingTip(&form)->isHidden());
            EXPECT_EQ(settingTip(&form)->toPlainText(), c.message);
            EXPECT_TRUE(events.isEmpty());
            EXPECT_FALSE(form.canConfirm());
        }
    }
}

TEST_F(NewProjectFormTest, AltEnterPutsALineBreakThatTheNameCheckRefuses)
{
    VYNNewProjectWidget form;
    auto *name = form.findChild<VYNTextEdit *>();
    name->moveCursor(QTextCursor::End);
    QTest::keyClick(name, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(name->toPlainText(), QStringLiteral("New project\n"));
    leave(name);
    EXPECT_EQ(settingTip(&form)->toPlainText(), SpecialChars);
}

TEST_F(NewProjectFormTest, AreaBoxesTakeOnlyEmptyOrPositiveNumbers)
{
    const struct
    {
        QString value;
        bool passes;
    } cases[] = {{QStringLiteral("0"), false},  {QStringLiteral("-5"), false}, {QStringLiteral("abc"), false},
                 {QString(), true},             {QStringLiteral("12.5"), true}};
    for (int y : {198, 234}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(QString::number(y) + QLatin1Char(' ') + c.value));
            VYNNewProjectWidget form;
            QSignalSpy events(VYNCollector::getInstance(), &VYNCollector::onSendEvent);
            auto *box = boxAt<VYNLineEdit>(&form, y);
            box->setText(c.value);
            leave(box);
            EXPECT_EQ(settingTip(&form)->isHidden(), c.passes);
            if (!c.passes) {
                EXPECT_EQ(settingTip(&form)->toPlainText(), BadNumber);
            }
            // An empty area passes without a usage event.
            EXPECT_EQ(events.size(), c.passes && !c.value.isEmpty() ? 1 : 0);
        }
    }
}

TEST_F(NewProjectFormTest, APassingCheckOfAnyBoxHidesTheTipAndTooLongTextsAreRefused)
{
    VYNNewProjectWidget form;
    auto *type = boxAt<VYNLineEdit>(&form, 88);
    type->setText(QString(256, QLatin1Char('x')));
    leave(type);
    EXPECT_EQ(settingTip(&form)->toPlainText(), TooLong);
    EXPECT_FALSE(form.canConfirm());

    QSignalSpy events(VYNCollector::getInstance(), &VYNCollector::onSendEvent);
    type->setText(QStringLiteral("Office"));
    leave(boxAt<VYNLineEdit>(&form, 342));
    EXPECT_TRUE(settingTip(&form)->isHidden());
    EXPECT_EQ(usageEvents(events), QStringList{QStringLiteral("Create New Project/Edit Project Area")});
}

TEST_F(NewProjectFormTest, OkFillsTheRecord)
{
    const QDate today = QDate::currentDate();
    for (const QDate &tender : {today.addDays(-10), today, today.addDays(5)}) {
        SCOPED_TRACE(qPrintable(tender.toString()));
        VYNNewProjectWidget form;
        form.findChild<VYNTextEdit *>()->setPlainText(QStringLiteral("  Tower B  "));
        boxAt<VYNLineEdit>(&form, 88)->setText(QStringLiteral("Office"));
        boxAt<VYNLineEdit>(&form, 124)->setText(QStringLiteral("TB-1"));
        boxAt<VYNLineEdit>(&form, 160)->setText(QStringLiteral("Lee"));
        boxAt<VYNLineEdit>(&form, 198)->setText(QStringLiteral("12.5"));
        boxAt<VYNLineEdit>(&form, 342)->setText(QStringLiteral("Kuala Lumpur"));
        form.findChild<VYNDateEdit *>()->setDate(tender);
        form.findChild<VYNCombobox *>()->setCurrentIndex(7);

        const QDateTime before = QDateTime::currentDateTime();
        form.onOk();
        const QDateTime after = QDateTime::currentDateTime();
        EXPECT_EQ(form.result(), QDialog::Accepted);

        const VYNNewProjectInfo *info = form.newProjectInfo();
        EXPECT_EQ(info->proName(), QStringLiteral("Tower B"));
        EXPECT_EQ(info->proType(), QStringLiteral("Office"));
        EXPECT_EQ(info->proCode(), QStringLiteral("TB-1"));
        EXPECT_EQ(info->proSupervisor(), QStringLiteral("Lee"));
        EXPECT_EQ(info->projectArea(), QStringLiteral("Kuala Lumpur"));
        EXPECT_DOUBLE_EQ(info->proCFA(), 12.5);
        EXPECT_DOUBLE_EQ(info->proFloorArea(), 0.0);
        EXPECT_EQ(info->productTerritoryType(), pttTLD);
        EXPECT_EQ(info->proPassword(), QString());
        EXPECT_EQ(info->proTenderDate(), QDateTime(tender, QTime(0, 0)));
        if (tender > today) {
            EXPECT_GE(info->proReceiveDate(), before);
            EXPECT_LE(info->proReceiveDate(), after);
        } else {
            EXPECT_EQ(info->proReceiveDate(), info->proTenderDate());
        }
        EXPECT_EQ(info->projectType(), 1);
        EXPECT_EQ(info->projectKind(), 1);
        EXPECT_TRUE(info->proGuid().isEmpty());
    }
}

TEST_F(NewProjectFormTest, OkIsRefusedWhileANameIsMissingOrATipIsOpen)
{
    VYNNewProjectWidget form;
    form.findChild<VYNTextEdit *>()->setPlainText(QStringLiteral("   "));
    form.onOk();
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(settingTip(&form)->toPlainText(), EmptyName);
    EXPECT_TRUE(form.newProjectInfo()->proName().isEmpty());

    // A refused area blocks OK even with a good name.
    form.findChild<VYNTextEdit *>()->setPlainText(QStringLiteral("Tower C"));
    auto *cfa = boxAt<VYNLineEdit>(&form, 198);
    cfa->setText(QStringLiteral("abc"));
    leave(cfa);
    form.onOk();
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.newProjectInfo()->proName().isEmpty());
    EXPECT_EQ(form.newProjectInfo()->productTerritoryType(), static_cast<VYNProductTerritoryType>(-1));
}

TEST_F(NewProjectFormTest, KeysOfTheForm)
{
    VYNNewProjectWidget form;
    QSignalSpy closed(&form, &VYNNewProjectWidget::closeWidget);
    QSignalSpy confirmed(&form, &VYNNewProjectWidget::confirmWidget);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(confirmed.size(), 0);

    pressEnter(boxAt<VYNLineEdit>(&form, 342));
    EXPECT_EQ(confirmed.size(), 1);
    EXPECT_NE(form.result(), QDialog::Accepted);

    QSignalSpy okClicks(okButton(&form), &VYNPushButton::clicked);
    pressEnter(okButton(&form));
    ASSERT_EQ(okClicks.size(), 1);
    EXPECT_EQ(okClicks.at(0).at(0).toBool(), false);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(NewProjectFormTest, TheDenseFormIgnoresItsOwnButtons)
{
    VYNNewProjectWidgetEx form;
    form.setBtnVisible(true);
    VYNPushButton *ok = okButton(&form);
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_NE(form.result(), QDialog::Accepted);

    // The host drives it: the visible name box is the dense one.
    auto *name = boxAt<VYNTextEdit>(&form, 42);
    ASSERT_NE(name, nullptr);
    name->setPlainText(QStringLiteral(" Dense "));
    form.onOk();
    EXPECT_TRUE(form.canConfirm());
    EXPECT_EQ(form.newProjectInfo()->proName(), QStringLiteral("Dense"));
}

TEST_F(NewProjectFormTest, DialogTurnsTheFormIntoItsResult)
{
    {
        VYNNewProjectFrame dialog;
        dialog.show();
        QSignalSpy events(VYNCollector::getInstance(), &VYNCollector::onSendEvent);
        dialog.findChild<VYNTextEdit *>()->setPlainText(QStringLiteral("  "));
        okButton(dialog.findChild<VYNNewProjectWidget *>())->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(events.isEmpty());
        EXPECT_TRUE(dialog.newProjectInfo()->proName().isEmpty());
    }
    {
        VYNNewProjectFrame dialog;
        dialog.show();
        QSignalSpy events(VYNCollector::getInstance(), &VYNCollector::onSendEvent);
        QTest::keyClick(dialog.findChild<VYNNewProjectWidget *>(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(usageEvents(events), QStringList{QStringLiteral("Create New Project/Cancel")});
    }
    {
        VYNNewProjectFrame dialog;
        dialog.show();
        QSignalSpy events(VYNCollector::getInstance(), &VYNCollector::onSendEvent);
        dialog.findChild<VYNTextEdit *>()->setPlainText(QStringLiteral(" Tower D "));
        auto *form = dialog.findChild<VYNNewProjectWidget *>();
        pressEnter(boxAt<VYNLineEdit>(form, 342));
        EXPECT_TRUE(dialog.isVisible());
        pressEnter(okButton(dialog.findChild<VYNNewProjectWidget *>()));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(usageEvents(events), QStringList{QStringLiteral("Create New Project/OK")});
        EXPECT_EQ(dialog.newProjectInfo()->proName(), QStringLiteral("Tower D"));
        EXPECT_EQ(dialog.newProjectInfo()->projectType(), 1);
        EXPECT_EQ(dialog.newProjectInfo()->projectKind(), 1);
        EXPECT_TRUE(dialog.newProjectInfo()->proGuid().isEmpty());
    }
}

} // namespace
