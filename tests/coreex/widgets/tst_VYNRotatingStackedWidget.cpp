#include "VYNRotatingStackedWidget.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QWidget *colouredPage(Qt::GlobalColor colour)
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colour);
    page->setPalette(palette);
    return page;
}

class VYNRotatingStackedWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stack = std::make_unique<VYNRotatingStackedWidget>();
        m_stack->addWidget(colouredPage(Qt::red));
        m_stack->addWidget(colouredPage(Qt::blue));
        m_stack->addWidget(colouredPage(Qt::green));
        m_stack->resize(200, 100);
        m_stack->show();
    }

    QColor centreAt(float angle)
    {
        m_stack->setRotateVal(angle);
        return m_stack->grab().toImage().pixelColor(m_stack->width() / 2, m_stack->height() / 2);
    }

    bool waitForTurn()
    {
        QSignalSpy changed(m_stack.get(), &QStackedWidget::currentChanged);
        return changed.wait(5000);
    }

    std::unique_ptr<VYNRotatingStackedWidget> m_stack;
};

} // namespace

TEST_F(VYNRotatingStackedWidgetTest, TurnEndsOnItsTargetAndIgnoresRequestsMeanwhile)
{
    m_stack->rotateToPage(2);
    EXPECT_TRUE(m_stack->widget(0)->isHidden());
    EXPECT_EQ(m_stack->currentIndex(), 0);
    m_stack->nextPage();
    m_stack->rotateToPage(1);
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(m_stack->currentIndex(), 2);
    EXPECT_TRUE(m_stack->widget(2)->isVisible());
    EXPECT_EQ(m_stack->rotateVal(), 0.0f);

    // From the last page the next one is the first.
    m_stack->nextPage();
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(m_stack->currentIndex(), 0);
    m_stack->nextPage();
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(m_stack->currentIndex(), 1);
}

TEST_F(VYNRotatingStackedWidgetTest, ShowsTheOldPageUpToEdgeOnAndTheNewPageAfter)
{
    m_stack->rotateToPage(1);
    EXPECT_EQ(centreAt(0), QColor(Qt::red));
    EXPECT_EQ(centreAt(60), QColor(Qt::red));
    EXPECT_EQ(centreAt(120), QColor(Qt::blue));
    EXPECT_EQ(centreAt(180), QColor(Qt::blue));
    // Exactly edge-on is still the old page, seen as a line: the centre stays empty.
    EXPECT_NE(centreAt(90), QColor(Qt::blue));
    ASSERT_TRUE(waitForTurn());
}

TEST_F(VYNRotatingStackedWidgetTest, BackwardTurnShowsTheOldPageThroughout)
{
    m_stack->setStartVal(0);
    m_stack->setEndVal(-180);
    m_stack->rotateToPage(1);
    for (float angle : {-30.0f, -120.0f, -170.0f})
        EXPECT_EQ(centreAt(angle), QColor(Qt::red)) << angle;
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(m_stack->currentIndex(), 1);
}
