#include "VYNBaseWidget.h"
#include "VYNDockableWidget.h"

#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

class ModuleWindow : public QWidget
{
    Q_OBJECT
public:
    QList<QWidget *> activated;
public slots:
    void onActiveFrameChanged(QWidget *frame) { activated << frame; }
};

void focusIn(QWidget *widget, Qt::FocusReason reason)
{
    QFocusEvent event(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST(VYNBaseWidget, MouseAndWindowFocusActivateThePanel)
{
    ModuleWindow window;
    auto *panel = new VYNBaseWidget(&window);
    auto *edit = new QLineEdit(panel);
    edit->installEventFilter(panel);
    QSignalSpy spy(panel, &VYNBaseWidget::sigActived);

    struct Case { Qt::FocusReason reason; bool activates; } cases[] = {
        {Qt::MouseFocusReason, true},     {Qt::ActiveWindowFocusReason, true},
        {Qt::TabFocusReason, false},      {Qt::BacktabFocusReason, false},
        {Qt::ShortcutFocusReason, false}, {Qt::OtherFocusReason, false},
    };
    int expected = 0;
    for (const Case &c : cases) {
        focusIn(edit, c.reason);
        expected += c.activates ? 1 : 0;
        EXPECT_EQ(spy.count(), expected) << int(c.reason);
    }
    EXPECT_EQ(window.activated, QList<QWidget *>({panel, panel}));
    EXPECT_EQ(spy.at(0).at(0).value<QWidget *>(), panel);
}

TEST(VYNBaseWidget, WorksWithoutAnActiveFrameSlot)
{
    QWidget plainParent;
    VYNBaseWidget orphan;
    auto *child = new VYNBaseWidget(&plainParent);
    for (VYNBaseWidget *panel : {&orphan, child}) {
        QLineEdit edit(panel);
        edit.installEventFilter(panel);
        QSignalSpy spy(panel, &VYNBaseWidget::sigActived);
        focusIn(&edit, Qt::MouseFocusReason);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_FALSE(panel->canCopy() || panel->canPaste() || panel->canCut());
    }
}

TEST(VYNDockableWidget, WrapsContentInANamedFrame)
{
    struct Case { bool topBorder; QMargins margins; const char *frameName; } cases[] = {
        {false, QMargins(1, 0, 1, 1), "DockableFrame"},
        {true, QMargins(1, 1, 1, 1), "DockableFrame_WithTopBorder"},
    };
    for (const Case &c : cases) {
        VYNDockableWidget dock;
        EXPECT_FALSE(dock.styleSheet().isEmpty());
        auto *content = new QLineEdit;
        dock.addCenterContent(content, c.topBorder);
        if (c.topBorder)
            dock.addTopBorder();
        auto *frame = dock.findChild<QWidget *>(QLatin1String(c.frameName));
        ASSERT_NE(frame, nullptr) << c.frameName;
        EXPECT_EQ(content->parentWidget(), frame);
        EXPECT_EQ(frame->layout()->contentsMargins(), c.margins);
        EXPECT_EQ(dock.layout()->contentsMargins(), QMargins());
        if (c.topBorder) {
            EXPECT_EQ(dock.findChild<QWidget *>(QStringLiteral("DockableFrame")), nullptr);
        }
        EXPECT_FALSE(dock.canCopy() || dock.canPaste() || dock.canCut());
    }
}

#include "tst_VYNBaseWidget.moc"
