#include "VYNDefaultPasteOptionsWidget.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The frame's paste menu: it says when the chosen paste type has been carried out.
class PasteMenu : public QMenu
{
    Q_OBJECT
public:
    PasteMenu()
    {
        addAction(QStringLiteral("Values only"));
        // The menu runs its own loop; close it at once and count the openings.
        connect(this, &QMenu::aboutToShow, this, [this] {
            ++opened;
            QTimer::singleShot(0, this, &QMenu::close);
        });
    }
    int opened = 0;

signals:
    void pasteFinish();
};

// A grid stand-in holding the pop-up, as the record table view does.
struct Popup : ::testing::Test
{
    Popup()
    {
        host.resize(300, 200);
        host.show();
        QApplication::setActiveWindow(&host);
    }
    QWidget host;
    VYNDefaultPasteOptionsWidget popup{&host};
    PasteMenu menu;
};

} // namespace

TEST_F(Popup, ALoneCtrlOpensTheMenuOnlyWhileShownAndWithAMenu)
{
    EXPECT_EQ(popup.menuButton()->text(), "Ctrl");
    EXPECT_EQ(popup.size(), QSize(65, 25));

    const struct {
        const char *name;
        bool shown;
        bool withMenu;
        bool combination;
        int opened;
    } cases[] = {
        {"lone Ctrl", true, true, false, 1},
        {"Ctrl+V then Ctrl released", true, true, true, 0},
        {"hidden", false, true, false, 0},
        {"no menu", true, false, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VYNDefaultPasteOptionsWidget subject(&host);
        PasteMenu own;
        if (c.withMenu)
            subject.setMenu(&own);
        subject.setVisible(c.shown);
        QTest::keyPress(&host, Qt::Key_Control);
        if (c.combination)
            QTest::keyClick(&host, Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(&host, Qt::Key_Control);
        QApplication::processEvents();
        EXPECT_EQ(own.opened, c.opened);
    }
}

TEST_F(Popup, AFinishedPasteHidesThePopupOnceEvenWithTheMenuSetTwice)
{
    popup.setMenu(nullptr);
    popup.setMenu(&menu);
    popup.setMenu(&menu);
    EXPECT_EQ(popup.menuButton()->menu(), &menu);
    popup.show();
    QSignalSpy hiding(&popup, &VYNDefaultPasteOptionsWidget::aboutToBeHide);

    popup.menuButton()->click();
    EXPECT_EQ(menu.opened, 1);
    EXPECT_TRUE(popup.isVisible());

    emit menu.pasteFinish();
    EXPECT_EQ(hiding.count(), 1);
    EXPECT_FALSE(popup.isVisible());
}

#include "tst_PasteOptionsPopup.moc"
