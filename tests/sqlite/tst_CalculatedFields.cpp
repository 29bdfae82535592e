#include "sqlitetesthelpers.h"
#include "recordinghandler.h"

#include "IVYNFieldCalculator.h"
#include "IVYNSQLiteModelCommandCenter.h"

using namespace vyntest;

namespace {

// Rate times Qty, counting its calls.
class AmountCalculator : public IVYNFieldCalculator
{
public:
    explicit AmountCalculator(int *calls)
        : m_calls(calls)
    {
    }
    QVariant calculate(IVYNTable *, const IVYNRecordPtr &record) override
    {
        ++*m_calls;
        if (!record)
            return QVariant();
        return record->asDouble(QStringLiteral("Rate")) * record->asInteger(QStringLiteral("Qty"), true);
    }

private:
    int *m_calls;
};

class CalculatedFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = db.open(true);
        bill = model->findTable(QStringLiteral("Bill"));
        IVYNTableSchema *schema = bill->getTableSchema();
        amount = schema->addCalcField(QStringLiteral("Amount"), QVariant::Double);
        amount->setCalculator(new AmountCalculator(&amountCalls), faVirtual);
        // Done is stored, but a null one reads as calculated.
        schema->findFieldSchema(QStringLiteral("Done"))->setNullCalculator(new AmountCalculator(&doneCalls), faNormal);
        record = addRecord(bill, {{"Name", "n"}, {"Rate", 2.0}, {"Qty", 3}, {"Done", 1}});
        model->commandCenter()->clearCacheCommand();
    }

    TestDatabase db;
    std::unique_ptr<IVYNSQLiteModel> model;
    IVYNTable *bill = nullptr;
    IVYNFieldSchema *amount = nullptr;
    IVYNRecordPtr record;
    int amountCalls = 0;
    int doneCalls = 0;
    QStringList log;
};

} // namespace

TEST_F(CalculatedFields, CacheFollowsTheModelSwitch)
{
    EXPECT_TRUE(record->isNull(QStringLiteral("Amount")));
    EXPECT_FALSE(record->isValueCached(QStringLiteral("Amount")));
    EXPECT_DOUBLE_EQ(record->asDouble(QStringLiteral("Amount")), 6.0);
    EXPECT_DOUBLE_EQ(record->asDouble(QStringLiteral("Amount")), 6.0);
    EXPECT_EQ(amountCalls, 1);
    EXPECT_TRUE(record->isValueCached(QStringLiteral("Amount")));
    EXPECT_FALSE(record->dataIsNull(QStringLiteral("Amount")));

    sqlite(model)->setCacheCalculatorValue(false);
    record->asDouble(QStringLiteral("Amount"));
    record->asDouble(QStringLiteral("Amount"));
    EXPECT_EQ(amountCalls, 3);

    // A model-wide reset puts the switch back as it was, off here.
    model->resetCalculatorFieldData();
    EXPECT_FALSE(model->isCacheCalculatorValue());
    EXPECT_FALSE(record->isValueCached(QStringLiteral("Amount")));
    sqlite(model)->setCacheCalculatorValue(true);
    bill->resetCalculatorFieldData(QString());
    EXPECT_TRUE(model->isCacheCalculatorValue());

    // A virtual column has no slot in new records but still reads through its calculator.
    IVYNRecordPtr fresh = bill->newRecord();
    EXPECT_EQ(fresh->fieldCount(), bill->getTableSchema()->fieldCount(false) - 1);
    EXPECT_TRUE(fresh->hasField(QStringLiteral("Amount")));
    fresh->asVariant(QStringLiteral("Amount"));
    EXPECT_FALSE(bill->newRecord()->isValueCached(QStringLiteral("Amount")));
}

TEST_F(CalculatedFields, WritesDropTheCacheAndRecordClearCommands)
{
    RecordingHandler handler(QStringLiteral("h"), &log);
    bill->attachAfterUpdateFieldEvent(&handler);
    record->asDouble(QStringLiteral("Amount"));
    record->setAsDouble(QStringLiteral("Amount"), 99.0);
    EXPECT_FALSE(record->isValueCached(QStringLiteral("Amount")));
    EXPECT_TRUE(model->commandCenter()->hasCacheCommand());
    EXPECT_EQ(log, QStringList({QStringLiteral("h:AfterUpdate Amount %1").arg(record->id())}));

    // Writing to a calculated field of a record not yet in the table only drops the cache.
    log.clear();
    model->commandCenter()->clearCacheCommand();
    IVYNRecordPtr alone = bill->newRecord();
    alone->setAsDouble(QStringLiteral("Amount"), 1.0);
    EXPECT_FALSE(model->commandCenter()->hasCacheCommand());
    EXPECT_TRUE(log.isEmpty());

    // A null-calculated field: its stored value while there is one, else the calculator's.
    EXPECT_EQ(record->asInteger(QStringLiteral("Done"), false), 1);
    record->setIsNull(QStringLiteral("Done"));
    EXPECT_EQ(record->asString(QStringLiteral("Done")), QStringLiteral("6"));
    EXPECT_TRUE(record->isValueCached(QStringLiteral("Done")));
    log.clear();
    record->setIsNull(QStringLiteral("Done"));
    EXPECT_EQ(log.size(), 1);
    EXPECT_FALSE(record->isValueCached(QStringLiteral("Done")));
    bill->detachAfterUpdateFieldEvent(&handler);
}

TEST_F(CalculatedFields, RecalculationDropsOnlyStaleValues)
{
    RecordingHandler handler(QStringLiteral("h"), &log);
    bill->attachAfterUpdateFieldEvent(&handler);
    record->recalcFieldData(QStringLiteral("Amount"));
    EXPECT_TRUE(log.isEmpty());
    record->asDouble(QStringLiteral("Amount"));
    record->recalcFieldData(QStringLiteral("Amount"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(record->isValueCached(QStringLiteral("Amount")));

    record->setAsInteger(QStringLiteral("Qty"), 5);
    EXPECT_DOUBLE_EQ(record->asDouble(QStringLiteral("Amount")), 6.0);
    log.clear();
    record->findField(QStringLiteral("Amount"))->recalcData();
    EXPECT_EQ(log, QStringList({QStringLiteral("h:AfterUpdate Amount %1").arg(record->id())}));
    EXPECT_DOUBLE_EQ(record->asDouble(QStringLiteral("Amount")), 10.0);
    bill->detachAfterUpdateFieldEvent(&handler);

    // Resetting a list of fields for listed records only.
    IVYNRecordPtr other = addRecord(bill, {{"Rate", 1.0}, {"Qty", 1}});
    record->asDouble(QStringLiteral("Amount"));
    other->asDouble(QStringLiteral("Amount"));
    bill->resetCalculatorFieldData(QStringList{QStringLiteral("Amount")}, {other});
    EXPECT_TRUE(record->isValueCached(QStringLiteral("Amount")));
    EXPECT_FALSE(other->isValueCached(QStringLiteral("Amount")));
}

TEST_F(CalculatedFields, PlainWritesRecordOnlyRealChanges)
{
    RecordingHandler handler(QStringLiteral("h"), &log);
    bill->attachAfterUpdateFieldEvent(&handler);
    record->setAsInteger(QStringLiteral("Qty"), 3);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(model->commandCenter()->hasCacheCommand());
    record->setIsNull(QStringLiteral("Qty"));
    record->setAsInteger(QStringLiteral("Qty"), 0);
    EXPECT_EQ(log.size(), 2);
    EXPECT_TRUE(model->commandCenter()->hasCacheCommand());

    // A before-update veto keeps the old value everywhere.
    RecordingHandler guard(QStringLiteral("g"), &log);
    guard.veto = [](const QString &event, const IVYNRecordPtr &) { return event.startsWith(QLatin1String("BeforeUpdate")); };
    bill->attachBeforeUpdateFieldEvent(&guard);
    record->setAsInteger(QStringLiteral("Qty"), 8);
    EXPECT_EQ(record->asInteger(QStringLiteral("Qty"), false), 0);
    bill->detachBeforeUpdateFieldEvent(&guard);
    bill->detachAfterUpdateFieldEvent(&handler);
    expectConsistent(model.get(), QStringLiteral("Bill"));
}
