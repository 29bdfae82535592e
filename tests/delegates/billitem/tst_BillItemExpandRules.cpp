#include "billitemrulestesthelpers.h"

#include "IVYNTable.h"
#include "VYNSqlCondition.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

using billitemtest::RulesFixture;

namespace {

using ExpandRules = RulesFixture;

// A database older than version 39: the delegate makes and computes the details of the project's
// special columns itself.
class SpecialColumnRules : public RulesFixture
{
protected:
    void prepareProject() override
    {
        // The version row has no key the record model could write by: it is set in the file.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("versionWriter"));
            db.setDatabaseName(m_project.path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral("UPDATE DatabaseInfo SET DBVersion = '2.0.0.38'")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("versionWriter"));
        special6 = addRow("BEExpandColumn", {{"BillElementID", 1}, {"ItemType", 6}, {"Formula", "[Qty]"}});
        special7 = addRow("BEExpandColumn", {{"BillElementID", 1}, {"ItemType", 7}});
    }

    IVYNRecordPtr special6;
    IVYNRecordPtr special7;
};

int rowsOf(IVYNTable *table, const char *field, int value)
{
    return table->createRecordList(QString::fromLatin1(field), value, false).size();
}

} // namespace

TEST_F(ExpandRules, DetailsLiveInTheTableOfTheirKind)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr rate = column(2);
    VYNExpandColDetailParams request;
    request.billItem = row;
    request.expandColumn = rate;
    request.value = QStringLiteral("12.5");
    request.text = QStringLiteral("=10+2.5");
    const IVYNRecordPtr rateDetail = items->ensureExpandDetail(request);
    ASSERT_TRUE(rateDetail);
    EXPECT_EQ(rateDetail->table()->getTableName(), QStringLiteral("BERateExpandColumnDetail"));
    EXPECT_DOUBLE_EQ(rateDetail->asDouble(QStringLiteral("Rate")), 12.5);
    EXPECT_EQ(rateDetail->asString(QStringLiteral("RateExpr")), QStringLiteral("=10+2.5"));
    EXPECT_EQ(items->expandColumnDetailOf(row, rate), rateDetail);
    request.detail = rateDetail;
    EXPECT_EQ(items->ensureExpandDetail(request), rateDetail) << "a given detail is taken as it is";

    request.detail.reset();
    request.expandColumn = column(3);
    request.value = QStringLiteral("Stone");
    const IVYNRecordPtr custom = items->ensureExpandDetail(request);
    EXPECT_EQ(custom->table()->getTableName(), QStringLiteral("BECustomExpandColumnDetail"));
    EXPECT_EQ(custom->asString(QStringLiteral("Description")), QStringLiteral("Stone"));

    // No row goes into a table that no column kind names.
    request.detail.reset();
    request.expandColumn.reset();
    EXPECT_FALSE(items->ensureExpandDetail(request));

    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr first = delegate->createExpandDetail(quantity, row->id());
    const IVYNRecordPtr second = delegate->createExpandDetail(quantity, row->id());
    EXPECT_NE(first, second);
    EXPECT_EQ(rowsOf(table("BEExpandColumnDetail"), "ExpandColumnID", quantity->id()), 2);
    // The newest detail is the one the item finds; removing the older one keeps it found.
    EXPECT_EQ(items->expandColumnDetailOf(row, quantity), second);
    table("BEExpandColumnDetail")->removeRecord(first);
    EXPECT_EQ(items->expandColumnDetailOf(row, quantity), second);

    // The template is of a newer database: no special details.
    EXPECT_FALSE(items->rootKind6ValueRow(row));
    EXPECT_FALSE(delegate->createExpandDetail(IVYNRecordPtr(), row->id()));
}

TEST_F(ExpandRules, ANewColumnTakesOverWhatTheItemHeld)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    EXPECT_TRUE(type(row, "Qty", "3*4"));
    const IVYNRecordPtr project = addRow("ExternalProject", {{"ItemType", 1}});
    const IVYNRecordPtr own = addRow("BillItemQtyDetail", {{"BillItemID", row->id()}, {"ProjectID", project->id()}, {"Qty", 1.0}});
    const IVYNRecordPtr ownJov = addRow("JOVBillItemQtyDetail", {{"BillItemID", row->id()}, {"ProjectID", project->id()}});
    const IVYNRecordPtr ownXls = addRow("BillItemQtyXlsDetail", {{"BillItemID", row->id()}, {"BEExpandDetailID", -1}});
    const int before = table("BEExpandColumnDetail")->recordsCount();
    items->moveValueIntoNewColumn(row, 9999, true);
    EXPECT_EQ(table("BEExpandColumnDetail")->recordsCount(), before);

    const IVYNRecordPtr quantity = column(0);
    items->moveValueIntoNewColumn(row, quantity->id(), true);
    const IVYNRecordPtr taken = items->expandColumnDetailOf(row, quantity);
    ASSERT_TRUE(taken);
    EXPECT_DOUBLE_EQ(taken->asDouble(QStringLiteral("Value")), 12.0);
    EXPECT_EQ(taken->asString(QStringLiteral("ValueExpr")), QStringLiteral("3*4"));
    EXPECT_EQ(own->asInteger(QStringLiteral("BEQtyExpandDetailID"), true), taken->id());
    EXPECT_EQ(ownJov->asInteger(QStringLiteral("BEQtyExpandDetailID"), true), taken->id());
    EXPECT_EQ(ownXls->asInteger(QStringLiteral("BEExpandDetailID"), true), taken->id());
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 12.0) << "the quantity now is the column total";

    // A second column finds the item's quantity computed from the first: nothing of it moves again.
    const IVYNRecordPtr second = column(0);
    items->moveValueIntoNewColumn(row, second->id(), true);
    EXPECT_FALSE(items->expandColumnDetailOf(row, second));
    EXPECT_EQ(own->asInteger(QStringLiteral("BEQtyExpandDetailID"), true), taken->id());

    // A lump sum moves into a new amount column and is no longer typed on the item.
    const IVYNRecordPtr lump = newItem(1, pageRow);
    lump->setAsInteger(QStringLiteral("RateType"), 2);
    EXPECT_TRUE(type(lump, "NetAmount", "100"));
    const IVYNRecordPtr plain = newItem(1, pageRow);
    const IVYNRecordPtr amount = column(1);
    items->moveValueIntoNewColumn(lump, amount->id(), true);
    items->moveValueIntoNewColumn(plain, amount->id(), true);
    const IVYNRecordPtr lumpDetail = items->expandColumnDetailOf(lump, amount);
    ASSERT_TRUE(lumpDetail);
    EXPECT_DOUBLE_EQ(lumpDetail->asDouble(QStringLiteral("Value")), 100.0);
    EXPECT_EQ(lumpDetail->asString(QStringLiteral("ValueExpr")), QStringLiteral("100"));
    EXPECT_TRUE(lump->isNull(QStringLiteral("NetAmountExpr")));
    const IVYNRecordPtr plainDetail = items->expandColumnDetailOf(plain, amount);
    ASSERT_TRUE(plainDetail);
    EXPECT_TRUE(plainDetail->isNull(QStringLiteral("ValueExpr")));

    // A new rate column takes over the rates, except the typed rate of a provisional item.
    const IVYNRecordPtr priced = newItem(1, pageRow);
    priced->setAsDouble(QStringLiteral("Rate"), 5.0);
    const IVYNRecordPtr provisional = newItem(1, pageRow);
    provisional->setAsInteger(QStringLiteral("RateType"), 6);
    EXPECT_TRUE(type(provisional, "Rate", "8"));
    const IVYNRecordPtr rate = column(2);
    items->moveValueIntoNewColumn(priced, rate->id(), true);
    items->moveValueIntoNewColumn(provisional, rate->id(), true);
    EXPECT_TRUE(priced->isNull(QStringLiteral("Rate")));
    EXPECT_DOUBLE_EQ(provisional->asDouble(QStringLiteral("Rate")), 8.0);
    EXPECT_TRUE(items->expandColumnDetailOf(priced, rate));
}

TEST_F(ExpandRules, TotalsAndFormulasOfExpandColumns)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    EXPECT_TRUE(type(row, "Qty", "2.345"));
    row->setAsDouble(QStringLiteral("Rate"), 10.0);
    // Formulas take the values as shown (rounded to two decimals).
    EXPECT_DOUBLE_EQ(items->calcFormula(QStringLiteral("[Qty]*2"), row), 4.7);
    EXPECT_DOUBLE_EQ(items->calcFormula(QStringLiteral("[Nothing]+1"), row), 1.0);
    EXPECT_DOUBLE_EQ(items->calcFormula(QStringLiteral("[Qty]*"), row), 0.0);
    const IVYNRecordPtr first = column(2, QStringLiteral("[Qty]*2"));
    const IVYNRecordPtr second = column(2, QStringLiteral("[Qty]"));
    const IVYNRecordPtr typed = column(2);
    detail(typed, row)->setAsDouble(QStringLiteral("Rate"), 99.0);
    detail(first, row)->setAsDouble(QStringLiteral("Rate"), 99.0);
    EXPECT_DOUBLE_EQ(items->expandColumnsTotal(row, 2), 4.7 + 2.35 + 99.0) << "formulas stand for their details";
    EXPECT_DOUBLE_EQ(items->calcFormula(QStringLiteral("[E_%1_Rate]+1").arg(typed->id()), row), 100.0);

    IVYNRecordList columns{first};
    EXPECT_TRUE(delegate->appendBillExpandColumnsOfKind(columns, row, 9));
    EXPECT_EQ(columns.size(), 1);
    IVYNRecordList none;
    EXPECT_FALSE(delegate->appendBillExpandColumnsOfKind(none, row, 9));
    EXPECT_TRUE(delegate->appendBillExpandColumnsOfKind(none, row, 2));
    EXPECT_EQ(none.size(), 3);
}

TEST_F(ExpandRules, QuantityTotalsOfTheQuantityColumns)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr a = column(0);
    const IVYNRecordPtr b = column(0);
    const IVYNRecordPtr da = detail(a, row);
    const IVYNRecordPtr db = detail(b, row);
    EXPECT_FALSE(delegate->qtyExpandTotal(row, false).isValid()) << "no detail holds a value";
    da->setAsDouble(QStringLiteral("Value"), 1.234);
    EXPECT_DOUBLE_EQ(delegate->qtyExpandTotal(row, false).toDouble(), 1.23);
    EXPECT_DOUBLE_EQ(delegate->qtyExpandTotal(row, true).toDouble(), 1.234);
    // A detail's own decimals round it, not the project's.
    db->setAsDouble(QStringLiteral("Value"), 2.5678);
    db->setAsInteger(QStringLiteral("ValueDecimal"), 3);
    db->setAsInteger(QStringLiteral("ValueFormulaMode"), 5);
    EXPECT_DOUBLE_EQ(delegate->qtyExpandTotal(row, false).toDouble(), 1.23 + 2.567);
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 1.23 + 2.567);
    // A broken reference makes the total that text.
    db->setAsVariant(QStringLiteral("Value"), QStringLiteral("#REF!"));
    EXPECT_EQ(delegate->qtyExpandTotal(row, false), QVariant(QStringLiteral("#REF!")));

    // A rate column with a formula and no detail adds the formula to the item's rate.
    const IVYNRecordPtr plainRate = column(2);
    const IVYNRecordPtr formulaRate = column(2, QStringLiteral("2+3"));
    EXPECT_FALSE(items->rateFromExpandDetails(row).isNull());
    EXPECT_DOUBLE_EQ(items->rateFromExpandDetails(row).toDouble(), 5.0);
    detail(plainRate, row)->setAsDouble(QStringLiteral("Rate"), 1.005);
    EXPECT_DOUBLE_EQ(items->rateFromExpandDetails(row).toDouble(), 6.01);
    detail(formulaRate, row);
    EXPECT_DOUBLE_EQ(items->rateFromExpandDetails(row).toDouble(), 1.01 + 5.0) << "the detail computes the formula now";
}

TEST_F(ExpandRules, AChangedFieldResetsTheFormulaValuesThatNameIt)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    EXPECT_TRUE(type(row, "Qty", "2"));
    const IVYNRecordPtr byQty = column(1, QStringLiteral("[Qty]*10"));
    const IVYNRecordPtr byRate = column(1, QStringLiteral("[Rate]*10"));
    const IVYNRecordPtr typedExpr = column(1, QStringLiteral("[Qty]"));
    const IVYNRecordPtr hidden = column(1, QStringLiteral("[Qty]+1"));
    const IVYNRecordPtr chained = column(1, QStringLiteral("[E_%1_Value]*2").arg(hidden->id()));
    const auto store = [&](const IVYNRecordPtr &col) {
        const IVYNRecordPtr d = detail(col, row);
        d->setAsDouble(QStringLiteral("Value"), 1.0);
        d->setAsString(QStringLiteral("ValueExpr"), QStringLiteral("1"));
        return d;
    };
    const IVYNRecordPtr dQty = store(byQty);
    const IVYNRecordPtr dRate = store(byRate);
    const IVYNRecordPtr dTyped = store(typedExpr);
    dTyped->setAsInteger(QStringLiteral("RateType"), 1);
    const IVYNRecordPtr dChained = store(chained);
    EXPECT_TRUE(type(row, "Qty", "3"));
    EXPECT_TRUE(dQty->isNull(QStringLiteral("Value")));
    EXPECT_TRUE(dQty->isNull(QStringLiteral("ValueExpr")));
    EXPECT_DOUBLE_EQ(dQty->asDouble(QStringLiteral("Value")), 30.0) << "worked out again on reading";
    EXPECT_FALSE(dRate->isNull(QStringLiteral("Value")));
    EXPECT_FALSE(dTyped->isNull(QStringLiteral("Value"))) << "a typed expression detail stays";
    EXPECT_TRUE(dChained->isNull(QStringLiteral("Value"))) << "a column without a detail passes the change on";

    // Marking the item not used resets every formula value, named or not.
    store(byRate);
    row->setAsBool(QStringLiteral("IsNotUsed"), true);
    EXPECT_TRUE(dRate->isNull(QStringLiteral("Value")));
    row->setAsBool(QStringLiteral("IsNotUsed"), false);

    // A lump sum keeps its amount columns; its rate columns still follow.
    row->setAsInteger(QStringLiteral("RateType"), 2);
    store(byQty);
    const IVYNRecordPtr rateByQty = column(2, QStringLiteral("[Qty]"));
    const IVYNRecordPtr dRateCol = detail(rateByQty, row);
    dRateCol->setAsDouble(QStringLiteral("Rate"), 4.0);
    row->setAsDouble(QStringLiteral("Qty"), 7.0);
    EXPECT_FALSE(dQty->isNull(QStringLiteral("Value")));
    EXPECT_TRUE(dRateCol->isNull(QStringLiteral("Rate")));

    // A rate column without a detail resets the item's own rate.
    const IVYNRecordPtr other = newItem(1, pageRow);
    other->setAsDouble(QStringLiteral("Rate"), 5.0);
    EXPECT_TRUE(type(other, "Qty", "1"));
    EXPECT_TRUE(other->isNull(QStringLiteral("Rate")));
    EXPECT_FALSE(qApp->property("BatchExpandColumn").toBool());
}

TEST_F(ExpandRules, ColumnsThatNameEachOtherEnd)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr p = column(1);
    const IVYNRecordPtr q = column(1, QStringLiteral("[E_%1_Value]").arg(p->id()));
    p->setAsString(QStringLiteral("Formula"), QStringLiteral("[E_%1_Value]+[Qty]").arg(q->id()));
    const IVYNRecordPtr dp = detail(p, row);
    const IVYNRecordPtr dq = detail(q, row);
    dp->setAsString(QStringLiteral("ValueExpr"), QStringLiteral("1"));
    dq->setAsString(QStringLiteral("ValueExpr"), QStringLiteral("1"));
    EXPECT_TRUE(type(row, "Qty", "3"));
    EXPECT_TRUE(dp->isNull(QStringLiteral("ValueExpr")));
    EXPECT_TRUE(dq->isNull(QStringLiteral("ValueExpr")));
}

TEST_F(ExpandRules, BatchLookUpsOfColumns)
{
    EXPECT_TRUE(delegate->expandColumnsOfElement(-1).isEmpty());
    const IVYNRecordPtr a = column(2, QString(), QStringLiteral("Labour"));
    const IVYNRecordPtr b = column(2, QString(), QStringLiteral("Labour"));
    const IVYNRecordPtr small = column(2, QString(), QStringLiteral("labour"));
    EXPECT_EQ(delegate->expandColumnsOfElement(page->id()).size(), 3);
    EXPECT_EQ(delegate->matchExpandColumnByDescription(a, page->id(), {small, a, b}), small);
    EXPECT_EQ(delegate->matchExpandColumnByDescription(a, page->id(), {a, b}), a);
    items->beginPasteCellDetails();
    EXPECT_EQ(delegate->matchExpandColumnByDescription(a, page->id(), {a, b}), b);
    EXPECT_EQ(delegate->expandColumnsOfElement(page->id()).size(), 3);
    column(2);
    EXPECT_EQ(delegate->expandColumnsOfElement(page->id()).size(), 3) << "cached until the paste ends";
    items->endPasteCellDetails();
    EXPECT_EQ(delegate->expandColumnsOfElement(page->id()).size(), 4);
    items->beginPasteCellDetails();
    EXPECT_FALSE(delegate->matchExpandColumnByDescription(small, element->id(), {a, b}));
    items->endPasteCellDetails();
    EXPECT_FALSE(VYNBillItemDelegate::applicationFlag("NeverSet"));
}

TEST_F(SpecialColumnRules, ItemsOfOlderDatabasesKeepSpecialDetails)
{
    EXPECT_FALSE(delegate->isNewDatabaseLayout());
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr rate = items->rootKind6ValueRow(row);
    const IVYNRecordPtr amount = items->rootKind7ValueRow(row);
    ASSERT_TRUE(rate);
    ASSERT_TRUE(amount);
    EXPECT_TRUE(delegate->isProjectLevelExpandColumn(special6));
    EXPECT_FALSE(delegate->isProjectLevelExpandColumn(column(1)));
    rate->setAsDouble(QStringLiteral("Value"), 1.0);
    EXPECT_TRUE(type(row, "Qty", "3"));
    EXPECT_TRUE(rate->isNull(QStringLiteral("Value")));
    // The detail's own formula takes the column's place.
    rate->setAsString(QStringLiteral("Formula"), QStringLiteral("[Rate]"));
    rate->setAsDouble(QStringLiteral("Value"), 1.0);
    EXPECT_TRUE(type(row, "Qty", "4"));
    EXPECT_FALSE(rate->isNull(QStringLiteral("Value")));
    // Kind-7 values roll up to the parent's, unless roll-ups are blocked.
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr child = newItem(1, heading);
    const IVYNRecordPtr parentAmount = items->rootKind7ValueRow(heading);
    const IVYNRecordPtr childAmount = items->rootKind7ValueRow(child);
    ASSERT_TRUE(parentAmount);
    ASSERT_TRUE(childAmount);
    parentAmount->setAsDouble(QStringLiteral("Value"), 9.0);
    childAmount->setAsDouble(QStringLiteral("Value"), 2.0);
    EXPECT_TRUE(parentAmount->isNull(QStringLiteral("Value")));
    qApp->setProperty("blockUpLevelCalculate", true);
    parentAmount->setAsDouble(QStringLiteral("Value"), 9.0);
    childAmount->setAsDouble(QStringLiteral("Value"), 3.0);
    EXPECT_FALSE(parentAmount->isNull(QStringLiteral("Value")));
}
