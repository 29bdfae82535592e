#include "tableviewstylefixture.h"

#include "VYNGroupStyle.h"

#include <QFile>
#include <QTest>

using namespace gsstest;
using namespace stylefixture;

namespace {

QString grouped(const char *field, int group, bool header = false, bool visible = true)
{
    return column(QString::fromLatin1(field), {{"Visible", visible ? "true" : "false"},
                                                {"Width", "60"},
                                                {"GroupID", QString::number(group)},
                                                {"GroupHeader", header ? "true" : "false"}});
}

QString plain(const char *field, bool visible = true, int width = 50)
{
    return column(QString::fromLatin1(field),
                  {{"Visible", visible ? "true" : "false"}, {"Width", QString::number(width)}, {"GroupID", "0"}});
}

// ItemType, SN, Description, Qty, the folded group Rate / AdjRatio / AdjRate,
// a hidden Remark, VirtualColumnSC, and an expand column whose row is gone.
QByteArray billLayout()
{
    return gss(3,
               {plain("ItemType", true, 30), plain("SN", true, 40), plain("Description"), plain("Qty"),
                grouped("Rate", 5, true), grouped("AdjRatio", 5), grouped("AdjRate", 5), plain("Remark", false),
                plain("VirtualColumnSC"), expandColumn(999)},
               {group(5, 1)});
}

} // namespace

class CrossStyle : public CrossGrid
{
protected:
    // Opens the page's grid with expand rows: a quantity column behind "SN", a
    // grouped rate column, a kind 6 row and a kind 8 column.
    void openBillGrid()
    {
        ASSERT_TRUE(write(styleFile, billLayout()));
        qty = addExpand(pageID, 0, QStringLiteral("Extra Qty"), QStringLiteral("SN"))->id();
        rate = addExpand(pageID, 2, QStringLiteral("Bonus"))->id();
        addExpand(pageID, 6, QStringLiteral("Private"));
        big = addExpand(pageID, 8, QStringLiteral("Big"))->id();
        contractGroup = addGroup(QStringLiteral("Contract"), {rateName()});
        makeStyle()->loadGridStyle(true);
    }

    QString qtyName() const { return QStringLiteral("BEExpandColumnDetail_%1_Value").arg(qty); }
    QString rateName() const { return QStringLiteral("BERateExpandColumnDetail_%1_Rate").arg(rate); }
    QString bigName() const { return QStringLiteral("BEExpandColumnDetail_%1_Value").arg(big); }

    int qty = 0;
    int rate = 0;
    int big = 0;
    int contractGroup = 0;
};

TEST_F(CrossStyle, OpenedGridMergesExpandColumnsFoldsGroupsAndHidesColumns)
{
    openBillGrid();

    // The gone row's column leaves; the kind 6 row gets none; a front column places
    // its expand column, the others go behind the last column of their group.
    const QStringList expected = {"ItemType", "SN", qtyName(), "Description", "Qty", "Rate", "AdjRatio", "AdjRate",
                                  "Remark", "VirtualColumnSC", bigName(), rateName()};
    EXPECT_EQ(styleNames(style.get()), expected);
    EXPECT_EQ(settingsNames(), expected);

    // Folded members, the hidden column and, outside the contractor mode, the subcontract column.
    EXPECT_EQ(hiddenNames(), (QStringList{"AdjRatio", "AdjRate", "Remark", "VirtualColumnSC"}));
    EXPECT_EQ(view->columnWidth(1), 40);
    EXPECT_EQ(view->columnWidth(settingsNames().indexOf(rateName())), 110);
    EXPECT_EQ(view->columnWidth(settingsNames().indexOf(bigName())), 90);
    EXPECT_EQ(view->columnWidth(settingsNames().indexOf(qtyName())), 74);

    // Captions: translated normal columns, expand rows' descriptions, group over column.
    VYNDataSourceModelSettings *settings = model->settings();
    EXPECT_EQ(settings->at(1)->getDisplayName(), QStringLiteral("序号"));
    EXPECT_EQ(settings->at(2)->getDisplayName(), QStringLiteral("Extra Qty"));
    EXPECT_EQ(settings->at(11)->getDisplayName(), QStringLiteral("Contract|Bonus"));
    EXPECT_EQ(settings->at(11)->getGroupID(), contractGroup);
    EXPECT_TRUE(settings->at(11)->isExpandCol());

    // The read that placed new columns wrote the file.
    const QString written = QString::fromUtf8(read(styleFile));
    EXPECT_TRUE(written.contains(rateName().section('_', 0, 0)));
    EXPECT_FALSE(written.contains(QStringLiteral(">999<")));
}

TEST_F(CrossStyle, GroupIconClickFoldsAndUnfoldsTheGroupButNotWhileEditing)
{
    openBillGrid();
    const int rateSection = settingsNames().indexOf(QStringLiteral("Rate"));
    const auto clickIcon = [&] {
        const int x = header->sectionViewportPosition(rateSection) + header->sectionSize(rateSection) - 4;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
    };

    clickIcon();
    EXPECT_EQ(style->groupStyle(5)->groupStatus(), VYNGroupStyle::Expand);
    EXPECT_EQ(hiddenNames(), (QStringList{"Remark", "VirtualColumnSC"}));

    auto *bill = static_cast<VYNBillItemTableViewStyle *>(style.get());
    bill->onChangeState(true);
    clickIcon();
    EXPECT_EQ(style->groupStyle(5)->groupStatus(), VYNGroupStyle::Expand);

    bill->onChangeState(false);
    clickIcon();
    EXPECT_EQ(hiddenNames(), (QStringList{"AdjRatio", "AdjRate", "Remark", "VirtualColumnSC"}));

    // The status reaches the file on the next save.
    style->saveGridStyle(true);
    makeStyle()->loadGridStyle(false);
    EXPECT_EQ(style->groupStyle(5)->groupStatus(), VYNGroupStyle::Shrink);
}

TEST_F(CrossStyle, HeaderDragsAreAllowedInsideGroupsAndRefusedAcrossThem)
{
    openBillGrid();
    // 0 ItemType, 1 SN, 2 qty, 3 Description, 4 Qty, 5 Rate (header), 6 AdjRatio,
    // 7 AdjRate, 8 Remark, 9 VirtualColumnSC, 10 big, 11 rate (grouped expand).
    const struct
    {
        int from;
        int to;
        bool allowed;
    } cases[] = {
        {0, 4, false},  {4, 0, false}, {4, 3, false},  // fixed positions
        {4, 6, true},                                   // ungrouped anywhere
        {6, 7, true},                                   // member among its group
        {6, 4, false},  {6, 5, false}, {6, 11, false},  // member out of its group or onto its header
        {5, 8, true},                                   // header outside its group
        {11, 4, true},                                  // grouped expand column onto ungrouped
    };
    for (const auto &c : cases) {
        bool canMove = !c.allowed;
        emit header->canSectionMove(c.from, c.to, canMove);
        EXPECT_EQ(canMove, c.allowed) << c.from << " -> " << c.to;
    }
}

TEST_F(CrossStyle, HeaderDragsMoveWholeGroupsAndAreWrittenBack)
{
    openBillGrid();

    // A member dropped on another member: the group's member order follows.
    header->moveSection(6, 7);
    EXPECT_EQ(settingsNames().mid(5, 3), (QStringList{"Rate", "AdjRate", "AdjRatio"}));
    EXPECT_EQ(style->groupStyle(5)->at(0)->fieldName(), QStringLiteral("AdjRate"));

    // The header dragged rightward onto an ungrouped column takes its members along.
    header->moveSection(5, 8);
    EXPECT_EQ(settingsNames().mid(4, 5), (QStringList{"Qty", "Remark", "Rate", "AdjRate", "AdjRatio"}));

    // An ungrouped column dragged rightward onto the header lands behind the whole group.
    header->moveSection(4, 6);
    EXPECT_EQ(settingsNames().mid(3, 6),
              (QStringList{"Description", "Remark", "Rate", "AdjRate", "AdjRatio", "Qty"}));
    // Dragged leftward onto the second member, it lands before the header.
    header->moveSection(9, 7);
    EXPECT_EQ(settingsNames().mid(3, 7),
              (QStringList{"Description", "Remark", "VirtualColumnSC", "Rate", "AdjRate", "AdjRatio", "Qty"}));

    const QStringList order = settingsNames();
    style->saveGridStyle(true);
    makeStyle()->loadGridStyle(false);
    EXPECT_EQ(styleNames(style.get()), order);
    EXPECT_EQ(style->groupStyle(5)->at(0)->fieldName(), QStringLiteral("AdjRate"));
}

TEST_F(CrossStyle, ColumnDroppedOnAFoldedGroupHeaderLandsBehindItsHiddenMembers)
{
    openBillGrid();
    // Description (3) dragged rightward onto the folded group's header (5).
    header->moveSection(3, 5);
    EXPECT_EQ(settingsNames().mid(3, 5), (QStringList{"Qty", "Rate", "AdjRatio", "AdjRate", "Description"}));
    EXPECT_EQ(hiddenNames(), (QStringList{"AdjRatio", "AdjRate", "Remark", "VirtualColumnSC"}));
}

TEST_F(CrossStyle, MovesRecordTheFrontColumnsOfExpandColumns)
{
    openBillGrid();
    // VirtualColumnSC leaves the place in front of "big" and goes in front of "qty".
    header->moveSection(9, 2);
    EXPECT_EQ(settingsNames().mid(1, 3), (QStringList{"SN", "VirtualColumnSC", qtyName()}));
    EXPECT_EQ(locations.getExpandColLocation(big), QStringLiteral("Remark"));
    EXPECT_EQ(locations.getExpandColLocation(qty), QStringLiteral("VirtualColumnSC"));
}

TEST_F(CrossStyle, PulledLayoutKeepsOwnVisibilityAndTakesWidths)
{
    openBillGrid();
    view->setColumnHidden(3, true);
    view->setColumnWidth(4, 123);
    style->saveGridStyle(true);
    EXPECT_TRUE(style->columnStyle(QStringLiteral("Description"))->visible());
    EXPECT_EQ(style->columnStyle(QStringLiteral("Qty"))->width(), 123);
}

TEST_F(CrossStyle, ExpandColumnWithANormalFrontColumnFollowsTheFullLayout)
{
    // The grid shows Rate but neither AdjRatio nor AdjRate; the full layout has all three.
    ASSERT_TRUE(write(styleFile, gss(3, {plain("ItemType"), plain("SN"), plain("Description"), plain("Qty"),
                                         plain("Amount"), plain("Remark"), plain("Rate")})));
    addExpand(pageID, 0, QStringLiteral("After AdjRate"), QStringLiteral("AdjRate"));
    makeGrid();
    auto *s = makeStyle();
    const QString relative = s->getGridStyleFileName(pageID);
    ASSERT_TRUE(write(relative, gss(3, {plain("SN"), plain("Rate"), plain("AdjRatio"), plain("AdjRate"),
                                        plain("Qty")})));
    s->loadGridStyle(true);
    EXPECT_EQ(styleNames(s).at(6).left(20), QStringLiteral("BEExpandColumnDetail"));
    EXPECT_EQ(styleNames(s).at(7), QStringLiteral("Rate"));
}

TEST_F(CrossStyle, RootGridListsNoExpandColumnsAndStopMergeKeepsTheFile)
{
    ASSERT_TRUE(write(styleFile, gss(3, {plain("SN"), expandColumn(999)})));
    addExpand(1, 0, QStringLiteral("Root column"));
    makeStyle(VYNBillItemTableViewStyle::BillItemView, 1)->loadGridStyle(true);
    // Neither added nor kept: the root's grid has no expand columns outside the contractor mode.
    EXPECT_EQ(styleNames(style.get()), QStringList{"SN"});

    ASSERT_TRUE(write(styleFile, gss(3, {plain("SN"), expandColumn(999)})));
    addExpand(pageID, 0, QStringLiteral("Page column"));
    qApp->setProperty("stopMergeGridStyle", true);
    makeStyle()->loadGridStyle(true);
    EXPECT_EQ(style->columnStyleCount(), 2);
    EXPECT_EQ(read(styleFile), gss(3, {plain("SN"), expandColumn(999)}));
}

class StyleFileName : public CrossStyle, public ::testing::WithParamInterface<VYNUser::VYNUserVersion>
{
};

TEST_P(StyleFileName, NameFollowsTheWorkModeAndOldFilesMoveIntoTheProjectFolder)
{
    logIn(GetParam());
    makeGrid();
    auto *s = makeStyle();
    const QString base = GetParam() == VYNUser::ConstructorVersion ? QStringLiteral("BillItemViewStyle")
                                                                   : QStringLiteral("BillItemViewConsultantStyle");
    const QString userFolder = VYNAppInfo::getInstance()->appInfoData(aitUserGssPath);
    const QString oldFile = QStringLiteral("%1%2%3_%4.gss").arg(userFolder, base, guid).arg(pageID);
    const QByteArray own = gss(3, {plain("Own")});
    ASSERT_TRUE(write(oldFile, own));

    const QString name = s->getGridStyleFileName(pageID);
    EXPECT_TRUE(name.endsWith(QStringLiteral("/%1%2_%3.gss").arg(base, guid).arg(pageID))) << name.toStdString();
    EXPECT_TRUE(name.contains(guid + QLatin1Char('/')));
    EXPECT_FALSE(QFile::exists(oldFile));
    EXPECT_EQ(read(name), own);

    // Without any file the program's default is copied.
    const QString defaultFile = VYNAppInfo::getInstance()->appInfoData(aitGssPath) + base + QStringLiteral(".gss");
    const bool hadDefault = QFile::exists(defaultFile);
    if (hadDefault) {
        ASSERT_TRUE(QFile::remove(name));
        const QString again = s->getGridStyleFileName(pageID);
        EXPECT_EQ(read(again), read(defaultFile));
    }
}

INSTANTIATE_TEST_SUITE_P(WorkModes, StyleFileName,
                         ::testing::Values(VYNUser::GeneralVersion, VYNUser::ConstructorVersion,
                                           VYNUser::ConsultantVersion));

TEST_F(CrossStyle, ContractorModeShowsSubcontractColumnAndRootExpandColumnsInEveryBill)
{
    logIn(VYNUser::ConstructorVersion);
    ASSERT_TRUE(write(styleFile, gss(3, {plain("SN"), plain("VirtualColumnSC")})));
    const int rootColumn = addExpand(1, 0, QStringLiteral("Project wide"))->id();
    const int pageColumn = addExpand(pageID, 0, QStringLiteral("Own"))->id();
    makeStyle()->loadGridStyle(true);
    EXPECT_EQ(styleNames(style.get()),
              (QStringList{"SN", "VirtualColumnSC", QStringLiteral("BEExpandColumnDetail_%1_Value").arg(rootColumn),
                           QStringLiteral("BEExpandColumnDetail_%1_Value").arg(pageColumn)}));
    EXPECT_TRUE(hiddenNames().isEmpty());
}
