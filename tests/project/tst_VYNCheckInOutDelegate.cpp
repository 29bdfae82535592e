#include "projectfixture.h"

#include "VYNCheckInOutDelegate.h"

using namespace projecttest;

namespace {

// A shared project on a server that checks out: a bill, an element, a page and
// a page under the page.
class CheckInOut : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        server.setCheckOutServer(true);
        bill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}, {"Description", "Substructure"}})->id();
        element = addRow("BillElement", {{"ItemPID", bill}, {"ItemType", 2}, {"Description", "Piling"}})->id();
        page = addRow("BillElement", {{"ItemPID", element}, {"ItemType", 3}, {"Description", "P1"}})->id();
        subPage = addRow("BillElement", {{"ItemPID", page}, {"ItemType", 3}, {"Description", "P1a"}})->id();
        // The rows above are this client's new records; these stand for parts made by others.
        free = 900;
        held = 901;
        server.holdByOther(BQModule, held, QStringLiteral("Ann"));
        checks = project->checkInOutDelegate();
    }

    int bill = 0, element = 0, page = 0, subPage = 0, free = 0, held = 0;
    VYNCheckInOutDelegate *checks = nullptr;
};

} // namespace

TEST_F(CheckInOut, OnePartInBothCheckOutModes)
{
    struct Case
    {
        VYNCheckOutType type;
        bool holdFree; // ask about the free part, else about the part Ann holds
        VYNCheckInOutDelegate::VYNCheckOutMsgType message;
        bool canEdit, allowed, checkedOut, boxShown;
    };
    const Case cases[] = {
        {AutoCheckOut, true, VYNCheckInOutDelegate::NewMsg, true, true, false, false},
        {AutoCheckOut, true, VYNCheckInOutDelegate::EditMsg, true, true, true, false},
        {AutoCheckOut, false, VYNCheckInOutDelegate::EditMsg, false, false, false, true},
        {AutoCheckOutSilent, false, VYNCheckInOutDelegate::EditMsg, false, false, false, false},
        {ManualCheckOut, true, VYNCheckInOutDelegate::EditMsg, false, false, false, false},
        {ManualCheckOut, false, VYNCheckInOutDelegate::EditMsg, false, false, false, false},
    };
    for (const Case &c : cases) {
        const int id = c.holdFree ? free : held;
        checks->checkIn(BQModule, free);
        checks->setCheckoutType(c.type);
        BoxAnswerer boxes;
        EXPECT_EQ(checks->canEdit(BQModule, id), c.canEdit) << int(c.type) << c.holdFree;
        EXPECT_EQ(checks->hasCheckout(BQModule, id, c.message), c.allowed) << int(c.type) << c.holdFree;
        EXPECT_EQ(server.isHeld(guid, BQModule, id), c.checkedOut) << int(c.type) << c.holdFree;
        EXPECT_EQ(boxes.shown.size(), c.boxShown ? 1 : 0) << int(c.type) << c.holdFree;
    }
    QString holder;
    EXPECT_EQ(checks->queryCheckOutState(BQModule, held, holder), CheckedOutByOther);
    EXPECT_EQ(holder, QStringLiteral("Ann"));
    EXPECT_FALSE(checks->checkIn(BQModule, held)) << "another user's part is never checked in";
    EXPECT_TRUE(checks->checkIn(BQModule, free)) << "a free part needs no check-in";
}

TEST_F(CheckInOut, ListsAreAnsweredAsAWhole)
{
    EXPECT_FALSE(checks->canEdit(BQModule, QList<int>()));
    EXPECT_FALSE(checks->isCheckout(BQModule, QList<int>(), true, true));
    const int before = server.calls("checkOutList");
    EXPECT_TRUE(checks->checkOut(BQModule, QList<int>()));
    EXPECT_TRUE(checks->checkOut(BQModule, QList<int>{held}));
    EXPECT_TRUE(checks->hasCheckout(BQModule, QList<int>(), VYNCheckInOutDelegate::OperateMsg));
    EXPECT_EQ(server.calls("checkOutList"), before) << "nothing is sent for nothing free";

    QMap<int, VYNCheckStateType> states;
    EXPECT_TRUE(checks->checkOut(BQModule, {free, held, bill}, states));
    EXPECT_EQ(states.value(free), CheckedOutBySelf);
    EXPECT_EQ(states.value(held), CheckedOutByOther);
    EXPECT_EQ(states.value(bill), CheckedOutBySelf);
    QList<QString> holders;
    EXPECT_EQ(checks->getOtherCheckout(BQModule, {free, held}, holders), QList<int>{held});
    EXPECT_EQ(holders, QList<QString>{QStringLiteral("Ann")});
    EXPECT_TRUE(checks->hasOtherCheckout(BQModule, {free, held}));
    EXPECT_TRUE(checks->checkIn(BQModule, QList<int>{free, held}));
    EXPECT_FALSE(server.isHeld(guid, BQModule, free));

    // Free parts of a list are checked out whatever the check-out type.
    checks->setCheckoutType(ManualCheckOut);
    EXPECT_TRUE(checks->hasCheckout(BQModule, QList<int>{free}, VYNCheckInOutDelegate::OperateMsg));
    EXPECT_TRUE(server.isHeld(guid, BQModule, free));
}

TEST_F(CheckInOut, APartHeldByAnotherUserIsReportedOnceForAList)
{
    server.holdByOther(BQModule, element, QStringLiteral("Bob"));
    BoxAnswerer boxes;
    EXPECT_FALSE(checks->hasCheckout(BQModule, {bill, element}, VYNCheckInOutDelegate::OperateMsg));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown.first().contains(QStringLiteral("含有其他用户签出章节页，操作失败")))
        << boxes.shown.first().toStdString();
    EXPECT_TRUE(boxes.shown.first().contains(QStringLiteral("节[Piling]已被Bob用户签出")));

    // One id with an operation takes the list path as well.
    EXPECT_FALSE(checks->hasCheckout(BQModule, QList<int>{element}, VYNCheckInOutDelegate::SortMsg));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown.last().contains(QStringLiteral("不可改变其他用户签出章节页排序，操作失败")));

    // Without page co-operation the headline names bills and elements only.
    project->getProjectInfoRecord()->setAsInteger(QStringLiteral("ProductRuleType"), 2);
    EXPECT_FALSE(checks->hasCheckout(BQModule, {bill, element}, VYNCheckInOutDelegate::EditMsg));
    EXPECT_TRUE(boxes.shown.last().contains(QStringLiteral("含有其他用户签出章节，操作失败")));

    // isCheckout asks first and checks nothing out when a part is held.
    EXPECT_FALSE(checks->isCheckout(BQModule, {free, element}, true, true));
    EXPECT_FALSE(server.isHeld(guid, BQModule, free));
    EXPECT_FALSE(checks->isCheckout(BQModule, element, true, true));
    EXPECT_TRUE(boxes.shown.last().contains(QStringLiteral("本节已被Bob签出，暂时无法编辑")));
    EXPECT_TRUE(checks->isCheckout(BQModule, free, true, false));
    EXPECT_TRUE(server.isHeld(guid, BQModule, free));
}

TEST_F(CheckInOut, MessagesNameTheLevelOfThePart)
{
    const QString holder = QStringLiteral("Ann");
    EXPECT_EQ(checks->getMessageInfoForSortSN(bill, holder), QStringLiteral("章[Substructure]已被Ann用户签出"));
    EXPECT_EQ(checks->getMessageInfoForSortSN(element, holder), QStringLiteral("节[Piling]已被Ann用户签出"));
    EXPECT_EQ(checks->getMessageInfoForSortSN(page, holder), QStringLiteral("页[P1]已被Ann用户签出"));
    EXPECT_EQ(checks->getMessageInfoForSortSN(subPage, holder), QString()) << "a page under a page has none";
    EXPECT_EQ(checks->getMessageInfoForSortSN(12345, holder), QString());

    server.holdByOther(BQModule, page, holder);
    BoxAnswerer boxes;
    EXPECT_FALSE(checks->hasCheckout(BQModule, page, VYNCheckInOutDelegate::EditMsg));
    EXPECT_FALSE(checks->hasCheckout(BQModule, page, QStringLiteral("自定义消息"), VYNCheckInOutDelegate::EditMsg));
    EXPECT_FALSE(checks->hasCheckout(BQModule, page, VYNCheckInOutDelegate::NewMsg));
    ASSERT_EQ(boxes.shown.size(), 3);
    EXPECT_TRUE(boxes.shown.at(0).contains(QStringLiteral("本页已被Ann签出，暂时无法编辑")));
    EXPECT_TRUE(boxes.shown.at(1).contains(QStringLiteral("自定义消息")));
    EXPECT_TRUE(boxes.shown.at(2).contains(QStringLiteral("章节点已被Ann用户签出，无法新建节")));
}

TEST_F(CheckInOut, NewBillsAndElementsAreThisUsersUntilDeleted)
{
    EXPECT_TRUE(server.isNewItem(guid, BQModule, bill));
    EXPECT_TRUE(server.isNewItem(guid, BQModule, element));
    EXPECT_FALSE(server.isNewItem(guid, BQModule, page)) << "pages are not entered";
    EXPECT_TRUE(checks->canEdit(BQModule, bill));

    const IVYNRecordPtr extra = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}, {"Description", "Extra"}});
    EXPECT_TRUE(server.isNewItem(guid, BQModule, extra->id()));
    table("BillElement")->removeRecord(extra);
    EXPECT_FALSE(server.isNewItem(guid, BQModule, extra->id()));
}
