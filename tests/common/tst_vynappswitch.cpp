#include "vynappswitch.h"

#include <gtest/gtest.h>

#include <stdexcept>

// A scope gives the switch back as it found it: nested scopes unwind in order, and
// an exception leaving a scope does not leave the switch set.
TEST(VynAppSwitch, ScopesPutTheFormerValueBack)
{
    const char *const name = "TestAppSwitchScope";
    EXPECT_FALSE(vynappswitch::isOn(name));
    {
        const vynappswitch::Scope outer(name, true);
        EXPECT_TRUE(vynappswitch::isOn(name));
        {
            const vynappswitch::Scope inner(name, false);
            EXPECT_FALSE(vynappswitch::isOn(name));
        }
        EXPECT_TRUE(vynappswitch::isOn(name));
    }
    EXPECT_FALSE(vynappswitch::isOn(name));

    try {
        const vynappswitch::Scope failing(name, true);
        throw std::runtime_error("fails half way");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(vynappswitch::isOn(name));

    vynappswitch::setOn(name, true);
    { const vynappswitch::Scope off(name, false); }
    EXPECT_TRUE(vynappswitch::isOn(name));
    vynappswitch::setOn(name, false);
}
