#include "tableviewstylefixture.h"

#include "IVYNGridStyleQueryMoveSection.h"

using namespace gsstest;
using namespace stylefixture;

namespace {

QString shown(const char *field)
{
    return column(QString::fromLatin1(field), {{"Visible", "true"}, {"Width", "50"}, {"GroupID", "0"}});
}

class Frame : public IVYNGridStyleQueryMoveSection
{
public:
    bool checkedOut = true;
    bool canMoveSection() override { return checkedOut; }
};

} // namespace

class BillItemStyle : public CrossGrid
{
};

TEST_F(BillItemStyle, CaptionsFollowTheShowStyleAndTheProjectType)
{
    ASSERT_TRUE(write(styleFile, gss(3, {shown("Code"), shown("Rate"), shown("remark"), shown("PrintToReport"),
                                         shown("VirtualColumnAllInRate")})));
    const struct
    {
        VYNBillItemTableViewStyle::VYNGridShowStyle show;
        const char *code;
    } cases[] = {{VYNBillItemTableViewStyle::BQLibraryView, "清单编码"},
                 {VYNBillItemTableViewStyle::BillItemView, "单价代码"},
                 {VYNBillItemTableViewStyle::PSBillItemViewContract, "单价代码"}};
    for (const auto &c : cases) {
        makeStyle(c.show)->loadGridStyle(true);
        EXPECT_EQ(model->settings()->at(0)->getDisplayName(), QString::fromUtf8(c.code)) << c.show;
    }
    VYNDataSourceModelSettings *settings = model->settings();
    EXPECT_EQ(settings->at(1)->getDisplayName(), QStringLiteral("底价"));
    EXPECT_EQ(settings->at(2)->getDisplayName(), QStringLiteral("备注"));
    EXPECT_TRUE(settings->at(3)->getDisplayName().isEmpty());
    EXPECT_TRUE(settings->at(4)->getDisplayName().isEmpty());
}

TEST_F(BillItemStyle, ContractProjectCallsTheRateABudgetRate)
{
    ASSERT_TRUE(vyntest::runScript(database.path(), "UPDATE ProjectInfo SET ProjectType = 5;"));
    project = std::make_unique<VYNProject>(database.path(), true);
    VYNAppControllerTestAccess::setCurrProject(project.get());
    db = project->DatabaseModel();
    ASSERT_TRUE(project->isContractProject());
    ASSERT_TRUE(write(styleFile, gss(3, {shown("Rate")})));
    makeStyle()->loadGridStyle(true);
    EXPECT_EQ(model->settings()->at(0)->getDisplayName(), QStringLiteral("Budget Rate"));
}

TEST_F(BillItemStyle, UserColumnOrderSortsStablyOnlyWhenSwitchedOn)
{
    ASSERT_TRUE(write(styleFile, gss(3, {shown("A"), shown("X"), shown("B"), shown("Y")})));
    add(QStringLiteral("BillItemColumnOrderUser"), {{"BillElementID", pageID}, {"ColumnName", "B"}});
    add(QStringLiteral("BillItemColumnOrderUser"), {{"BillElementID", pageID}, {"ColumnName", "A"}});

    makeStyle()->loadGridStyle(true);
    EXPECT_EQ(styleNames(style.get()), (QStringList{"A", "X", "B", "Y"}));

    qApp->setProperty("CoulumnSortSwitch", true);
    makeStyle()->loadGridStyle(true);
    EXPECT_EQ(styleNames(style.get()), (QStringList{"X", "Y", "B", "A"}));

    auto *closed = makeStyle();
    closed->setColumnOrderOpen(false);
    closed->loadGridStyle(true);
    EXPECT_EQ(styleNames(style.get()), (QStringList{"A", "X", "B", "Y"}));
}

TEST_F(BillItemStyle, ScatteredGroupsOfExpandColumnsMoveToTheEnd)
{
    ASSERT_TRUE(write(styleFile, gss(3, {shown("SN")})));
    QList<int> ids;
    for (int i = 0; i < 6; ++i)
        ids << addExpand(pageID, 0, QStringLiteral("E%1").arg(i))->id();
    const auto name = [&](int i) { return QStringLiteral("BEExpandColumnDetail_%1_Value").arg(ids.at(i)); };
    addGroup(QStringLiteral("Scattered"), {name(5), name(2)});
    addGroup(QStringLiteral("Together"), {name(3), name(4)});

    makeStyle()->loadGridStyle(true);
    EXPECT_EQ(styleNames(style.get()), (QStringList{"SN", name(0), name(1), name(3), name(4), name(5), name(2)}));
}

TEST_F(BillItemStyle, OpenColumnOrderHasStricterDragRules)
{
    const int amount = addExpand(pageID, 1, QStringLiteral("Amount column"))->id();
    const int quantity = addExpand(pageID, 0, QStringLiteral("Quantity column"))->id();
    ASSERT_TRUE(write(styleFile, gss(3, {shown("ItemType"), shown("SN"), shown("Description"), shown("Qty"),
                                         shown("PrintToReport"), shown("Unit")})));
    Frame frame;
    auto *s = makeStyle();
    s->setQueryMoveSection(&frame);
    s->loadGridStyle(true);
    view->setCustomFixColumnCount(3);
    const int amountAt = settingsNames().indexOf(QStringLiteral("BEExpandColumnDetail_%1_Value").arg(amount));
    const int quantityAt = settingsNames().indexOf(QStringLiteral("BEExpandColumnDetail_%1_Value").arg(quantity));
    ASSERT_GE(amountAt, 0);
    ASSERT_GE(quantityAt, 0);

    const auto ask = [&](int from, int to) {
        bool canMove = true;
        emit header->canSectionMove(from, to, canMove);
        return canMove;
    };

    // Without the switch the base rules hold: position 3 receives nothing.
    EXPECT_FALSE(ask(5, 3));
    EXPECT_TRUE(ask(1, 5));

    qApp->setProperty("CoulumnSortSwitch", true);
    EXPECT_TRUE(ask(5, 3));
    EXPECT_FALSE(ask(1, 5));                  // "SN" stays
    EXPECT_FALSE(ask(5, 4));                  // nothing lands on "PrintToReport"
    EXPECT_FALSE(ask(amountAt, 2));           // an amount column is never frozen
    EXPECT_TRUE(ask(quantityAt, 2));          // a quantity column may be
    EXPECT_TRUE(ask(amountAt, 5));
    frame.checkedOut = false;
    EXPECT_FALSE(ask(5, 3));                  // the frame refuses every drag
}

TEST_F(BillItemStyle, UpdateExpandColIdRewritesTheFile)
{
    ASSERT_TRUE(write(styleFile, gss(3, {shown("SN"), expandColumn(57)})));
    qApp->setProperty("stopMergeGridStyle", true);
    makeStyle()->loadGridStyle(false);
    static_cast<VYNBillItemTableViewStyle *>(style.get())->updateExpandColId({{57, 91}});
    makeStyle()->loadGridStyle(false);
    EXPECT_EQ(styleNames(style.get()), (QStringList{"SN", "Detail_91_Value"}));
}
