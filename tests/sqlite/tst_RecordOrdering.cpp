#include "sqlitetesthelpers.h"

#include "vynrecordlist.h"

using namespace vyntest;

namespace {

QStringList names(const QList<IVYNRecordPtr> &records, const QString &field = QStringLiteral("Name"))
{
    QStringList result;
    for (const auto &record : records)
        result.append(record->asString(field));
    return result;
}

} // namespace

TEST(RecordOrdering, TreeOrderIsDepthFirstAndItsExactReverse)
{
    TestDatabase db;
    auto model = db.open();
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    // Positions: R 0, A 1, C 2, B 3; A and B are children of R, C a child of A.
    IVYNRecordPtr r = addRecord(bill, {{"Name", "R"}});
    IVYNRecordPtr a = addRecord(bill, {{"Name", "A"}, {"PID", r->id()}});
    IVYNRecordPtr c = addRecord(bill, {{"Name", "C"}, {"PID", a->id()}});
    IVYNRecordPtr b = addRecord(bill, {{"Name", "B"}, {"PID", r->id()}});

    QList<IVYNRecordPtr> list{b, c, r, a};
    sortRecordListPID_MasterFirst(list);
    EXPECT_EQ(names(list), QStringList({"R", "A", "C", "B"}));
    sortRecordListPID_MasterLast(list);
    EXPECT_EQ(names(list), QStringList({"B", "C", "A", "R"}));
    sortRecordListRecno(list);
    EXPECT_EQ(names(list), QStringList({"R", "A", "C", "B"}));
    reverseRecordList(list);
    EXPECT_EQ(names(list), QStringList({"B", "C", "A", "R"}));

    // A parent that no longer exists makes a root; a cycle of parents ends the walk.
    IVYNRecordPtr orphan = addRecord(bill, {{"Name", "O"}});
    QSqlQuery query(sqlite(model)->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA foreign_keys=OFF")));
    orphan->setAsInteger(QStringLiteral("PID"), 999);
    a->setAsInteger(QStringLiteral("PID"), c->id());
    list = {orphan, a, c, r, b};
    sortRecordListPID_MasterFirst(list);
    EXPECT_EQ(list.size(), 5);
    EXPECT_EQ(list.first()->asString(QStringLiteral("Name")), QStringLiteral("R"));
}

TEST(RecordOrdering, SortsWithoutTreeOrPositionsGoByIdAndSurviveLargeLists)
{
    TestDatabase db;
    auto model = db.open();
    IVYNTable *note = model->findTable(QStringLiteral("Note"));
    QList<IVYNRecordPtr> list;
    for (int i = 0; i < 3; ++i)
        list.prepend(addRecord(note, {{"Text", QString::number(i)}}));
    sortRecordListRecno(list);
    EXPECT_EQ(names(list, QStringLiteral("Text")), QStringList({"0", "1", "2"}));
    sortRecordListPID_MasterLast(list);
    EXPECT_EQ(names(list, QStringLiteral("Text")), QStringList({"2", "1", "0"}));

    // Many records in a tree with repeated entries: a comparator that is no strict weak
    // order would run std::sort past its range here.
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    ASSERT_TRUE(sqlite(model)->beginTransaction());
    QList<IVYNRecordPtr> tree;
    IVYNRecordPtr root = addRecord(bill, {{"Name", "root"}});
    for (int i = 0; i < 200; ++i) {
        IVYNRecordPtr child = addRecord(bill, {{"Name", QString::number(i)}, {"PID", root->id()}});
        tree << child << child << addRecord(bill, {{"Name", "g"}, {"PID", child->id()}});
    }
    ASSERT_TRUE(sqlite(model)->commit());
    tree.append(root);
    sortRecordListPID_MasterFirst(tree);
    ASSERT_EQ(tree.size(), 601);
    EXPECT_EQ(tree.first(), root);
    for (int i = 1; i < tree.size(); ++i) {
        const IVYNRecordPtr parent = tree.at(i)->masterRecord(QStringLiteral("PID"));
        EXPECT_LT(tree.indexOf(parent), i);
    }
}
