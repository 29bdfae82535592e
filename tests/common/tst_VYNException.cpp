#include "VYNException.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(VYNException, DefaultsUntilTheThrowSiteIsRecorded)
{
    VYNException e("not a zip archive");
    EXPECT_STREQ(e.message(), "not a zip archive");
    EXPECT_STREQ(e.file(), "unknow file");
    EXPECT_STREQ(e.function(), "unknow func");
    EXPECT_EQ(e.line(), -1);
    EXPECT_STREQ(e.what(), "");

    const VYNException earlyCopy(e);
    e.initBaseInfo("A", "B", 12);
    EXPECT_STREQ(e.what(), "file : Afunc : Bline : 12msg : not a zip archive");
    EXPECT_STREQ(earlyCopy.what(), "");

    VYNException lateCopy("other");
    lateCopy = e;
    EXPECT_STREQ(lateCopy.what(), e.what());
    EXPECT_NE(lateCopy.what(), e.what()) << "the what text is a deep copy";
    EXPECT_EQ(lateCopy.line(), 12);
}

TEST(VYNException, ThrowMacroCarriesTheLocation)
{
    try {
        VYN_THROW("variable has no value");
        FAIL() << "nothing thrown";
    } catch (const std::exception &caught) {
        const auto *e = dynamic_cast<const VYNException *>(&caught);
        ASSERT_NE(e, nullptr);
        EXPECT_NE(std::strstr(e->file(), "tst_VYNException.cpp"), nullptr);
        EXPECT_GT(e->line(), 0);
        EXPECT_NE(std::strstr(e->what(), "msg : variable has no value"), nullptr);
    }
}
