#include "VYNProgressBar.h"
#include "VYNProgressDialog.h"
#include "VYNPushButton.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QProgressBar *barOf(QWidget *widget)
{
    return widget->findChild<QProgressBar *>();
}

QLabel *counterOf(VYNProgressDialog &dialog)
{
    return barOf(&dialog)->findChild<QLabel *>();
}

VYNPushButton *buttonOf(VYNProgressDialog &dialog)
{
    return dialog.findChild<VYNPushButton *>(QStringLiteral("VYNPushButton_0"));
}

QLabel *tipOf(VYNProgressDialog *dialog)
{
    // The counter sits inside the bar; the tip is the content area's own label.
    return dialog->widCenterContent()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TEST(VYNProgressBar, OpensClosesAndKeepsItsState)
{
    QWidget window;
    auto *strip = new VYNProgressBar(&window);
    window.show();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(strip->width(), 350);

    IVYNProgressBarOpt *progress = strip;
    progress->open();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(barOf(strip)->text().isEmpty());
    EXPECT_TRUE(strip->findChild<QLabel *>()->text().isEmpty());

    progress->updatePrompt(QStringLiteral("Opening project"));
    progress->updateProgress(40);
    progress->updateProgress(150);
    EXPECT_EQ(barOf(strip)->value(), 40);
    progress->close();
    EXPECT_FALSE(strip->isVisible());
    progress->open();
    EXPECT_EQ(barOf(strip)->value(), 40);
    EXPECT_EQ(strip->findChild<QLabel *>()->text(), QStringLiteral("Opening project"));
    progress->updateProgress(100);
    EXPECT_EQ(barOf(strip)->value(), barOf(strip)->maximum());

    QPointer<QWidget> guard(strip);
    delete progress;
    EXPECT_TRUE(guard.isNull());
}

TEST(VYNProgressDialog, CountsAgainstItsTotal)
{
    VYNProgressDialog dialog(QStringLiteral("Upgrading"), 10, QString());
    EXPECT_EQ(dialog.size(), QSize(366, 170));
    EXPECT_TRUE(tipOf(&dialog) && tipOf(&dialog)->text().isEmpty());
    EXPECT_TRUE(counterOf(dialog)->text().isEmpty());
    EXPECT_EQ(buttonOf(dialog)->text(), QStringLiteral("取消"));
    EXPECT_EQ(barOf(&dialog)->objectName(), QStringLiteral("VYNProgressBar"));

    dialog.onCurrentNum(3);
    EXPECT_EQ(counterOf(dialog)->text(), QStringLiteral("3/10 "));
    EXPECT_EQ(dialog.currentNum(), 3);
    dialog.onCurrentNum(4, false);
    EXPECT_TRUE(counterOf(dialog)->text().isEmpty());
    EXPECT_EQ(dialog.currentNum(), 4);

    dialog.updateTips(QStringLiteral("Copying rates"));
    EXPECT_EQ(tipOf(&dialog)->text(), QStringLiteral("Copying rates"));

    dialog.setTotalNum(0);
    EXPECT_EQ(barOf(&dialog)->minimum(), 0);
    EXPECT_EQ(barOf(&dialog)->maximum(), 0);
}

TEST(VYNProgressDialog, PercentTexts)
{
    VYNProgressDialog percent(QStringLiteral("Export"), 100, QStringLiteral("%"));
    percent.updateProgress(45);
    EXPECT_EQ(counterOf(percent)->text(), QStringLiteral("45%"));
    percent.onCurrentNum(5);
    EXPECT_EQ(counterOf(percent)->text(), QStringLiteral("5/100 %"));

    struct Case { int total, value; const char *text; } cases[] = {{200, 30, "15%"}, {0, 30, "30%"}, {3, 2, "66%"}};
    for (const Case &c : cases) {
        VYNProgressDialog dialog(QStringLiteral("Export"), c.total, QString());
        dialog.updateProgressPercent(c.value);
        EXPECT_EQ(counterOf(dialog)->text(), QLatin1String(c.text)) << c.total << " " << c.value;
    }
}

TEST(VYNProgressDialog, CancelWhileRunningFinishAfterwards)
{
    VYNProgressDialog dialog(QStringLiteral("Import"), 10, QString());
    dialog.show();
    QSignalSpy cancel(&dialog, &VYNProgressDialog::cancelOperartion);
    buttonOf(dialog)->click();
    buttonOf(dialog)->click();
    EXPECT_EQ(cancel.count(), 2);
    EXPECT_EQ(tipOf(&dialog)->text(), QStringLiteral("取消"));
    EXPECT_TRUE(dialog.isVisible());

    dialog.updateFinishState(true);
    EXPECT_EQ(buttonOf(dialog)->text(), QStringLiteral("完成"));
    buttonOf(dialog)->click();
    EXPECT_EQ(cancel.count(), 2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));

    dialog.updateFinishState(false);
    EXPECT_EQ(buttonOf(dialog)->text(), QStringLiteral("取消"));
}

TEST(VYNProgressDialog, Escape)
{
    {
        VYNProgressDialog dialog(QStringLiteral("Running"), 10, QString());
        dialog.show();
        QSignalSpy cancel(&dialog, &VYNProgressDialog::cancelOperartion);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(cancel.count(), 1);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    }
    {
        VYNProgressDialog dialog(QStringLiteral("No escape"), 10, QString());
        dialog.setEnableEscClose(false);
        dialog.show();
        QSignalSpy cancel(&dialog, &VYNProgressDialog::cancelOperartion);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(cancel.count(), 0);
        EXPECT_TRUE(dialog.isVisible());
    }
    {
        // A finished dialog is accepted, and stays accepted.
        VYNProgressDialog dialog(QStringLiteral("Finished"), 10, QString());
        dialog.updateFinishState(true);
        QSignalSpy cancel(&dialog, &VYNProgressDialog::cancelOperartion);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
        EXPECT_EQ(accepted.count(), 1);
        EXPECT_EQ(rejected.count(), 0);
        EXPECT_EQ(cancel.count(), 0);
    }
}

TEST(VYNProgressDialog, WindowCloseRequestsAreIgnored)
{
    VYNProgressDialog dialog(QStringLiteral("Busy"), 10, QString());
    dialog.show();
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.findChild<QWidget *>(QStringLiteral("btn_close"))->isVisible());
}

TEST(VYNProgressDialog, FinishShowsTheStateForASecondThenAccepts)
{
    VYNProgressDialog dialog(QStringLiteral("Saving"), 10, QString());
    dialog.show();
    QElapsedTimer timer;
    timer.start();
    dialog.onFinish();
    EXPECT_GE(timer.elapsed(), 990);
    EXPECT_EQ(buttonOf(dialog)->text(), QStringLiteral("完成"));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_FALSE(dialog.isVisible());
}
