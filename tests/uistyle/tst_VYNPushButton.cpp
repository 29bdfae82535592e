#include "VYNCustomButton.h"
#include "VYNPushButton.h"
#include "VYNToolBarButton.h"

#include <QFontMetrics>
#include <QHoverEvent>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

namespace {

QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QColor backgroundOf(VYNToolBarButton &button)
{
    // Inside the rounded panel, left of the centred text.
    return button.grab().toImage().pixelColor(14, 12);
}

void sendToButton(QWidget *button, QEvent::Type type, Qt::MouseButton mouseButton = Qt::LeftButton)
{
    if (type == QEvent::HoverEnter || type == QEvent::HoverLeave) {
        QHoverEvent event(type, QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(button, &event);
        return;
    }
    QMouseEvent event(type, QPointF(5, 5), button->mapToGlobal(QPoint(5, 5)), mouseButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(mouseButton),
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &event);
}

} // namespace

TEST(VYNPushButton, KindLivesInTheObjectName)
{
    VYNPushButton normal;
    EXPECT_EQ(normal.objectName(), QStringLiteral("VYNPushButton_0"));
    normal.setButtonType(VYNPushButton::DefaultButton);
    EXPECT_EQ(normal.objectName(), QStringLiteral("VYNPushButton_1"));
    VYNPushButton unstyled(nullptr, VYNPushButton::NoStyleButton);
    EXPECT_EQ(unstyled.objectName(), QStringLiteral("VYNPushButton_-1"));
}

TEST(VYNPushButton, AutoWidthKindWidensOnceForItsPadding)
{
    QWidget parent;
    const QString text = QStringLiteral("Import rates");
    VYNPushButton wide(&parent, VYNPushButton::AutoWidthButton);
    VYNPushButton normal(&parent, VYNPushButton::NormalButton);
    VYNPushButton renamed(&parent, VYNPushButton::NormalButton);
    for (VYNPushButton *button : {&wide, &normal, &renamed}) {
        button->setText(text);
        button->resize(button->fontMetrics().horizontalAdvance(text) + 10, 25);
    }
    const int start = wide.width();

    wide.grab();
    EXPECT_EQ(wide.width(), start + 12);
    wide.setText(text + text);
    wide.grab();
    EXPECT_EQ(wide.width(), start + 12) << "widens only once";

    normal.grab();
    EXPECT_EQ(normal.width(), start);

    renamed.setButtonType(VYNPushButton::AutoWidthButton);
    renamed.grab();
    EXPECT_EQ(renamed.width(), start + 12);
}

TEST(VYNPushButton, ButtonIconWithUnreadableImageHasNoSize)
{
    VYNPushButton button;
    button.setButtonIcon(QStringLiteral("/no/such/normal.png"), QString(), QString(), QString(), QString());
    EXPECT_EQ(button.minimumSize(), QSize(0, 0));
    EXPECT_EQ(button.maximumSize(), QSize(0, 0));
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("url(/no/such/normal.png)")));
}

TEST(VYNPushButton, MouseReleaseCanBeSwitchedOff)
{
    QWidget parent;
    VYNPushButton button(&parent);
    button.resize(80, 25);
    parent.show();
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    button.setMouseRelease(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);

    VYNPushButton other(&parent);
    other.resize(80, 25);
    other.show();
    QSignalSpy otherClicked(&other, &QAbstractButton::clicked);
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(otherClicked.count(), 1);
}

TEST(VYNToolBarButton, ReportsClicksWithItsId)
{
    QWidget parent;
    VYNToolBarButton button(QStringLiteral("Export"), 2, &parent);
    EXPECT_EQ(button.size(), QSize(160, 24));
    EXPECT_EQ(button.objectName(), QStringLiteral("VYNToolBarButton"));
    QSignalSpy spy(&button, &VYNToolBarButton::buttonClickedSignal);
    button.click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_FALSE(spy.at(0).at(1).toBool());
}

TEST(VYNToolBarButton, BackgroundFollowsHoverPressAndState)
{
    const QColor normal(3, 126, 252), hover(35, 144, 255), pressed(0, 112, 226), disabled(218, 218, 218);
    QWidget parent;
    VYNToolBarButton button(QStringLiteral("Export"), 1, &parent);
    EXPECT_EQ(backgroundOf(button), normal);

    sendToButton(&button, QEvent::HoverEnter);
    EXPECT_EQ(backgroundOf(button), hover);
    sendToButton(&button, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(backgroundOf(button), hover) << "only the left button presses";
    sendToButton(&button, QEvent::MouseButtonPress);
    EXPECT_EQ(backgroundOf(button), pressed);
    sendToButton(&button, QEvent::MouseButtonRelease);
    EXPECT_EQ(backgroundOf(button), normal);
    sendToButton(&button, QEvent::HoverLeave);
    EXPECT_EQ(backgroundOf(button), normal);

    button.setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(backgroundOf(button), disabled);
    sendToButton(&button, QEvent::HoverEnter);
    sendToButton(&button, QEvent::MouseButtonPress);
    EXPECT_EQ(backgroundOf(button), disabled);

    button.setEnabled(true);
    EXPECT_EQ(backgroundOf(button), normal);
}

TEST(VYNCustomButton, SwapsIconsWithTheMouse)
{
    const QIcon normal = colourIcon(Qt::gray), hover = colourIcon(Qt::blue), pressed = colourIcon(Qt::darkBlue);
    QWidget parent;
    VYNCustomButton button(&parent);
    button.resize(40, 30);
    parent.show();
    EXPECT_TRUE(button.isFlat());
    EXPECT_TRUE(button.icon().isNull());

    button.setButtonIcon(normal, hover, pressed);
    EXPECT_EQ(button.icon().cacheKey(), normal.cacheKey());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.icon().cacheKey(), hover.cacheKey());
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.icon().cacheKey(), pressed.cacheKey());
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.icon().cacheKey(), hover.cacheKey());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.icon().cacheKey(), normal.cacheKey());

    // Without a hover icon the pressed icon stays until the mouse leaves.
    button.setButtonIcon(normal, QIcon(), pressed);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.icon().cacheKey(), pressed.cacheKey());
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.icon().cacheKey(), normal.cacheKey());

    button.setButtonIcon(normal, hover, pressed);
    button.setEnabled(false);
    QCoreApplication::sendEvent(&button, &enter);
    sendToButton(&button, QEvent::MouseButtonPress);
    EXPECT_EQ(button.icon().cacheKey(), normal.cacheKey());
}
