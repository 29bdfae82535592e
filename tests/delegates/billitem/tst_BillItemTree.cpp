#include "billitemtesthelpers.h"

#include "VYNContractBillItemDelegate.h"

#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNListCustomItem.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using billitemtest::BillItemFixture;
using delegatetest::ProjectFixture;

namespace {

class BillItemTree : public BillItemFixture
{
};

// Every change recorded for undo.
class UndoableBillItemTree : public BillItemFixture
{
protected:
    void SetUp() override
    {
        withCommandLog = true;
        BillItemFixture::SetUp();
    }

    void undoLastStep()
    {
        IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
        center->setUndoRedoState(Undo);
        center->undo(1, false);
        center->resetUndoRedoState();
    }
};

} // namespace

TEST(BillItemDelegateSetUp, ReadsTheLayoutVersionOnce)
{
    struct Case {
        const char *version;
        bool newLayout;
    };
    const Case cases[] = {{"2.0.0.130", true}, {"2.0.0.39", true}, {"2.0.0.38", false}, {"2.0.0.x", false}, {"2.0", false}};
    for (const Case &c : cases) {
        vyntest::VYNTestProject project;
        ASSERT_TRUE(project.isValid());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
            db.setDatabaseName(project.path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            query.prepare(QStringLiteral("UPDATE DatabaseInfo SET DBVersion = ?"));
            query.addBindValue(QString::fromLatin1(c.version));
            ASSERT_TRUE(query.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("version"));
        std::unique_ptr<IVYNSQLiteModel> model(CreateDBModel(project.path(), false, QString(), QString()));
        std::unique_ptr<IVYNProjectDelegates> registry(CreateProjectDelegates(model.get(), QString(), false, true));
        auto *delegate = dynamic_cast<VYNBillItemDelegate *>(registry->billItemDelegate());
        ASSERT_NE(delegate, nullptr) << c.version;
        EXPECT_EQ(delegate->isNewDatabaseLayout(), c.newLayout) << c.version;
        EXPECT_EQ(registry->billItemDelegate(), delegate);
    }
}

TEST_F(ProjectFixture, ContractProjectsNeedTheContractDelegate)
{
    table("ProjectInfo")->findByID(1)->setAsInteger(QStringLiteral("ProjectType"), 5);
    std::unique_ptr<IVYNProjectDelegates> contract(CreateProjectDelegates(m_model.get(), QString(), false, true));
    EXPECT_NE(dynamic_cast<VYNContractBillItemDelegate *>(contract->billItemDelegate()), nullptr);
}

TEST_F(BillItemTree, NewItemsTakeTheirDefaultsAndTheirParentsMarks)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr underBill = newItem(4, heading);
    ASSERT_TRUE(underBill);
    EXPECT_EQ(underBill->asInteger(QStringLiteral("ItemType"), true), 1);
    EXPECT_EQ(underBill->asInteger(QStringLiteral("ItemPID"), true), heading->id());
    EXPECT_EQ(underBill->asInteger(QStringLiteral("BillElementID"), true), page->id());
    EXPECT_EQ(underBill->asString(QStringLiteral("AdjRatioExpr")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(underBill->asDouble(QStringLiteral("MarkupRatio")), 1.0);
    EXPECT_EQ(underBill->asInteger(QStringLiteral("RateType"), false), 0);
    EXPECT_TRUE(underBill->asString(QStringLiteral("Code")).isEmpty());
    // Headings carry no ratios.
    EXPECT_TRUE(heading->isNull(QStringLiteral("AdjRatioExpr")));

    pageRow->setAsInteger(QStringLiteral("Flag"), 3);
    pageRow->setAsBool(QStringLiteral("PrintToReport"), false);
    const IVYNRecordPtr flagged = newItem(1, pageRow);
    EXPECT_EQ(flagged->asInteger(QStringLiteral("Flag"), true), 31);
    EXPECT_FALSE(flagged->isNull(QStringLiteral("PrintToReport")));
    EXPECT_FALSE(flagged->asBool(QStringLiteral("PrintToReport")));

    // An inserted row keeps the caller's values; a Rate entry goes to the pricing, never into Rate.
    VYNListCustomItem values;
    values.setAsInteger(QStringLiteral("ItemType"), 1);
    values.setAsInteger(QStringLiteral("BillElementID"), page->id());
    values.setAsString(QStringLiteral("Description"), QStringLiteral("Imported"));
    values.setAsString(QStringLiteral("Rate"), QStringLiteral("12.5"));
    const IVYNRecordPtr inserted = items->insertBillItem(values, heading->id(), 0);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted->recno(), 0);
    EXPECT_EQ(inserted->asString(QStringLiteral("Description")), QStringLiteral("Imported"));
    EXPECT_TRUE(inserted->isNull(QStringLiteral("Rate")));
    EXPECT_FALSE(values.contains(QStringLiteral("Rate")));
    EXPECT_EQ(values.asString(QStringLiteral("VirtualColumnAllInRate")), QStringLiteral("12.5"));

    const IVYNRecordPtr summary = items->createSummaryItem(page->id(), 7, 107, -1);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->asInteger(QStringLiteral("ItemPID"), true), 7);
    EXPECT_EQ(items->findSummaryItemById(summary->id()), summary);
}

TEST_F(BillItemTree, ProjectsOfKindFiveCodeTheirBillItems)
{
    m_delegates.reset();
    table("ProjectInfo")->findByID(1)->setAsInteger(QStringLiteral("ProjectKind"), 5);
    m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, true));
    items = m_delegates->billItemDelegate();
    const IVYNRecordPtr row = newItem(1, pageRow);
    EXPECT_EQ(row->asString(QStringLiteral("Code")), QStringLiteral("BQ%1").arg(row->id()));
    EXPECT_TRUE(newItem(0, pageRow)->asString(QStringLiteral("Code")).isEmpty());
}

TEST_F(BillItemTree, ItemTypesFollowTheStoredTypeOfTheParent)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr outer = newItem(1, heading);
    const IVYNRecordPtr inner = newItem(1, outer);
    const IVYNRecordPtr storedFour = addRow("BillItem", {{"ItemType", 4}, {"ItemPID", outer->id()}, {"BillElementID", page->id()}});
    const IVYNRecordPtr belowFour = newItem(1, storedFour);
    struct Case {
        IVYNRecordPtr row;
        int type;
        int inTree;
        int stored;
    };
    const Case cases[] = {{heading, 0, 0, 0}, {outer, 1, 1, 1}, {inner, 4, 4, 1}, {storedFour, 4, 4, 4}, {belowFour, 1, 4, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(items->itemType(c.row, false), c.type) << c.row->id();
        EXPECT_EQ(items->itemTypeInTree(c.row, false), c.inTree) << c.row->id();
        EXPECT_EQ(items->itemType(c.row, true), c.stored) << c.row->id();
    }
    EXPECT_EQ(items->itemType(IVYNRecordPtr(), false), -1);
    EXPECT_EQ(items->itemTypeById(99999), -1);
    EXPECT_EQ(items->itemTypeById(inner->id()), 4);
    EXPECT_TRUE(items->isBillItem(storedFour));
    EXPECT_FALSE(items->hasHeadingChild(storedFour));
    EXPECT_FALSE(items->canEditField(cell(addRow("BillItem", {{"ItemType", 11}}), "Description")));

    // Tree order: parents before children by their places, bill items under bill items left out.
    const IVYNRecordPtr second = newItem(0, pageRow, 0);
    const IVYNRecordList sorted = items->sortInTreeOrder({inner, outer, second, heading});
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted.at(0), second);
    EXPECT_EQ(sorted.at(1), heading);
    EXPECT_EQ(sorted.at(2), outer);
    EXPECT_TRUE(items->sortInTreeOrder({}).isEmpty());
}

TEST_F(BillItemTree, TreeQueriesWalkParentsAndChildren)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr subHeading = newItem(0, heading);
    const IVYNRecordPtr note = newItem(3, subHeading);
    const IVYNRecordPtr billItem = newItem(1, note);
    const IVYNRecordPtr subItem = newItem(2, billItem);

    EXPECT_EQ(items->headingLevel(subHeading), 1);
    EXPECT_EQ(items->headingLevel(billItem), -1);
    EXPECT_EQ(items->headingAncestors(subItem->id()), IVYNRecordList({heading, subHeading}));
    EXPECT_EQ(items->topItemBelowElementRow(subItem), heading);
    EXPECT_EQ(items->outermostBillItem(subItem), billItem);
    EXPECT_FALSE(items->outermostBillItem(heading));
    EXPECT_EQ(items->allDescendants(heading), IVYNRecordList({subHeading, note, billItem, subItem}));
    IVYNRecordList collected;
    items->collectItemsUnder(billRow, collected);
    EXPECT_EQ(collected, IVYNRecordList({heading, subHeading, note, billItem, subItem}));
    EXPECT_TRUE(items->hasBillItemBelow(heading, false));
    EXPECT_FALSE(items->hasBillItemBelow(subHeading, true)) << "bill items under notes are skipped";
    EXPECT_TRUE(items->isUnderBillItem(subItem, false));
    EXPECT_EQ(items->childItemKind(billItem), 2);
    EXPECT_EQ(items->childItemKind(note), 1);
    EXPECT_FALSE(items->isUnderNormalRateBillItem(billItem));
    EXPECT_TRUE(items->isUnderNormalRateBillItem(subItem));
    EXPECT_TRUE(items->hasChildItems(note->id()));
    EXPECT_FALSE(items->hasChildItems(subItem->id()));
    EXPECT_EQ(items->itemCodeText(billItem), QStringLiteral("BQ%1").arg(billItem->id()));
    EXPECT_TRUE(items->itemCodeText(heading).isEmpty());

    // A loop in the parent links ends the walks instead of hanging them.
    heading->setAsInteger(QStringLiteral("ItemPID"), subItem->id());
    EXPECT_EQ(items->ancestors(subItem).size(), 4);
    EXPECT_EQ(items->allDescendants(heading).size(), 4);
    EXPECT_EQ(items->outermostBillItem(subItem), billItem);
    EXPECT_EQ(items->itemTypeInTree(subItem, false), 2);
}

TEST_F(BillItemTree, MovesAccountForThePlaceTheRowFrees)
{
    const IVYNRecordPtr a = newItem(0, pageRow);
    const IVYNRecordPtr b = newItem(0, pageRow);
    const IVYNRecordPtr c = newItem(0, pageRow);
    IVYNTable *rows = table("BillItem");
    ASSERT_TRUE(items->moveItem(a, b, true));
    EXPECT_EQ(rows->getRecord(b->recno() + 1)->id(), a->id());
    ASSERT_TRUE(items->moveItem(c, b, false));
    EXPECT_EQ(rows->getRecord(b->recno() - 1)->id(), c->id());
    // Structure rows move their bill element, which needs the bill element delegate.
    EXPECT_FALSE(items->moveItem(pageRow, elementRow, true));
}

TEST_F(BillItemTree, DeletingItemsRemovesTheirChildrenAndRestoresTheCallersBypass)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr billItem = newItem(1, heading);
    newItem(2, billItem);
    items->setNotUsed(billItem, true);
    items->beginIgnoreNotUsed();
    const int before = table("BillItem")->recordsCount();
    items->deleteBillItems({billItem});
    EXPECT_EQ(table("BillItem")->recordsCount(), before - 2);
    EXPECT_TRUE(delegate->isIgnoringNotUsed()) << "the caller's bypass is kept";
    EXPECT_FALSE(qApp->property("DeleteBillItemRecord").toBool());
    items->endIgnoreNotUsed();
    items->deleteBillItems({heading});
    EXPECT_FALSE(delegate->isIgnoringNotUsed());

    newItem(3, pageRow);
    items->clearElementItems(page->id());
    EXPECT_EQ(table("BillItem")->recordsCount(), 3) << "only the structure rows stay";
    EXPECT_TRUE(items->deleteBillItemById(pageRow->id()));
    EXPECT_FALSE(items->findBillItemById(pageRow->id()));
    EXPECT_EQ(items->billItemById(billRow->id()), items->findBillItemById(billRow->id()));
}

TEST_F(BillItemTree, MasterGroupsOfSummaryRows)
{
    const IVYNRecordPtr master = items->createSummaryItem(page->id(), -1, 105, -1);
    EXPECT_EQ(items->masterGroup(master), IVYNRecordList({master}));
    const IVYNRecordPtr member = addRow("BillItemSummary", {{"ItemType", 107}, {"MasterItemID", master->id()}});
    EXPECT_EQ(items->masterItem(member), master);
    EXPECT_EQ(items->masterGroup(member), IVYNRecordList({master, member}));
    EXPECT_FALSE(items->dissolveMasterGroup(member));
    EXPECT_FALSE(items->findSummaryItemById(member->id()));
    EXPECT_TRUE(items->findSummaryItemById(master->id()));
    const IVYNRecordPtr orphan = addRow("BillItemSummary", {{"ItemType", 107}, {"MasterItemID", 4242}});
    EXPECT_TRUE(items->masterGroup(orphan).isEmpty());
    EXPECT_TRUE(items->removeSummaryItem(orphan));
}

TEST_F(BillItemTree, NotUsedItemsAcceptOnlySerialNumbersRemarksAndCodes)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    items->setNotUsed(IVYNRecordPtr(), true);
    EXPECT_FALSE(items->isNotUsedById(99999));
    items->setNotUsed(row, true);
    EXPECT_TRUE(items->isNotUsedById(row->id()));
    EXPECT_TRUE(items->canEditField(cell(row, "remark")));
    EXPECT_TRUE(items->canEditField(cell(row, "Code")));
    EXPECT_FALSE(items->canEditField(cell(row, "Description")));
    EXPECT_FALSE(items->canEditField(cell(row, "Qty")));
    items->beginIgnoreNotUsed();
    items->beginIgnoreNotUsed();
    EXPECT_TRUE(items->canEditField(cell(row, "Description")));
    items->endIgnoreNotUsed();
    EXPECT_FALSE(items->canEditField(cell(row, "Description")));
}

TEST_F(BillItemTree, ProvisionalItemsArePricedFromTheNearestEarlierFixedAmountSibling)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr first = newItem(1, heading);
    const IVYNRecordPtr second = newItem(1, heading);
    const IVYNRecordPtr provisional = newItem(1, heading);
    const IVYNRecordPtr later = newItem(1, heading);
    for (const IVYNRecordPtr &row : {first, second, later})
        row->setAsInteger(QStringLiteral("RateType"), 4);
    EXPECT_EQ(items->precedingFixedAmountItem(provisional), second);
    items->setNotUsed(second, true);
    EXPECT_EQ(items->precedingFixedAmountItem(provisional), first);
    EXPECT_FALSE(items->precedingFixedAmountItem(first));
}

TEST_F(UndoableBillItemTree, ChildKindFollowsInsertsRemovalsMovesTypeChangesAndUndo)
{
    IVYNSQLiteModelCommandCenter *center = m_model->commandCenter();
    const IVYNRecordPtr item = newItem(1, pageRow);
    const IVYNRecordPtr note = newItem(3, pageRow);
    EXPECT_EQ(items->childItemKind(item), 0);
    EXPECT_FALSE(items->hasBillItemBelow(note, false));

    const IVYNRecordPtr rateRow = newItem(2, item);
    const IVYNRecordPtr moved = newItem(1, note);
    center->logCommand(QStringLiteral("inserted"));
    EXPECT_EQ(items->childItemKind(item), 2);
    EXPECT_TRUE(items->hasBillItemBelow(note, false));

    moved->setAsInteger(QStringLiteral("ItemPID"), item->id());
    center->logCommand(QStringLiteral("moved"));
    EXPECT_EQ(items->childItemKind(item), 1);
    EXPECT_FALSE(items->hasBillItemBelow(note, false));

    undoLastStep();
    EXPECT_EQ(items->childItemKind(item), 2);
    EXPECT_TRUE(items->hasBillItemBelow(note, false));

    rateRow->setAsInteger(QStringLiteral("ItemType"), 3);
    EXPECT_EQ(items->childItemKind(item), 0);
    rateRow->setAsInteger(QStringLiteral("ItemType"), 2);
    EXPECT_EQ(items->childItemKind(item), 2);

    table("BillItem")->removeRecord(moved);
    center->logCommand(QStringLiteral("removed"));
    EXPECT_FALSE(items->hasBillItemBelow(note, false));
    undoLastStep();
    EXPECT_TRUE(items->hasBillItemBelow(note, false));
    table("BillItem")->removeRecord(rateRow);
    EXPECT_EQ(items->childItemKind(item), 0);
}
