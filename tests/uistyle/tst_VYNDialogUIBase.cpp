#include "VYNDialog.h"
#include "VYNDialogUIBase.h"
#include "VYNFormHelper.h"
#include "VYNStyleHelper.h"
#include "VYNTitleBarBase.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

QWidget *titlePart(VYNDialogUIBase &dialog, const char *name)
{
    return dialog.findChild<QWidget *>(QLatin1String(name));
}

QPushButton *titleButton(VYNDialogUIBase &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &global,
               Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint local = target->mapFromGlobal(global);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void drag(QWidget *area, const QPoint &delta, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint start = area->mapToGlobal(QPoint(2, 2));
    sendMouse(area, QEvent::MouseButtonPress, start, button);
    sendMouse(area, QEvent::MouseMove, start + delta, button);
    sendMouse(area, QEvent::MouseButtonRelease, start + delta, button);
}

QRect availableGeometry()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect minimisedGeometry()
{
    return QRect(50, availableGeometry().height() - 150, 250, 60);
}

// A framed dialog shown at a known place, with a content widget and a minimum size.
struct ShownDialog {
    VYNDialogUIBase dialog;
    QRect normal{100, 80, 500, 400};
    ShownDialog()
    {
        dialog.setMinimumSize(300, 200);
        dialog.setGeometry(normal);
        dialog.show();
    }
};

class NamedDialog : public VYNDialogUIBase
{
public:
    QStringList offered;
    void onTryHide(QString objectName) override
    {
        offered << objectName;
        if (objectName == this->objectName())
            hide();
    }
};

} // namespace

TEST(VYNDialog, PaintsAShadowOrAPlainFrame)
{
    const QColor white(Qt::white);
    VYNDialog shadow;
    EXPECT_TRUE(shadow.drawShadow());
    shadow.resize(120, 80);
    QImage image(shadow.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    shadow.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(image.pixelColor(60, 40), white);
    // The shadow fades outwards from the panel's edge.
    const int y = 40;
    EXPECT_GT(image.pixelColor(7, y).alpha(), image.pixelColor(4, y).alpha());
    EXPECT_GT(image.pixelColor(4, y).alpha(), image.pixelColor(1, y).alpha());
    EXPECT_LT(image.pixelColor(1, y).alpha(), 40);

    shadow.setDrawShadow(false);
    image.fill(Qt::transparent);
    shadow.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(image.pixelColor(60, 40), white);
    EXPECT_EQ(image.pixelColor(4, y), white);
    const QColor border = image.pixelColor(0, y);
    EXPECT_GT(border.alpha(), 0);
    EXPECT_LT(border.red(), 255);
}

TEST(VYNDialogUIBase, ShadowAndPlainFrames)
{
    VYNDialogUIBase shadow;
    EXPECT_TRUE(shadow.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(shadow.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    EXPECT_EQ(titlePart(shadow, "wid_border")->layout()->contentsMargins(), QMargins(8, 8, 8, 0));
    EXPECT_TRUE(shadow.canResize());
    EXPECT_NE(shadow.getFormHelperPtr(), nullptr);
    EXPECT_EQ(titlePart(shadow, "widget_title")->minimumHeight(), 50);
    EXPECT_EQ(titlePart(shadow, "widget_title")->maximumHeight(), 50);
    EXPECT_EQ(titlePart(shadow, "label_title")->font().pixelSize(), 12);
    EXPECT_FALSE(shadow.styleSheet().isEmpty()) << "the default skin is applied to every framed dialog";

    VYNDialogUIBase plain(false, nullptr);
    EXPECT_FALSE(plain.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(titlePart(plain, "wid_border")->layout()->contentsMargins(), QMargins(1, 0, 1, 1));

    shadow.setResize(false);
    EXPECT_FALSE(shadow.canResize());
}

TEST(VYNDialogUIBase, SeparatorLineLiesOnTheTitleBar)
{
    VYNDialogUIBase dialog;
    dialog.resize(400, 300);
    dialog.show();
    dialog.grab();
    QWidget *title = titlePart(dialog, "wid_title");
    auto *line = dialog.findChild<QFrame *>(QStringLiteral("line"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->width(), title->width());
    EXPECT_TRUE(title->rect().intersects(line->geometry()));
    EXPECT_TRUE(line->isVisibleTo(&dialog));
    dialog.getFormHelperPtr()->setHorizontalLineVisible(false);
    EXPECT_FALSE(line->isVisibleTo(&dialog));
}

TEST(VYNDialogUIBase, AddWidContentKeepsSizeAndTakesTheTitle)
{
    VYNDialogUIBase dialog;
    dialog.resize(420, 310);
    auto *content = new QLabel(QStringLiteral("content"));
    content->setWindowTitle(QStringLiteral("Bill items"));
    dialog.addWidContent(content);
    EXPECT_EQ(dialog.size(), QSize(420, 310));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bill items"));
    EXPECT_EQ(content->parentWidget(), dialog.widCenterContent());
    ASSERT_NE(dialog.widCenterContent()->layout(), nullptr);
    EXPECT_GE(dialog.widCenterContent()->layout()->indexOf(content), 0);

    // A second content widget lands outside the first layout.
    auto *second = new QLabel;
    dialog.addWidContent(second);
    EXPECT_EQ(second->parentWidget(), dialog.widCenterContent());
    EXPECT_EQ(dialog.widCenterContent()->layout()->indexOf(second), -1);
    EXPECT_TRUE(dialog.windowTitle().isEmpty());
}

TEST(VYNDialogUIBase, ExecStaysOnTopOnlyWhileTheSubMainFormShows)
{
    struct Case { QVariant property; bool onTop; } cases[] = {
        {QVariant(), false}, {QVariant(false), false}, {QVariant(true), true}};
    for (const Case &c : cases) {
        qApp->setProperty("VYNSubMainFormShow", c.property);
        VYNDialogUIBase dialog;
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        bool onTopWhileRunning = !c.onTop;
        QTimer::singleShot(0, &dialog, [&] {
            onTopWhileRunning = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            dialog.accept();
        });
        EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
        EXPECT_EQ(onTopWhileRunning, c.onTop) << c.property.toString().toStdString();
    }
    qApp->setProperty("VYNSubMainFormShow", QVariant());
}

TEST(VYNDialogUIBase, MutualExclusionHidesOnlyDialogsThatAskForIt)
{
    VYNDialogUIBase a;
    VYNDialogUIBase b;
    a.setMutexShow(true);
    a.show();
    EXPECT_TRUE(a.isVisible()) << "a dialog never hides in answer to its own announcement";

    b.show();
    EXPECT_FALSE(a.isVisible());
    EXPECT_TRUE(b.isVisible());

    a.show();
    EXPECT_TRUE(b.isVisible()) << "b did not ask for exclusive showing";

    b.hide();
    EXPECT_TRUE(a.isVisible());

    VYNDialogUIBase quiet;
    quiet.setNeedMutex(false);
    quiet.show();
    EXPECT_TRUE(a.isVisible());

    // A hidden dialog is not brought back by anyone.
    b.show();
    EXPECT_FALSE(a.isVisible());
    b.close();
    EXPECT_FALSE(a.isVisible());
}

TEST(VYNDialogUIBase, HideAllAndHideByName)
{
    VYNDialogUIBase::hideAllDialog();

    VYNDialogUIBase plain;
    NamedDialog named;
    named.setObjectName(QStringLiteral("priceDialog"));
    plain.show();
    named.show();

    VYNDialogUIBase::hideDialog(QStringLiteral("otherDialog"));
    EXPECT_TRUE(plain.isVisible());
    EXPECT_TRUE(named.isVisible());
    VYNDialogUIBase::hideDialog(QStringLiteral("priceDialog"));
    EXPECT_TRUE(plain.isVisible());
    EXPECT_FALSE(named.isVisible());
    EXPECT_EQ(named.offered, QStringList({QStringLiteral("otherDialog"), QStringLiteral("priceDialog")}));

    named.show();
    VYNDialogUIBase::hideAllDialog();
    EXPECT_FALSE(plain.isVisible());
    EXPECT_FALSE(named.isVisible());
}

TEST(VYNFormHelper, HelperWithoutDialogOrTitleBarChangesNothing)
{
    QWidget window;
    const Qt::WindowFlags flags = window.windowFlags();
    {
        VYNFormHelper helper;
        helper.setResize(false);
        helper.setHorizontalLineVisible(false);
        helper.setTitle(QStringLiteral("ignored"));
        helper.setBigTitle(true);
    }
    EXPECT_EQ(window.windowFlags(), flags);

    VYNFormHelper attached(&window);
    EXPECT_EQ(window.windowFlags() & ~Qt::WindowType_Mask,
              Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                  | Qt::WindowCloseButtonHint);
}

TEST(VYNFormHelper, ResizeSwitchesMaximiseButtonDoubleClickAndSizeGrip)
{
    ShownDialog shown;
    VYNDialogUIBase &dialog = shown.dialog;
    VYNFormHelper *helper = dialog.getFormHelperPtr();
    helper->setResize(false);
    EXPECT_FALSE(titleButton(dialog, "btn_max")->isVisible());
    EXPECT_FALSE(dialog.canResize());
    sendMouse(titlePart(dialog, "widget_title_center"), QEvent::MouseButtonDblClick,
              titlePart(dialog, "widget_title_center")->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(dialog.geometry(), shown.normal);

    helper->setResize(true);
    EXPECT_TRUE(titleButton(dialog, "btn_max")->isVisible());
    EXPECT_TRUE(dialog.canResize());
}

TEST(VYNFormHelper, BigTitleReplacesACustomFont)
{
    VYNDialogUIBase dialog;
    VYNFormHelper *helper = dialog.getFormHelperPtr();
    QFont custom(QStringLiteral("Tahoma"));
    custom.setPixelSize(30);
    helper->setTitleFont(custom);
    helper->setBigTitle(true);
    auto *label = qobject_cast<QLabel *>(titlePart(dialog, "label_title"));
    EXPECT_EQ(label->font().pixelSize(), 20);
    EXPECT_EQ(label->contentsMargins(), QMargins(15, 12, 0, 0));
    helper->setBigTitle(false);
    EXPECT_EQ(label->font().pixelSize(), 12);
    EXPECT_EQ(label->contentsMargins(), QMargins(14, 12, 0, 0));

    helper->setTitle(QStringLiteral("Rates"));
    EXPECT_EQ(label->text(), QStringLiteral("Rates"));
    EXPECT_NE(dialog.windowTitle(), QStringLiteral("Rates")) << "the bar's title is not the window's";
}

TEST(VYNTitleBarBase, MinimiseAndRestore)
{
    ShownDialog shown;
    VYNDialogUIBase &dialog = shown.dialog;
    QPushButton *min = titleButton(dialog, "btn_min");
    QWidget *title = titlePart(dialog, "label_title");
    const QFont titleFont = title->font();

    min->click();
    EXPECT_EQ(dialog.geometry(), minimisedGeometry());
    EXPECT_EQ(min->property("btn_min").toString(), QStringLiteral("true"));
    EXPECT_EQ(titleButton(dialog, "btn_max")->property("btn_max").toString(), QStringLiteral("false"));
    EXPECT_FALSE(dialog.widCenterContent()->isVisible());
    EXPECT_FALSE(dialog.canResize());
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pointSize(), 10);

    min->click();
    EXPECT_EQ(dialog.geometry(), shown.normal);
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 200));
    EXPECT_TRUE(dialog.canResize());
    EXPECT_TRUE(dialog.widCenterContent()->isVisible());
    EXPECT_EQ(title->font(), titleFont);
    EXPECT_EQ(min->property("btn_min").toString(), QStringLiteral("false"));
}

TEST(VYNTitleBarBase, MinimisedBarStaysWhereItWasDragged)
{
    ShownDialog shown;
    VYNDialogUIBase &dialog = shown.dialog;
    QPushButton *min = titleButton(dialog, "btn_min");
    min->click();
    drag(titlePart(dialog, "label_title"), QPoint(30, -40));
    const QRect dragged = minimisedGeometry().translated(30, -40);
    EXPECT_EQ(dialog.geometry(), dragged);

    min->click();
    EXPECT_EQ(dialog.geometry(), shown.normal);
    min->click();
    EXPECT_EQ(dialog.geometry(), dragged);
}

TEST(VYNTitleBarBase, MaximiseMinimiseAndBack)
{
    ShownDialog shown;
    VYNDialogUIBase &dialog = shown.dialog;
    QPushButton *min = titleButton(dialog, "btn_min");
    QPushButton *max = titleButton(dialog, "btn_max");

    max->click();
    EXPECT_EQ(dialog.geometry(), availableGeometry());
    EXPECT_EQ(max->property("btn_max").toString(), QStringLiteral("true"));

    min->click();
    EXPECT_EQ(dialog.geometry(), minimisedGeometry());
    EXPECT_EQ(max->property("btn_max").toString(), QStringLiteral("false"));

    min->click();
    EXPECT_EQ(dialog.geometry(), shown.normal) << "the geometry from before maximising comes back";

    // Double-click on a drag area toggles maximisation.
    QWidget *area = titlePart(dialog, "widget_sys_btn_bottom");
    sendMouse(area, QEvent::MouseButtonDblClick, area->mapToGlobal(QPoint(1, 1)));
    EXPECT_EQ(dialog.geometry(), availableGeometry());
    sendMouse(area, QEvent::MouseButtonDblClick, area->mapToGlobal(QPoint(1, 1)));
    EXPECT_EQ(dialog.geometry(), shown.normal);
}

TEST(VYNTitleBarBase, DragsOnlyFromTheDragAreas)
{
    ShownDialog shown;
    VYNDialogUIBase &dialog = shown.dialog;
    drag(titlePart(dialog, "widget_label_bottom"), QPoint(15, 10), Qt::RightButton);
    EXPECT_EQ(dialog.pos(), shown.normal.topLeft() + QPoint(15, 10));

    // A press outside the drag areas starts no drag, even when the mouse then moves over one.
    const QPoint before = dialog.pos();
    for (const char *name : {"btn_min", "label_ico", "label_title_top"}) {
        QWidget *notArea = titlePart(dialog, name);
        const QPoint start = notArea->mapToGlobal(QPoint(1, 1));
        sendMouse(notArea, QEvent::MouseButtonPress, start);
        sendMouse(titlePart(dialog, "label_title"), QEvent::MouseMove, start + QPoint(40, 40));
        sendMouse(notArea, QEvent::MouseButtonRelease, start + QPoint(40, 40));
        EXPECT_EQ(dialog.pos(), before) << name;
    }
}

TEST(VYNTitleBarBase, BarWithoutFramedDialogOnlyDragsAndCloses)
{
    VYNTitleBarBase bar;
    bar.setGeometry(200, 200, 400, 50);
    bar.show();
    auto *min = bar.findChild<QPushButton *>(QStringLiteral("btn_min"));
    auto *max = bar.findChild<QPushButton *>(QStringLiteral("btn_max"));
    min->click();
    max->click();
    EXPECT_EQ(min->property("btn_min").toString(), QStringLiteral("false"));
    EXPECT_EQ(max->property("btn_max").toString(), QStringLiteral("false"));
    EXPECT_EQ(bar.geometry(), QRect(200, 200, 400, 50));

    drag(bar.findChild<QWidget *>(QStringLiteral("widget_title_center")), QPoint(-20, 5));
    EXPECT_EQ(bar.geometry().topLeft(), QPoint(180, 205));

    bar.findChild<QPushButton *>(QStringLiteral("btn_close"))->click();
    EXPECT_FALSE(bar.isVisible());
}
