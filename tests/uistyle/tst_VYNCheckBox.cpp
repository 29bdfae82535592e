#include "VYNCheckBox.h"
#include "VYNCheckOutPushButton.h"
#include "VYNRadioButton.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

TEST(VYNCheckBox, SkinStylesTheButtonsByClassName)
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("VYNCheckBox { min-width: 123px; } VYNRadioButton { min-width: 77px; }"));
    auto *box = new VYNCheckBox(&window);
    auto *plainBox = new QCheckBox(&window);
    auto *radio = new VYNRadioButton(QStringLiteral("Gross"), &window);
    auto *plainRadio = new QRadioButton(QStringLiteral("Gross"), &window);
    for (QWidget *widget : {static_cast<QWidget *>(box), static_cast<QWidget *>(plainBox),
                            static_cast<QWidget *>(radio), static_cast<QWidget *>(plainRadio)})
        widget->ensurePolished();
    EXPECT_EQ(box->minimumWidth(), 123);
    EXPECT_NE(plainBox->minimumWidth(), 123);
    EXPECT_EQ(radio->minimumWidth(), 77);
    EXPECT_NE(plainRadio->minimumWidth(), 77);
    EXPECT_EQ(radio->text(), plainRadio->text());
    EXPECT_EQ(VYNRadioButton().text(), QString());
}

TEST(VYNCheckOutPushButton, ClickReportsTheButtonItCameFrom)
{
    VYNCheckOutPushButton first;
    VYNCheckOutPushButton second;
    EXPECT_EQ(first.getId(), 0);
    EXPECT_TRUE(first.icon().isNull());
    first.setId(41);
    second.setId(42);

    QSignalSpy clicks(&second, SIGNAL(checkInOutClicked(VYNCheckOutPushButton*)));
    ASSERT_TRUE(clicks.isValid());
    second.click();
    ASSERT_EQ(clicks.count(), 1);
    auto *button = clicks.at(0).at(0).value<VYNCheckOutPushButton *>();
    ASSERT_EQ(button, &second);
    EXPECT_EQ(button->getId(), 42);

    // An unknown state shows no icon.
    second.setCheckState(VYNCheckOutPushButton::VYNCheckOutType(0));
    EXPECT_TRUE(second.icon().isNull());
}
