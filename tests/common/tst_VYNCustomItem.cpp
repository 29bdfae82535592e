#include "VYNDictCustomItem.h"
#include "VYNListCustomItem.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

template <typename Item>
class CustomItemStores : public ::testing::Test
{
protected:
    Item item;
};

using Stores = ::testing::Types<VYNDictCustomItem, VYNListCustomItem>;
TYPED_TEST_SUITE(CustomItemStores, Stores);

QStringList names(const QList<VYNCustomItem::Pair> &pairs)
{
    QStringList result;
    for (const auto &pair : pairs)
        result << pair.first;
    return result;
}

} // namespace

TYPED_TEST(CustomItemStores, TypedValuesReadBackAsWritten)
{
    auto &item = this->item;
    for (int value : {0, 1, -1, 42, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        item.setAsInteger("i", value);
        EXPECT_EQ(item.asInterger("i"), value);
    }
    for (double value : {0.0, 0.1, -2.675, 1e-9, 123456789.125, 1.0 / 3.0}) {
        item.setAsFloat("f", value);
        EXPECT_DOUBLE_EQ(item.asFloat("f"), value) << item.asString("f").toStdString();
    }
    for (bool value : {true, false}) {
        item.setAsBool("b", value);
        EXPECT_EQ(item.asBool("b"), value);
    }
    item.setAsString("s", QStringLiteral("混凝土 C30"));
    EXPECT_EQ(item.asString("s"), QStringLiteral("混凝土 C30"));
}

TYPED_TEST(CustomItemStores, AbsentEmptyAndUnparsableValuesReadAsDefaults)
{
    auto &item = this->item;
    item.setAsString("text", "abc");
    item.setAsString("empty", "");
    item.setAsString("space", " ");
    for (const char *name : {"text", "empty", "absent"}) {
        EXPECT_EQ(item.asInterger(name), 0) << name;
        EXPECT_EQ(item.asFloat(name), 0.0) << name;
        EXPECT_FALSE(item.asBool(name)) << name;
    }
    EXPECT_TRUE(item.isNull("absent"));
    EXPECT_TRUE(item.isNull("empty"));
    EXPECT_FALSE(item.isNull("space"));

    item.setAsNull("cleared");
    EXPECT_TRUE(item.isNull("cleared"));
    EXPECT_TRUE(item.contains("cleared")) << "a null value keeps its name";
    EXPECT_FALSE(item.isEmpty());
}

TYPED_TEST(CustomItemStores, TakeRemoveAndAssignWithinOneKindOfStore)
{
    auto &item = this->item;
    item.setAsString("a", "1");
    EXPECT_EQ(item.take("x", "d"), "d");
    EXPECT_EQ(item.toList().size(), 1);
    EXPECT_EQ(item.take("a", "d"), "1");
    EXPECT_FALSE(item.contains("a"));

    TypeParam source;
    source.setAsString("k", "v");
    item.assign(&source);
    EXPECT_EQ(item.asString("k"), "v");
    source.setAsString("k", "changed");
    EXPECT_EQ(item.asString("k"), "v") << "assign copies";

    item.assign(nullptr);
    EXPECT_EQ(item.asString("k"), "v");
    item.clear();
    EXPECT_TRUE(item.isEmpty());
}

TEST(VYNCustomItem, AssignNeverMixesStores)
{
    VYNDictCustomItem dict;
    VYNListCustomItem list;
    dict.setAsString("d", "1");
    list.setAsString("l", "2");
    dict.assign(&list);
    list.assign(&dict);
    EXPECT_EQ(names(dict.toList()), QStringList{"d"});
    EXPECT_EQ(names(list.toList()), QStringList{"l"});
}

TEST(VYNCustomItem, DictionaryKeepsOneValuePerNameInNameOrder)
{
    VYNDictCustomItem dict;
    dict.append("a", "1");
    dict.append("a", "2");
    EXPECT_EQ(dict.toList(), (QList<VYNCustomItem::Pair>{{"a", "2"}}));

    dict.clear();
    for (const char *name : {"b", "a", "c"})
        dict.setAsString(name, "x");
    EXPECT_EQ(names(dict.toList()), (QStringList{"a", "b", "c"}));
}

TEST(VYNCustomItem, ListLooksUpTheFirstPairOfAName)
{
    VYNListCustomItem list;
    for (const char *name : {"b", "a", "c"})
        list.setAsString(name, "x");
    EXPECT_EQ(names(list.toList()), (QStringList{"b", "a", "c"}));

    list.clear();
    list.append("a", "1");
    list.append("a", "2");
    EXPECT_EQ(list.asString("a"), "1");
    list.setAsString("a", "3");
    EXPECT_EQ(list.toList(), (QList<VYNCustomItem::Pair>{{"a", "3"}, {"a", "2"}}));
    list.remove("a");
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.asString("a"), "2");
    EXPECT_EQ(list.indexOf("a"), 0);
    EXPECT_EQ(list.indexOf("A"), -1) << "names compare case-sensitively";

    EXPECT_EQ(list.names(0), "a");
    for (int index : {-1, 1, 100}) {
        EXPECT_EQ(list.values(index), "") << index;
        EXPECT_EQ(list.names(index), "") << index;
    }

    const VYNListCustomItem copy(list);
    list.setAsString("a", "changed");
    EXPECT_EQ(copy.values(0), "2");
}

TEST(VYNCustomItem, TypedOperationsGoThroughTheStoreHooks)
{
    // Record-backed items override the two hooks; every typed call must reach them.
    class Recorder : public VYNListCustomItem
    {
    public:
        QStringList writes;

    protected:
        void setValue(const QString &name, const QString &value) override
        {
            writes << name;
            VYNListCustomItem::setValue(name, value);
        }
    };
    Recorder item;
    item.setAsInteger("i", 1);
    item.setAsFloat("f", 1.5);
    item.setAsBool("b", true);
    item.setAsNull("n");
    item.setAsString("s", "t");
    EXPECT_EQ(item.writes, (QStringList{"i", "f", "b", "n", "s"}));
}
