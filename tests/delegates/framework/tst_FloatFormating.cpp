#include "delegatetesthelpers.h"

#include "VYNJOVDelegate.h"
#include "VYNLog.h"
#include "vynmathutils.h"

#include <QFile>
#include <QTemporaryDir>

#include <climits>

using delegatetest::ProjectFixture;

namespace {

// Float formatting rows are read when a delegate is built, so each case adds
// its rows first and then builds the registry.
class FloatFormatingTest : public ProjectFixture
{
protected:
    void addFormating(int type, int decimal, int formulaMode, int displayDecimal, int calcMode = 0)
    {
        addRow("FloatFormating", {{"ItemType", type}, {"Decimal", decimal}, {"FormulaMode", formulaMode},
                                  {"DisplayDecimal", displayDecimal}, {"CalcMode", calcMode}});
    }

    VYNProjectDelegate *delegate()
    {
        if (!m_delegates)
            m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, false));
        return m_delegates->jovDelegate();
    }

    void TearDown() override { m_delegates.reset(); }

    std::unique_ptr<IVYNProjectDelegates> m_delegates;
};

QString padded(const QString &text, int decimal, int displayDecimal, bool privateSetting)
{
    VYNFloatFormating formating(0);
    formating.setDecimal(decimal);
    formating.setFormulaMode(0);
    formating.setDisplayDecimal(displayDecimal);
    formating.setPrivateSetting(privateSetting);
    QVariant value(text);
    VYNProjectDelegate::padToDisplayDecimal(value, formating);
    return value.toString();
}

} // namespace

TEST(FloatFormatingPad, AppendsZerosUpToTheDisplayDecimals)
{
    struct Case
    {
        const char *text;
        int decimal;
        int displayDecimal;
        bool privateSetting;
        const char *expected;
    };
    const Case cases[] = {
        {"12.5", 2, 3, false, "12.500"},     {"12", 2, 3, false, "12.000"},
        {"1.5e+20", 2, 3, false, "1.5e+20"}, {"12.5", 2, -99, false, "12.5"},
        {"1.5", 4, 2, true, "1.5000"},       {"1.234", 4, 2, true, "1.234"},
        {"1.5", 4, 2, false, "1.50"},        {"1,234.5", 2, 2, false, "1,234.50"},
        // settings from record columns are not checked before they get here
        {"1.5", 2, INT_MAX, false, "1.50000000000000000"},
        {"1.5", INT_MAX, 2, true, "1.50000000000000000"},
        {"1.5", 2, INT_MIN, true, "1.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(padded(c.text, c.decimal, c.displayDecimal, c.privateSetting), c.expected) << c.text;
}

TEST_F(FloatFormatingTest, TypesWithoutARowAreNotRounded)
{
    addFormating(4, 2, 0, 2, 0);
    VYNProjectDelegate *d = delegate();
    EXPECT_EQ(d->calcMode(floatformating::ffQty), 1);
    EXPECT_FALSE(d->floatFormating(floatformating::ffQty).isValid());
    EXPECT_FALSE(d->floatFormatingRecord(floatformating::ffQty));
    EXPECT_EQ(d->floatFormatingRecords().keys(), QList<floatformating::VYNItemType>{floatformating::ffAmount});
    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}});
    EXPECT_DOUBLE_EQ(d->roundValue(floatformating::ffQty, item, 1.23456), 1.23456);
    EXPECT_EQ(d->formatFloatValue(floatformating::ffQty, 1234.5, item, true, true), "1,234.5");

    const VYNFloatFormating amount = d->floatFormating(floatformating::ffAmount);
    EXPECT_TRUE(amount.isValid());
    EXPECT_EQ(amount.getItemType(), floatformating::ffAmount);
    EXPECT_EQ(amount.getCalcMode(), 0);
    EXPECT_DOUBLE_EQ(d->roundValue(floatformating::ffAmount, IVYNRecordPtr(), 1.23456), 1.23456);
    EXPECT_DOUBLE_EQ(d->roundValue(floatformating::ffAmount, item, 1.23556), 1.24);
}

TEST_F(FloatFormatingTest, FormatsWithTheTypesDecimalsAndPadsToTheDisplayDecimals)
{
    addFormating(1, 2, 0, 4);
    addFormating(0, -99, 0, 3);
    VYNProjectDelegate *d = delegate();
    EXPECT_EQ(d->formatFloatValue(floatformating::ffRate, 1234.567, IVYNRecordPtr(), true, false), "1,234.57");
    EXPECT_EQ(d->formatFloatValue(floatformating::ffRate, 1234.567, IVYNRecordPtr(), false, true), "1234.5700");
    EXPECT_EQ(d->formatFloatValue(floatformating::ffQty, 2.5, IVYNRecordPtr(), false, true), "2.500");
    EXPECT_EQ(d->formatFloatValue(floatformating::ffQty, 2.12345, IVYNRecordPtr(), false, false), "2.12345");
}

TEST_F(FloatFormatingTest, CalcModeOneAndFreeDecimals)
{
    addFormating(2, 2, 0, 2, 1);
    addFormating(0, -99, 0, 2, 0);
    VYNProjectDelegate *d = delegate();
    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}, {"QtyExpr", "10"}});
    EXPECT_DOUBLE_EQ(d->roundValue(floatformating::ffMarkupRate, item, 1.23456), 1.23456);
    // Free decimals keep the value unless its expression divides.
    EXPECT_DOUBLE_EQ(d->roundValue(floatformating::ffQty, item, 1.23456789), 1.23456789);
    item->setAsString("QtyExpr", "10/3");
    EXPECT_DOUBLE_EQ(d->roundValue(floatformating::ffQty, item, 1.23456789), 1.234568);
    item->setAsDouble("Qty", 3333.33333333);
    EXPECT_DOUBLE_EQ(d->roundFieldValue(floatformating::ffQty, item->findField("Qty")), 3333.333333);
    EXPECT_EQ(d->roundFieldValue(floatformating::ffQty, IVYNFieldPtr()), 0);
}

TEST_F(FloatFormatingTest, ExpandColumnValuesTakeTheFormatingOfTheirBillItem)
{
    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}});
    const IVYNRecordPtr column = addRow("BEExpandColumn", {{"ItemType", 0}});
    const IVYNRecordPtr value =
        addRow("BEExpandColumnDetail", {{"BillItemID", item->id()}, {"ExpandColumnID", column->id()}, {"Value", 2.0}});
    EXPECT_EQ(VYNProjectDelegate::formatingRecordOf(value), item);
    EXPECT_EQ(VYNProjectDelegate::formatingRecordOf(column), column);
    EXPECT_FALSE(VYNProjectDelegate::formatingRecordOf(IVYNRecordPtr()));
}

TEST_F(FloatFormatingTest, ProjectAmountShowsTheDisplayDecimals)
{
    addFormating(4, 4, 0, 1);
    VYNProjectDelegate *d = delegate();
    m_delegates->projectInfoRecord()->setAsDouble("ProjectAmount", 1234.5678);
    EXPECT_EQ(d->projectAmountText(), "1,234.6");
}

// Each test runs in a process of its own, so setting the log up here touches no other test.
TEST_F(FloatFormatingTest, DecimalsReadFromTheTableAreClampedAndLoggedOncePerRead)
{
    QTemporaryDir logDir;
    const QString logFile = logDir.filePath(QStringLiteral("test.log"));
    ASSERT_TRUE(VYNLog::initLog(logFile.toUtf8().constData(), 0, 0));
    const auto warnings = [&] {
        QFile file(logFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).count(
                                                    QStringLiteral("FloatFormating decimals out of range"))
                                              : -1;
    };
    addFormating(4, INT_MAX, fmRoundDigit, INT_MAX);
    addFormating(1, 2, fmRoundKeep, INT_MAX);
    addFormating(0, INT_MIN, fmRound, 2);
    addFormating(3, 2, fmRound, 2);
    VYNProjectDelegate *d = delegate();
    const int afterRead = warnings();
    EXPECT_EQ(afterRead, 1);

    const VYNFloatFormating amount = d->floatFormating(floatformating::ffAmount);
    EXPECT_EQ(amount.getDecimal(), vynmathutils::MaxDecimals);
    EXPECT_EQ(amount.getDisplayDecimal(), vynmathutils::MaxDecimals);
    EXPECT_EQ(d->floatFormating(floatformating::ffNetAmount).getDecimal(), 2);

    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}});
    m_delegates->projectInfoRecord()->setAsDouble("ProjectAmount", 57544432717.67);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(d->projectAmountText(), "57,544,432,717.670000000");
        EXPECT_EQ(d->roundValue(floatformating::ffAmount, item, 57544432717.671), 57544432717.671);
        EXPECT_EQ(d->formatFloatValue(floatformating::ffRate, 1234.5, item, true, true), "1,234.50000000000000000");
        EXPECT_EQ(d->roundValue(floatformating::ffQty, item, 12.5), 0.0) << "decimals far below 0 round to 0";
    }
    EXPECT_EQ(warnings(), afterRead) << "formatting values logs nothing more";
}
