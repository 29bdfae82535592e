#include "gsstestfiles.h"

#include "VYNXMLGridStyleUpgrader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gsstest;

namespace {

class XMLGridStyleUpgrader : public ::testing::Test
{
protected:
    // Writes both files and runs the upgrade.
    bool upgrade(const QByteArray &user, const QByteArray &def)
    {
        EXPECT_TRUE(write(userFile, user));
        EXPECT_TRUE(write(defaultFile, def));
        return VYNXMLGridStyleUpgrader().upgrade(userFile, defaultFile);
    }

    QTemporaryDir dir;
    const QString userFile = dir.filePath(QStringLiteral("user/Style.gss"));
    const QString defaultFile = dir.filePath(QStringLiteral("GSS/Style.gss"));
};

TEST_F(XMLGridStyleUpgrader, FileNotOlderThanTheDefaultIsLeftAlone)
{
    struct Case { int user; int def; bool defaultExists; };
    for (const Case &c : {Case{3, 3, true}, Case{3, 2, true}, Case{0, 0, false}}) {
        const QByteArray user = gss(c.user, {column(QStringLiteral("A"))});
        ASSERT_TRUE(write(userFile, user));
        QFile::remove(defaultFile);
        if (c.defaultExists) {
            ASSERT_TRUE(write(defaultFile, gss(c.def, {column(QStringLiteral("B"))})));
        }
        EXPECT_TRUE(VYNXMLGridStyleUpgrader().upgrade(userFile, defaultFile)) << c.user << " " << c.def;
        EXPECT_EQ(read(userFile), user) << c.user << " " << c.def;
    }
}

TEST_F(XMLGridStyleUpgrader, MissingOrUnreadableUserFileIsNotUsable)
{
    ASSERT_TRUE(write(defaultFile, gss(2, {column(QStringLiteral("A"))})));
    EXPECT_FALSE(VYNXMLGridStyleUpgrader().upgrade(userFile, defaultFile));

    ASSERT_TRUE(write(userFile, "<GridStyle><ColumnStyles>"));
    EXPECT_FALSE(VYNXMLGridStyleUpgrader().upgrade(userFile, defaultFile));
    EXPECT_EQ(read(userFile), QByteArray("<GridStyle><ColumnStyles>"));
}

// The user moved C to the front, resized A and hid B; the new release adds X after B
// and drops Q. Expand columns belong to the user and stay.
TEST_F(XMLGridStyleUpgrader, KeepsTheUsersLayoutAndAddsNewColumnsAfterTheirPredecessor)
{
    const QByteArray user = gss(-1, {column(QStringLiteral("C"), {{"Width", "70"}, {"GroupID", "0"}}),
                                     column(QStringLiteral("A"), {{"Width", "333"}, {"Visible", "true"}, {"GroupID", "0"}}),
                                     expandColumn(57),
                                     column(QStringLiteral("B"), {{"Visible", "false"}, {"Width", "20"}, {"GroupID", "0"}}),
                                     column(QStringLiteral("Q"), {{"Visible", "true"}, {"GroupID", "0"}})});
    const QByteArray def = gss(4, {column(QStringLiteral("A"), {{"Visible", "true"}, {"Width", "80"}, {"GroupID", "0"}}),
                                   column(QStringLiteral("B"), {{"Visible", "true"}, {"Width", "80"}, {"GroupID", "0"}}),
                                   column(QStringLiteral("X"), {{"Visible", "true"}, {"Width", "90"}, {"GroupID", "0"}}),
                                   column(QStringLiteral("C"), {{"Visible", "true"}, {"Color", "red"}, {"GroupID", "0"}})});
    ASSERT_TRUE(upgrade(user, def));

    const Parsed result = parse(userFile);
    EXPECT_EQ(result.version, QStringLiteral("4"));
    EXPECT_EQ(result.keys(), (QStringList{"C", "A", "Detail57", "B", "X"}));
    EXPECT_EQ(result.byField("A").value("Width"), QStringLiteral("333"));
    EXPECT_EQ(result.byField("B").value("Visible"), QStringLiteral("false"));
    // What the user never set comes from the default.
    EXPECT_EQ(result.byField("C").value("Visible"), QStringLiteral("true"));
    EXPECT_EQ(result.byField("C").value("Color"), QStringLiteral("red"));
    EXPECT_EQ(result.byField("C").value("Width"), QStringLiteral("70"));
    EXPECT_EQ(result.byField("X").value("Width"), QStringLiteral("90"));
}

// Group membership follows the default: R becomes the header of group 3, and the new member M
// lands after the user's last column of group 2, wherever the user moved the group, and
// the new ungrouped Y that follows the group in the default follows it in the user's file too.
TEST_F(XMLGridStyleUpgrader, GroupsAndMembershipComeFromTheDefault)
{
    const QByteArray user = gss(1,
                                {column(QStringLiteral("G2b"), {{"GroupID", "2"}}),
                                 column(QStringLiteral("G2a"), {{"GroupID", "2"}}),
                                 column(QStringLiteral("A"), {{"GroupID", "0"}}),
                                 column(QStringLiteral("R"), {{"GroupID", "0"}, {"Width", "44"}})},
                                {group(1, 0), group(2, 0)});
    const QByteArray def = gss(2,
                               {column(QStringLiteral("A"), {{"GroupID", "0"}}),
                                column(QStringLiteral("G2a"), {{"GroupID", "2"}}),
                                column(QStringLiteral("M"), {{"GroupID", "2"}}),
                                column(QStringLiteral("G2b"), {{"GroupID", "2"}}),
                                column(QStringLiteral("Y"), {{"GroupID", "0"}}),
                                column(QStringLiteral("R"), {{"GroupHeader", "true"}, {"GroupID", "3"}})},
                               {group(1), group(2), group(3)});
    ASSERT_TRUE(upgrade(user, def));

    const Parsed result = parse(userFile);
    EXPECT_EQ(result.keys(), (QStringList{"G2b", "G2a", "M", "Y", "A", "R"}));
    EXPECT_EQ(result.groupIds, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(result.byField("R").value("GroupID"), QStringLiteral("3"));
    EXPECT_EQ(result.byField("R").value("GroupHeader"), QStringLiteral("true"));
    EXPECT_EQ(result.byField("R").value("Width"), QStringLiteral("44"));
}

TEST_F(XMLGridStyleUpgrader, GroupStylesAreAddedBeforeTheColumnsWhenTheUserHadNone)
{
    ASSERT_TRUE(upgrade(gss(0, {column(QStringLiteral("A"), {{"GroupID", "0"}})}),
                        gss(1, {column(QStringLiteral("A"), {{"GroupID", "1"}})}, {group(1)})));
    QDomDocument doc;
    doc.setContent(read(userFile));
    EXPECT_EQ(doc.documentElement().firstChildElement().tagName(), QStringLiteral("GroupStyles"));
    EXPECT_EQ(parse(userFile).byField("A").value("GroupID"), QStringLiteral("1"));
}

// A new first column has no predecessor in the user's file: it goes to the end rather than failing.
TEST_F(XMLGridStyleUpgrader, ColumnWithoutAnchorIsAppended)
{
    ASSERT_TRUE(upgrade(gss(0, {column(QStringLiteral("B"), {{"GroupID", "0"}}),
                                column(QStringLiteral("A"), {{"GroupID", "0"}})}),
                        gss(1, {column(QStringLiteral("Z"), {{"GroupID", "0"}}),
                                column(QStringLiteral("A"), {{"GroupID", "0"}}),
                                column(QStringLiteral("B"), {{"GroupID", "0"}})})));
    EXPECT_EQ(parse(userFile).keys(), (QStringList{"B", "A", "Z"}));
}

TEST_F(XMLGridStyleUpgrader, EmptyUserColumnsReceiveTheDefaultInOrder)
{
    ASSERT_TRUE(upgrade(gss(0, {}), gss(1, {column(QStringLiteral("A"), {{"GroupID", "0"}}),
                                            column(QStringLiteral("B"), {{"GroupID", "1"}}),
                                            column(QStringLiteral("C"), {{"GroupID", "1"}}),
                                            column(QStringLiteral("D"), {{"GroupID", "0"}})},
                                       {group(1)})));
    EXPECT_EQ(parse(userFile).keys(), (QStringList{"A", "B", "C", "D"}));
}

TEST_F(XMLGridStyleUpgrader, UserGroupsWithoutDefaultGroupsFailAndLeaveTheFile)
{
    const QByteArray user = gss(0, {column(QStringLiteral("A"), {{"GroupID", "1"}})}, {group(1)});
    EXPECT_FALSE(upgrade(user, gss(1, {column(QStringLiteral("A"), {{"GroupID", "0"}})})));
    EXPECT_EQ(read(userFile), user);
}

} // namespace
