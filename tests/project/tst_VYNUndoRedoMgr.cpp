#include "projecttesthelpers.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNProjectModel.h"
#include "VYNUndoRedoMgr.h"

#include <memory>

using namespace projecttest;

namespace {

// A project model and a second model whose steps follow it.
class UndoRedoMgr : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(masterFile.isValid() && slaveFile.isValid());
        master.reset(CreateDBModel(masterFile.path(), true, QString(), QString()));
        slave.reset(CreateDBModel(slaveFile.path(), true, QString(), QString()));
        ASSERT_TRUE(master && slave);
        manager = std::make_unique<VYNUndoRedoMgr>(master.get());
    }

    // One step: a new row in the master, and in the slave when it takes part.
    void step(const QString &name, bool withSlave)
    {
        addRow(master.get(), name);
        if (withSlave)
            addRow(slave.get(), name);
        manager->logCommand(name, withSlave ? slave.get() : nullptr);
    }

    static void addRow(IVYNSQLiteModel *model, const QString &name)
    {
        IVYNTable *table = model->findTable(QStringLiteral("ProjectInfoDetail"));
        IVYNRecordPtr row = table->newRecord();
        row->setAsString(QStringLiteral("Name"), name);
        ASSERT_TRUE(table->appendRecord(row));
    }

    static int rows(IVYNSQLiteModel *model) { return model->findTable(QStringLiteral("ProjectInfoDetail"))->recordsCount(); }

    vyntest::VYNTestProject masterFile;
    vyntest::VYNTestProject slaveFile;
    std::unique_ptr<IVYNSQLiteModel> master;
    std::unique_ptr<IVYNSQLiteModel> slave;
    std::unique_ptr<VYNUndoRedoMgr> manager;
};

} // namespace

TEST_F(UndoRedoMgr, SlaveStepsFollowTheMasterStepTheyWereLoggedWith)
{
    step(QStringLiteral("one"), false);
    step(QStringLiteral("two"), false);
    step(QStringLiteral("three"), false);
    step(QStringLiteral("four"), true);
    step(QStringLiteral("five"), true);
    ASSERT_EQ(manager->slaveCommandCount(), 2);
    EXPECT_TRUE(manager->hasCommand(QStringLiteral("three")));

    manager->undo(2);
    EXPECT_EQ(rows(master.get()), 3);
    EXPECT_EQ(rows(slave.get()), 0) << "both slave steps are undone, newest first";
    manager->undo(1);
    EXPECT_EQ(rows(slave.get()), 0);

    manager->redo(2);
    EXPECT_EQ(rows(master.get()), 4);
    EXPECT_EQ(rows(slave.get()), 1) << "only the slave step of step four is done again";
    manager->redo(1);
    EXPECT_EQ(rows(slave.get()), 2);

    // A new step after an undo drops the undone slave steps for good.
    manager->undo(1);
    step(QStringLiteral("six"), false);
    EXPECT_EQ(manager->slaveCommandCount(), 1);
    manager->redo(1);
    EXPECT_EQ(rows(slave.get()), 1);

    // After a save nothing of the slave is reached through the master.
    manager->clearRedoCMD(true);
    manager->undo(3);
    EXPECT_EQ(rows(slave.get()), 1);
}

TEST_F(UndoRedoMgr, ASlaveWithoutChangesGetsNoStep)
{
    step(QStringLiteral("one"), true);
    addRow(master.get(), QStringLiteral("two"));
    manager->logCommand(QStringLiteral("two"), slave.get());
    EXPECT_EQ(manager->slaveCommandCount(), 1);
    manager->undo(1);
    EXPECT_EQ(rows(slave.get()), 1) << "undoing step two leaves the slave's step one alone";
}
