#include "calctesthelpers.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNManualDelegate.h"
#include "VYNManualDelegate.h"
#include "VYNSqlCondition.h"

#include "IVYNTableEventHandler.h"

#include <QCoreApplication>

namespace {

// Lets the first rows in and refuses every one after them.
class RefusingAfter : public IVYNTableEventHandler
{
public:
    explicit RefusingAfter(int allowed)
        : m_allowed(allowed)
    {
    }
    void BeforeInsertRecordEvent(const std::shared_ptr<IVYNRecord> &, bool &accept) override
    {
        accept = m_allowed-- > 0;
    }

private:
    int m_allowed;
};

const QString kIllegal = QStringLiteral("非法");

class ManualSheetTest : public calctest::CalculatedProjectFixture
{
protected:
    void SetUp() override
    {
        CalculatedProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_manual = m_delegates->manualDelegate();
        ASSERT_TRUE(m_manual);
        m_item = addRow("BillItem", {{"ItemType", 1}, {"BillElementID", 1}});
        m_root = m_manual->createSheet(m_item->id(), 0, calctest::sheetCaptions());
        ASSERT_TRUE(m_root);
    }

    void TearDown() override
    {
        qApp->setProperty("doManualBatchOperate", QVariant());
        CalculatedProjectFixture::TearDown();
    }

    // The cell at a place of the test sheet, made empty when missing.
    IVYNRecordPtr cell(const QString &name, const IVYNRecordPtr &root = IVYNRecordPtr())
    {
        const IVYNRecordPtr sheet = root ? root : m_root;
        const int column = name.at(0).toLatin1() - 'A' + 1;
        const int row = name.mid(1).toInt();
        const IVYNRecordPtr found = table("ManualQtyDetail")->findByCondition(
            VYNSqlCondition("ItemPID", sheet->id()) & VYNSqlCondition("RowNum", row)
            & VYNSqlCondition("ColNum", column));
        return found ? found : m_manual->createCell(row, column, sheet->id(), QString());
    }

    int type(const QString &name) { return m_manual->setCellText(cell(name), QString(), calctest::sheetLetters()); }
    int type(const QString &name, const QString &text)
    {
        return m_manual->setCellText(cell(name), text, calctest::sheetLetters());
    }
    QVariant value(const QString &name) { return cell(name)->asVariant("Value"); }
    double total() { return m_manual->sheetValue(m_item->id(), 0).toDouble(); }
    QString token(const QString &name) { return VYNManualDelegate::cellToken(cell(name)->id()); }

    IVYNManualDelegate *m_manual = nullptr;
    IVYNRecordPtr m_item;
    IVYNRecordPtr m_root;
};

} // namespace

TEST_F(ManualSheetTest, NewSheetsAreCachedPerBillItemAndExpandColumn)
{
    const IVYNRecordList records = table("ManualQtyDetail")->createRecordList("ItemPID", m_root->id(), true);
    EXPECT_EQ(records.size() + 1, 109);
    int captions = 0;
    int quantities = 0;
    for (const IVYNRecordPtr &record : records) {
        if (record->asInteger("Type", true) == 3) {
            ++captions;
            EXPECT_EQ(record->asInteger("RowNum", true), 1);
        } else {
            ++quantities;
            EXPECT_EQ(record->asInteger("Type", true), 1);
            EXPECT_EQ(record->asInteger("ColNum", true), 8);
        }
    }
    EXPECT_EQ(captions, 9);
    EXPECT_EQ(quantities, 99);
    EXPECT_EQ(m_root->asInteger("Type", true), 4);

    const IVYNRecordPtr column = addRow("BEExpandColumn", {{"BillElementID", 1}, {"ItemType", 0}});
    const IVYNRecordPtr second = m_manual->createSheet(m_item->id(), column->id(), {});
    EXPECT_EQ(m_manual->sheetRecord(m_item->id(), 0), m_root);
    EXPECT_EQ(m_manual->sheetRecord(m_item->id(), column->id()), second);
    EXPECT_FALSE(m_manual->sheetRecord(m_item->id(), column->id() + 1));

    // A pair without a sheet.
    EXPECT_FALSE(m_manual->isSheetReferenced(m_item->id(), 99));
    EXPECT_EQ(m_manual->sheetValue(m_item->id(), 99), QVariant(0.0));
    m_manual->setSheetReferenced(m_item->id(), 99);
    EXPECT_FALSE(m_manual->removeSheet(m_item->id(), 99));

    m_manual->setSheetReferenced(m_item->id(), 0);
    EXPECT_TRUE(m_manual->isSheetReferenced(m_item->id(), 0));
    m_manual->clearSheetReferenced(m_item->id(), 0);
    EXPECT_FALSE(m_manual->isSheetReferenced(m_item->id(), 0));

    // A new delegate on the same project finds the sheets in the table.
    VYNManualDelegate reloaded(m_model.get(), nullptr);
    EXPECT_EQ(reloaded.sheetRecord(m_item->id(), column->id()), second);

    // Removing a sheet takes its cells with it.
    EXPECT_TRUE(m_manual->removeSheet(m_item->id(), 0));
    EXPECT_FALSE(m_manual->sheetRecord(m_item->id(), 0));
    EXPECT_TRUE(table("ManualQtyDetail")->createRecordList("ItemPID", m_root->id(), false).isEmpty());
}

TEST_F(ManualSheetTest, TypedTextsAndFormulas)
{
    EXPECT_EQ(type("B2", "=2*3"), 0);
    EXPECT_EQ(cell("B2")->asString("ValueExpr"), "=2*3");
    EXPECT_EQ(cell("B2")->isNull("Value"), false);
    EXPECT_DOUBLE_EQ(value("B2").toDouble(), 6);

    EXPECT_EQ(type("A2", "5"), 0);
    EXPECT_EQ(type("C2", "=A2*2"), 0);
    EXPECT_EQ(cell("C2")->asString("ValueExpr"), "=" + token("A2") + "*2");
    EXPECT_TRUE(cell("C2")->isNull("Value"));
    EXPECT_DOUBLE_EQ(m_manual->cellValue(cell("C2")).toDouble(), 10);
    EXPECT_EQ(m_manual->cellExpression(cell("C2")), QVariant("=A2*2"));

    // A4 and A40 are two cells; a lower-case name is a cell name too.
    type("A40", "7");
    EXPECT_EQ(type("D3", "=a40+A4"), 0);
    EXPECT_EQ(m_manual->cellExpression(cell("D3")), QVariant("=A40+A4"));
    EXPECT_DOUBLE_EQ(value("D3").toDouble(), 7);

    // Line endings of a pasted text are dropped once.
    const struct {
        const char *typed;
        const char *stored;
    } endings[] = {{"5\n", "5"}, {"5\r\n", "5"}, {"5\r", "5"}, {"5\n\n", "5\n"}};
    for (const auto &ending : endings) {
        EXPECT_EQ(type("E4", ending.typed), 0);
        EXPECT_EQ(cell("E4")->asString("ValueExpr"), QString::fromLatin1(ending.stored)) << ending.typed;
    }

    // Plain texts are their own values; an empty text clears the cell.
    type("F4", "bolts");
    EXPECT_EQ(value("F4"), QVariant("bolts"));
    EXPECT_EQ(type("F4", ""), 0);
    EXPECT_TRUE(cell("F4")->isNull("ValueExpr"));
    EXPECT_EQ(m_manual->cellValue(cell("F4")), QVariant(QString()));
}

TEST_F(ManualSheetTest, FormulasThatCannotBeWorkedOutAreIllegal)
{
    type("A2", "4");
    type("C5", "text");
    const struct {
        const char *typed;
    } cases[] = {{"=count(1)"}, {"=COUNT(A2)"}, {"=A2+"}, {"=C5*2"}, {"=Z2*2"}, {"=A101+1"}, {"=A2+[x]"}};
    for (const auto &c : cases) {
        EXPECT_EQ(type("B7", c.typed), 0) << c.typed;
        EXPECT_EQ(value("B7"), QVariant(kIllegal)) << c.typed;
    }
    // A name of no cell of the sheet is kept as typed.
    type("B7", "=Z2*2");
    EXPECT_EQ(cell("B7")->asString("ValueExpr"), "=Z2*2");
    EXPECT_EQ(m_manual->cellExpression(cell("B7")), QVariant("=Z2*2"));

    // A token of a cell of another sheet (damaged data) gives no value either.
    const IVYNRecordPtr otherItem = addRow("BillItem", {{"ItemType", 1}});
    const IVYNRecordPtr otherRoot = m_manual->createSheet(otherItem->id(), 0, {});
    const IVYNRecordPtr foreign = cell("A2", otherRoot);
    m_manual->setCellText(foreign, "3", calctest::sheetLetters());
    cell("B8")->setAsString("ValueExpr", "=" + VYNManualDelegate::cellToken(foreign->id()) + "*2");
    EXPECT_EQ(value("B8"), QVariant(kIllegal));
}

TEST_F(ManualSheetTest, FormulasNamingTheirOwnCellAreRefused)
{
    EXPECT_EQ(type("B3", "=B3"), 2);
    EXPECT_TRUE(cell("B3")->asString("ValueExpr").isEmpty());

    EXPECT_EQ(type("C3", "=B3+1"), 0);
    EXPECT_EQ(type("B3", "=C3*2"), 2);
    EXPECT_TRUE(cell("B3")->asString("ValueExpr").isEmpty());

    // Through a row quantity: H4 multiplies B4, so B4 may not name H4.
    type("C4", "2");
    EXPECT_EQ(type("B4", "=H4"), 2);
    EXPECT_TRUE(cell("B4")->asString("ValueExpr").isEmpty());
    // Refused input makes no cells.
    const int before = table("ManualQtyDetail")->recordsCount();
    EXPECT_EQ(type("J9", "=J9+K9"), 2);
    EXPECT_EQ(table("ManualQtyDetail")->recordsCount(), before + 1); // J9 itself, made by the test

    // A cycle stored by other means ends as an illegal value.
    cell("D5")->setAsString("ValueExpr", "=" + token("E5"));
    cell("E5")->setAsString("ValueExpr", "=" + token("D5"));
    EXPECT_EQ(value("D5"), QVariant(kIllegal));
    cell("F6")->setAsString("ValueExpr", "=" + token("H6"));
    EXPECT_EQ(value("F6"), QVariant(kIllegal));
    EXPECT_DOUBLE_EQ(total(), 0);
}

TEST_F(ManualSheetTest, RowQuantitiesAddUpToTheTotal)
{
    type("B2", "2");
    type("C2", "3");
    EXPECT_DOUBLE_EQ(value("H2").toDouble(), 6);
    EXPECT_EQ(m_manual->cellExpression(cell("H2")), QVariant("=B2*C2"));
    // A row without factors has no quantity and does not count.
    EXPECT_TRUE(value("H3").isNull());
    EXPECT_EQ(m_manual->cellExpression(cell("H3")), QVariant(QString()));
    EXPECT_DOUBLE_EQ(total(), 6);
    EXPECT_EQ(m_manual->sheetTotal(m_root), QVariant(6.0));

    type("D3", "4");
    EXPECT_DOUBLE_EQ(total(), 10);
    // The description and remark columns are no factors; a typed row quantity wins.
    type("A3", "12");
    type("I3", "12");
    EXPECT_DOUBLE_EQ(total(), 10);
    type("H3", "=D3*0.5");
    EXPECT_DOUBLE_EQ(total(), 8);

    // One illegal row makes the whole total illegal, read as 0.
    type("B4", "x");
    EXPECT_EQ(value("H4"), QVariant(kIllegal));
    EXPECT_DOUBLE_EQ(total(), 0);
    type("B4", "-1.5");
    EXPECT_DOUBLE_EQ(total(), 6.5);

    EXPECT_EQ(m_manual->sheetTotal(IVYNRecordPtr()), QVariant("0"));
}

TEST_F(ManualSheetTest, ChangesReachEveryDependentValue)
{
    type("B2", "2");
    type("C2", "=B2*10");
    type("D2", "=C2+1");
    type("B3", "=H2");
    EXPECT_DOUBLE_EQ(value("H2").toDouble(), 2 * 20 * 21);
    EXPECT_DOUBLE_EQ(total(), 840 + 840);

    type("B2", "3");
    EXPECT_DOUBLE_EQ(value("D2").toDouble(), 31);
    EXPECT_DOUBLE_EQ(value("H3").toDouble(), 3 * 30 * 31);
    EXPECT_DOUBLE_EQ(total(), 2 * 2790);

    // Undoing the edit brings the old values back on the next read.
    type("B2", "");
    EXPECT_DOUBLE_EQ(value("C2").toDouble(), 0);
    EXPECT_DOUBLE_EQ(total(), 0);
}

TEST_F(ManualSheetTest, BatchModeDefersTheCascadeToOneRecalculation)
{
    type("B2", "2");
    type("C2", "3");
    EXPECT_DOUBLE_EQ(total(), 6);

    qApp->setProperty("doManualBatchOperate", true);
    type("B2", "5");
    type("D2", "2");
    // Nothing was cleared: the old total stays until the sheet is recalculated.
    EXPECT_DOUBLE_EQ(total(), 6);
    m_manual->recalculateSheet(m_root);
    EXPECT_DOUBLE_EQ(total(), 30);
    qApp->setProperty("doManualBatchOperate", false);

    type("C2", "1");
    EXPECT_DOUBLE_EQ(total(), 10);
    // A cell alone is cleared for a new read.
    m_manual->recalculateSheet(cell("C2"));
    EXPECT_DOUBLE_EQ(value("C2").toDouble(), 1);
}

TEST_F(ManualSheetTest, SheetsFollowTheirExpandColumnDetails)
{
    const IVYNRecordPtr seven = addRow("BEExpandColumn", {{"BillElementID", 1}, {"ItemType", 0}});
    const IVYNRecordPtr nine = addRow("BEExpandColumn", {{"BillElementID", 1}, {"ItemType", 0}});
    const IVYNRecordPtr detail =
        addRow("BEExpandColumnDetail", {{"BillItemID", m_item->id()}, {"ExpandColumnID", seven->id()}});
    const IVYNRecordPtr sheet = m_manual->createSheet(m_item->id(), seven->id(), {});

    detail->setAsInteger("ExpandColumnID", nine->id());
    EXPECT_FALSE(m_manual->sheetRecord(m_item->id(), seven->id()));
    EXPECT_EQ(m_manual->sheetRecord(m_item->id(), nine->id()), sheet);
    EXPECT_EQ(sheet->asInteger("ExpandColID", true), nine->id());

    // Other writes, other tables and cells leave the cache alone.
    sheet->setAsBool("Reference", true);
    detail->setAsString("ValueExpr", "1");
    addRow("ManualQtyDetail", {{"Type", 1}, {"ItemPID", sheet->id()}, {"BillItemID", m_item->id()}});
    EXPECT_EQ(m_manual->sheetRecord(m_item->id(), nine->id()), sheet);
    EXPECT_EQ(m_manual->sheetRecord(m_item->id(), 0), m_root);
}

TEST_F(ManualSheetTest, CopiedSheetsNameTheirOwnCells)
{
    const IVYNRecordPtr target = addRow("BillItem", {{"ItemType", 1}});
    type("A3", "2");
    type("B3", "3");
    type("C3", "=A3*B3");
    type("A1", "1");
    type("A10", "10");
    type("D4", "=A1+A10");
    m_manual->setSheetReferenced(m_item->id(), 0);

    m_manual->copySheet(m_item->id(), 0, target->id(), 5);
    const IVYNRecordPtr copy = m_manual->sheetRecord(target->id(), 5);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, m_root);
    EXPECT_TRUE(copy->asBool("Reference"));
    EXPECT_EQ(cell("C3", copy)->asString("ValueExpr"),
              "=" + VYNManualDelegate::cellToken(cell("A3", copy)->id()) + "*"
                  + VYNManualDelegate::cellToken(cell("B3", copy)->id()));
    EXPECT_EQ(m_manual->cellExpression(cell("D4", copy)), QVariant("=A1+A10"));
    EXPECT_DOUBLE_EQ(cell("D4", copy)->asDouble("Value"), 11);

    // Changing the copy leaves the source alone.
    m_manual->setCellText(cell("A3", copy), "4", calctest::sheetLetters());
    EXPECT_DOUBLE_EQ(cell("C3", copy)->asDouble("Value"), 12);
    EXPECT_DOUBLE_EQ(value("C3").toDouble(), 6);
    EXPECT_EQ(m_manual->sheetRecord(m_item->id(), 0), m_root);

    // Nothing to copy.
    const int rows = table("ManualQtyDetail")->recordsCount();
    m_manual->copySheet(target->id(), 77, m_item->id(), 3);
    EXPECT_EQ(table("ManualQtyDetail")->recordsCount(), rows);
}

TEST_F(ManualSheetTest, SheetsCopiedFromAnotherProjectResolveTheirCellsThere)
{
    vyntest::VYNTestProject otherProject;
    std::unique_ptr<IVYNSQLiteModel> otherModel(CreateDBModel(otherProject.path(), false, QString(), QString()));
    std::unique_ptr<IVYNProjectDelegates> other(CreateProjectDelegates(otherModel.get(), QString(), false, true));
    IVYNManualDelegate *otherManual = other->manualDelegate();
    ASSERT_TRUE(otherManual);

    // Cells of the other project with IDs that this project gives to other cells.
    IVYNTable *otherItems = otherModel->findTable("BillItem");
    IVYNRecordPtr sourceItem = otherItems->newRecord();
    sourceItem->setAsInteger("ItemType", 1);
    ASSERT_TRUE(otherItems->appendRecord(sourceItem));
    otherManual->createSheet(sourceItem->id(), 0, {});
    const IVYNRecordPtr sourceRoot = otherManual->createSheet(sourceItem->id(), 3, {});
    const auto sourceCell = [&](int row, int column) {
        return otherManual->createCell(row, column, sourceRoot->id(), QString());
    };
    otherManual->setCellText(sourceCell(2, 2), "6", calctest::sheetLetters());
    otherManual->setCellText(sourceCell(2, 3), "7", calctest::sheetLetters());
    const IVYNRecordPtr formula = sourceCell(3, 2);
    otherManual->setCellText(formula, "=B2*C2", calctest::sheetLetters());

    const IVYNRecordPtr target = addRow("BillItem", {{"ItemType", 1}});
    m_manual->copySheetFromProject(other.get(), sourceItem->id(), 3, target->id(), 0);
    const IVYNRecordPtr copy = m_manual->sheetRecord(target->id(), 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(m_manual->cellExpression(cell("B3", copy)), QVariant("=B2*C2"));
    EXPECT_DOUBLE_EQ(cell("B3", copy)->asDouble("Value"), 42);
    other.reset();
}

TEST_F(ManualSheetTest, ReferencedTotalsBecomeTheBillItemQuantity)
{
    IVYNBillItemDelegate *billItems = m_delegates->billItemDelegate();
    ASSERT_TRUE(billItems);
    type("B2", "2");
    type("C2", "3");
    m_item->setAsString("QtyExpr", "ManualQTY");
    m_manual->setSheetReferenced(m_item->id(), 0);
    m_manual->recalculateSheet(m_root);
    EXPECT_DOUBLE_EQ(m_item->asDouble("Qty"), 6);

    // Inside and outside a batch, and the batch flag is left as it was.
    type("C2", "4");
    EXPECT_DOUBLE_EQ(m_item->asDouble("Qty"), 8);
    qApp->setProperty("doManualBatchOperate", true);
    type("C2", "5");
    EXPECT_DOUBLE_EQ(m_item->asDouble("Qty"), 8);
    m_manual->recalculateSheet(m_root);
    EXPECT_DOUBLE_EQ(m_item->asDouble("Qty"), 10);
    EXPECT_TRUE(qApp->property("doManualBatchOperate").toBool());
    qApp->setProperty("doManualBatchOperate", false);

    // An unreferenced sheet leaves the bill item alone.
    m_manual->clearSheetReferenced(m_item->id(), 0);
    type("C2", "6");
    EXPECT_DOUBLE_EQ(m_item->asDouble("Qty"), 10);
}

TEST_F(ManualSheetTest, ASheetIsMadeOrCopiedWholeOrNotAtAll)
{
    IVYNTable *details = table("ManualQtyDetail");
    const int rows = details->recordsCount();
    const IVYNRecordPtr other = addRow("BillItem", {{"ItemType", 1}});
    RefusingAfter refusing(50);
    details->attachBeforeInsertRecordEvent(&refusing);
    EXPECT_FALSE(m_manual->createSheet(other->id(), 0, calctest::sheetCaptions()));
    EXPECT_EQ(details->recordsCount(), rows);
    EXPECT_FALSE(m_manual->sheetRecord(other->id(), 0));

    RefusingAfter refusingCopy(20);
    details->detachBeforeInsertRecordEvent(&refusing);
    details->attachBeforeInsertRecordEvent(&refusingCopy);
    m_manual->copySheet(m_item->id(), 0, other->id(), 0);
    EXPECT_EQ(details->recordsCount(), rows);
    EXPECT_FALSE(m_manual->sheetRecord(other->id(), 0));
    details->detachBeforeInsertRecordEvent(&refusingCopy);
}
