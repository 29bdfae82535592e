#include "VYNAppController.h"

#include <gtest/gtest.h>

namespace {

TEST(AppController, NoProjectIsOpenAtStartAndAskingOpensNone)
{
    VYNAppController *controller = VYNAppController::getInstance();
    ASSERT_EQ(controller, VYNAppController::getInstance());
    EXPECT_EQ(controller->getCurrProject(), nullptr);
    EXPECT_EQ(controller->getCurrProject(), nullptr);
}

} // namespace
