#include "billitemtesthelpers.h"

using billitemtest::BillItemFixture;

namespace {

// Element codes: A (level one) > A1 (level two) > A11, A12 (type 4), an empty code; A > A2; B a lone level one.
// Trade codes: a group G with ab1 under it, Cd2 without a group, an empty code and a group row XY.
class BillItemCodeLists : public BillItemFixture
{
protected:
    void SetUp() override
    {
        BillItemFixture::SetUp();
        if (HasFatalFailure())
            return;
        a = elementCode(-1, 1, "A");
        a1 = elementCode(a->id(), 2, "A1");
        a11 = elementCode(a1->id(), 3, "A11");
        a12 = elementCode(a1->id(), 4, "A12");
        blank = elementCode(a1->id(), 3, "");
        a2 = elementCode(a->id(), 2, "A2");
        b = elementCode(-1, 1, "b");

        group = tradeCode(-1, 1, "G");
        ab1 = tradeCode(group->id(), 0, "ab1");
        cd2 = tradeCode(-1, 0, "Cd2");
        tradeCode(-1, 0, "");
        tradeCode(-1, 1, "XY");
    }

    IVYNRecordPtr elementCode(int parent, int type, const char *code)
    {
        const QString description = QString::fromLatin1("Element %1").arg(code);
        const IVYNRecordPtr row =
            addRow("ElementCode", {{"ItemType", type}, {"Code", code}, {"Description", description}});
        if (parent > 0)
            row->setAsInteger("ItemPID", parent);
        return row;
    }

    IVYNRecordPtr tradeCode(int parent, int type, const char *code)
    {
        const QString description = QString::fromLatin1("Trade %1").arg(code);
        const IVYNRecordPtr row =
            addRow("TradeCode", {{"ItemType", type}, {"Code", code}, {"Description", description}});
        if (parent > 0)
            row->setAsInteger("ItemPID", parent);
        return row;
    }

    IVYNRecordPtr itemWith(const char *field, const IVYNRecordPtr &code)
    {
        const IVYNRecordPtr item = newItem(1, pageRow);
        if (code)
            item->setAsInteger(field, code->id());
        return item;
    }

    IVYNRecordPtr a, a1, a11, a12, blank, a2, b;
    IVYNRecordPtr group, ab1, cd2;
};

} // namespace

TEST_F(BillItemCodeLists, ElementCodeListsHoldTheSelectableLeaves)
{
    EXPECT_EQ(items->elementCodes(), QStringList({"A11", "A2", "b"}));
    EXPECT_EQ(items->elementCodeRecords(), IVYNRecordList({a11, blank, a2, b}));

    struct Case
    {
        const char *code;
        int mode;
        IVYNRecordPtr found;
    };
    const Case cases[] = {{"a11", 0, a11}, {"A12", 0, nullptr}, {"A12", 1, a12}, {"A1", 0, nullptr},
                          {"A1", 1, a1},   {"A11", 2, nullptr}, {"Z", 1, nullptr}};
    for (const Case &c : cases)
        EXPECT_EQ(items->findElementCode(c.code, c.mode), c.found) << c.code << " mode " << c.mode;

    EXPECT_EQ(items->elementCodeDescription("A2"), "Element A2");
    EXPECT_EQ(items->elementCodeDescription("Z"), QString());
}

TEST_F(BillItemCodeLists, TheLevelsAboveAnItemsElementCode)
{
    struct Case
    {
        IVYNRecordPtr code;
        IVYNRecordPtr one, two, three;
        int type;
    };
    const Case cases[] = {{a12, a, a1, a12, 4},
                          {a11, a, a1, a11, 3},
                          {a2, a, a2, nullptr, 2},
                          {a, a, nullptr, nullptr, 1},
                          {nullptr, nullptr, nullptr, nullptr, -1}};
    for (const Case &c : cases) {
        const IVYNRecordPtr item = itemWith("ElementCodeID", c.code);
        const std::string name = c.code ? c.code->asString("Code").toStdString() : "none";
        EXPECT_EQ(items->elementCodeOfItem(item), c.code) << name;
        EXPECT_EQ(items->levelOneElementCodeOfItem(item), c.one) << name;
        EXPECT_EQ(items->levelTwoElementCodeOfItem(item), c.two) << name;
        EXPECT_EQ(items->levelThreeElementCodeOfItem(item), c.three) << name;
        EXPECT_EQ(items->elementCodeTypeOfItem(item), c.type) << name;
    }
    EXPECT_FALSE(items->levelOneElementCodeOfItem(IVYNRecordPtr()));
    EXPECT_EQ(items->elementCodeTypeOfItem(IVYNRecordPtr()), -1);

    // A level three code whose level two row is gone has no levels above it.
    const IVYNRecordPtr orphan = elementCode(-1, 3, "O1");
    orphan->setAsInteger("ItemPID", 9999);
    const IVYNRecordPtr item = itemWith("ElementCodeID", orphan);
    EXPECT_FALSE(items->levelTwoElementCodeOfItem(item));
    EXPECT_FALSE(items->levelOneElementCodeOfItem(item));
    EXPECT_EQ(items->levelThreeElementCodeOfItem(item), orphan);
}

TEST_F(BillItemCodeLists, TradeCodeListsAndLookUps)
{
    EXPECT_EQ(items->tradeCodes(1), QStringList({"ab1", "Cd2"}));
    EXPECT_EQ(items->tradeCodes(0), QStringList({"AB1", "CD2"}));
    EXPECT_EQ(items->tradeCodeRecords().size(), 5) << "group rows too";
    EXPECT_EQ(items->tradeCodeRecords().first(), group);

    EXPECT_EQ(items->findTradeCode("AB1", 0), ab1) << "letter case does not count";
    EXPECT_EQ(items->findTradeCode("ab1", 1), ab1);
    EXPECT_FALSE(items->findTradeCode("ab1", 3));
    EXPECT_EQ(items->tradeCodeDescription("Cd2"), "Trade Cd2");
    EXPECT_EQ(items->tradeCodeDescription("nothing"), QString());

    const IVYNRecordPtr grouped = itemWith("TradeCodeID", ab1);
    EXPECT_EQ(items->tradeCodeOfItem(grouped), ab1);
    EXPECT_EQ(items->tradeCodeGroupOfItem(grouped), group);
    const IVYNRecordPtr alone = itemWith("TradeCodeID", cd2);
    EXPECT_EQ(items->tradeCodeGroupOfItem(alone), cd2) << "a code without a group stands for itself";
    const IVYNRecordPtr none = itemWith("TradeCodeID", nullptr);
    EXPECT_FALSE(items->tradeCodeOfItem(none));
    EXPECT_FALSE(items->tradeCodeGroupOfItem(none));

    ab1->setAsInteger("ItemPID", 9999);
    EXPECT_FALSE(items->tradeCodeGroupOfItem(grouped)) << "the group row is gone";
}
