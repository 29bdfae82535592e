#include "VYNNewProjectBtn.h"
#include "VYNNewProjectCreate.h"
#include "VYNNewProjectTitle.h"
#include "VYNOpenRateLibrary.h"
#include "VYNProjListButton.h"
#include "VYNProjectCreate.h"
#include "VYNProjectTab.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The strip's buttons from left to right: minimise, maximise, close.
QPushButton *buttonAt(VYNNewProjectBtn &strip, int x)
{
    return qobject_cast<QPushButton *>(strip.childAt(x, 5));
}

// Cancels the modal dialog that the next click opens.
void rejectNextDialog()
{
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
}

} // namespace

TEST(StartPagePanels, WindowButtonsEmitTheirOwnSignal)
{
    VYNNewProjectBtn strip;
    ASSERT_EQ(strip.size(), QSize(87, 22));
    QSignalSpy close(&strip, &VYNNewProjectBtn::onCloseClicked);
    QSignalSpy max(&strip, &VYNNewProjectBtn::onMaxClicked);
    QSignalSpy min(&strip, &VYNNewProjectBtn::onMinClicked);
    const struct {
        int x;
        QSignalSpy *spy;
    } cases[] = {{5, &min}, {35, &max}, {80, &close}};
    for (const auto &c : cases) {
        QPushButton *button = buttonAt(strip, c.x);
        ASSERT_NE(button, nullptr) << c.x;
        button->click();
    }
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(max.count(), 1);
    EXPECT_EQ(min.count(), 1);
}

TEST(StartPagePanels, CloseButtonSwallowsSpaceAndTurnsEnterIntoASignal)
{
    VYNNewProjectBtn strip;
    QPushButton *close = buttonAt(strip, 80);
    ASSERT_NE(close, nullptr);
    QSignalSpy closed(&strip, &VYNNewProjectBtn::onCloseClicked);
    QSignalSpy enter(&strip, &VYNNewProjectBtn::onEnterPress);

    QTest::keyClick(close, Qt::Key_Space);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(enter.count(), 0);

    QTest::keyClick(close, Qt::Key_Return);
    QTest::keyClick(close, Qt::Key_Enter);
    EXPECT_EQ(enter.count(), 2);
    EXPECT_EQ(closed.count(), 0);
}

TEST(StartPagePanels, MaximiseButtonSwapsBetweenMaximiseAndRestorePictures)
{
    VYNNewProjectBtn strip;
    QPushButton *max = buttonAt(strip, 35);
    ASSERT_NE(max, nullptr);
    EXPECT_TRUE(max->styleSheet().contains("restore_default.png"));
    strip.setMaxButtonState(1);
    EXPECT_TRUE(max->styleSheet().contains("max_default.png"));
    EXPECT_FALSE(max->styleSheet().contains("restore_"));
    strip.setMaxButtonState(2);
    EXPECT_TRUE(max->styleSheet().contains("restore_default.png"));
}

TEST(StartPagePanels, TitleAndLibraryButton)
{
    VYNNewProjectTitle title;
    EXPECT_EQ(title.size(), QSize(150, 30));
    QLabel *label = title.findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("我的工程"));

    VYNOpenRateLibrary library(nullptr);
    EXPECT_EQ(library.size(), QSize(589, 180));
    QToolButton *button = library.findChild<QToolButton *>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(0, 0, 280, 180));
    EXPECT_EQ(button->text(), QString::fromUtf8("库管理"));
    QSignalSpy open(&library, &VYNOpenRateLibrary::openRateLibrary);
    button->click();
    EXPECT_EQ(open.count(), 1);
}

TEST(StartPagePanels, CancelledNewProjectOrLibraryGreysTheButtonAndCreatesNothing)
{
    VYNNewProjectCreate panel(nullptr);
    EXPECT_EQ(panel.size(), QSize(589, 180));
    QToolButton *button = panel.findChild<QToolButton *>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(0, 0, 280, 180));
    EXPECT_EQ(button->text(), QString::fromUtf8("新建工程"));
    EXPECT_TRUE(button->styleSheet().contains("background-color: rgb(221,239,249)"));
    QSignalSpy opened(&panel, &VYNNewProjectCreate::projectOpen);
    QSignalSpy library(&panel, &VYNNewProjectCreate::DoNewLibrary);

    rejectNextDialog();
    button->click();
    EXPECT_TRUE(button->styleSheet().contains("background-color: rgb(229,229,229)"));

    rejectNextDialog();
    panel.onClickedLibrary();
    EXPECT_TRUE(button->styleSheet().contains("background-color: rgb(247,247,247)"));
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(library.count(), 0);
}

TEST(StartPagePanels, ReleasingATabChoosesItEvenWhenAlreadyChosen)
{
    VYNProjectTab bar;
    bar.addTab(QString::fromUtf8("资源库"), VYNCWProjectList::ptResourceLibrary, true);
    bar.addTab(QString::fromUtf8("清单库"), VYNCWProjectList::ptBQLibrary, false);
    const QList<VYNProjListButton *> tabs = bar.findChildren<VYNProjListButton *>();
    ASSERT_EQ(tabs.size(), 2);
    VYNProjListButton *resource = tabs.at(0)->projectType() == VYNCWProjectList::ptResourceLibrary ? tabs.at(0) : tabs.at(1);
    VYNProjListButton *bq = resource == tabs.at(0) ? tabs.at(1) : tabs.at(0);
    EXPECT_EQ(bar.getRealWidth(), resource->textWidth() + bq->textWidth() + 32);

    auto underline = [](VYNProjListButton *tab) {
        for (QLabel *label : tab->findChildren<QLabel *>())
            if (label->text().isEmpty())
                return label->styleSheet();
        return QString();
    };
    EXPECT_TRUE(underline(resource).contains("rgba(15,125,242,255)"));
    EXPECT_TRUE(underline(bq).contains("rgba(247,247,247,0)"));

    QList<int> changed;
    QObject::connect(&bar, &VYNProjectTab::changeProjetctType,
                     [&changed](VYNCWProjectList::TProjectsType type) { changed.append(type); });
    QTest::mouseRelease(bq, Qt::LeftButton);
    QTest::mouseRelease(bq, Qt::LeftButton);
    EXPECT_EQ(changed, (QList<int>{VYNCWProjectList::ptBQLibrary, VYNCWProjectList::ptBQLibrary}));
    EXPECT_TRUE(underline(bq).contains("rgba(15,125,242,255)"));
    EXPECT_TRUE(underline(resource).contains("rgba(247,247,247,0)"));

    bar.onTabButtonReleased(VYNCWProjectList::ptProject);
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed.at(2), VYNCWProjectList::ptProject);
}

TEST(StartPagePanels, TitledTabBarIsAsWideAsItsTitle)
{
    VYNProjectTab bar;
    bar.addTitle();
    EXPECT_EQ(bar.getRealWidth(), 150);
}

TEST(StartPagePanels, ProjectCreateButtonShowsItsTextAndForwardsClicks)
{
    VYNProjectCreate create(":/ProjectList/image/ProjectList/newProject.png", "New BQ library");
    EXPECT_EQ(create.size(), QSize(280, 180));
    QToolButton *button = create.findChild<QToolButton *>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "New BQ library");
    QSignalSpy clicked(&create, &VYNProjectCreate::clicked);
    button->click();
    EXPECT_EQ(clicked.count(), 1);
}
