#include "sqlitetesthelpers.h"

#include "IVYNSQLiteModelCommand.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNSQLiteModelCommandFile.h"
#include "VYNSQLiteModelCommandCenter.h"
#include "VYNSQLiteModelCommandFileReader.h"
#include "VYNSQLiteModelCommandFileWriter.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

using namespace vyntest;

namespace {

std::unique_ptr<VYNSQLiteModelCommandFileReader> load(const QString &path, bool *ok = nullptr)
{
    std::unique_ptr<VYNSQLiteModelCommandFileReader> reader(
        static_cast<VYNSQLiteModelCommandFileReader *>(CreateSQLiteModelCommandFile()));
    const bool loaded = reader->loadFromFile(path);
    if (ok)
        *ok = loaded;
    return reader;
}

// The edits whose log the tests replay.
void edit(IVYNSQLiteModel *model)
{
    IVYNSQLiteModelCommandCenter *center = model->commandCenter();
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    IVYNTable *element = model->findTable(QStringLiteral("Element"));
    IVYNRecordPtr a = addRecord(bill, {{"Name", "a"}, {"Rate", 0.1 + 0.2}});
    IVYNRecordPtr b = addRecord(bill, {{"Name", "b"}});
    addRecord(element, {{"BillID", a->id()}, {"Code", "e"}});
    center->logCommand(QStringLiteral("add"));
    addRecord(bill, {{"Name", "c"}}, 0);
    bill->move(0, 2);
    b->setAsString(QStringLiteral("Name"), QStringLiteral("单价"));
    center->logCommand(QStringLiteral("change"));
    bill->removeRecord(a);
    center->logCommand(QStringLiteral("remove"));
}

QStringList tables(IVYNSQLiteModel *model)
{
    QStringList rows;
    for (const char *table : {"Bill", "Element", "Note"}) {
        rows += databaseRows(model, QLatin1String(table));
        expectConsistent(model, QLatin1String(table));
    }
    return rows;
}

} // namespace

TEST(CommandLog, FileHoldsTheWholeHistoryAndGoesWithTheModel)
{
    TestDatabase db;
    const QString logPath = db.path() + QStringLiteral(".log");
    {
        auto model = db.open(true);
        IVYNSQLiteModelCommandCenter *center = model->commandCenter();
        EXPECT_EQ(center->logFileName(), logPath);
        edit(model.get());
        center->flushLogFile();
        bool ok = false;
        auto reader = load(logPath, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(reader->getUndoCMDCount(), 3);
        EXPECT_EQ(reader->getUndoCmds().at(1)->description(), QStringLiteral("change"));
        EXPECT_TRUE(IVYNSQLiteModelCommandCenter::hasLog(logPath));

        center->clearCommands();
        center->flushLogFile();
        EXPECT_EQ(readFile(logPath).toHex(),
                  QByteArray("00000014" "00530051004c004900540045005f004c004f0047" "00000001" "00000000" "00000000"
                             "00000000"));
        EXPECT_FALSE(IVYNSQLiteModelCommandCenter::hasLog(logPath));

        // Moving the log takes the history along and leaves nothing at the old path.
        addRecord(model->findTable(QStringLiteral("Bill")), {{"Name", "x"}});
        center->logCommand(QStringLiteral("x"));
        const QString moved = db.dir() + QStringLiteral("/moved.log");
        center->setLogFileName(moved);
        center->flushLogFile();
        EXPECT_FALSE(QFileInfo::exists(logPath));
        EXPECT_TRUE(IVYNSQLiteModelCommandCenter::hasLog(moved));
    }
    EXPECT_FALSE(QFileInfo::exists(db.dir() + QStringLiteral("/moved.log")));
}

TEST(CommandLog, DamagedFilesGiveWhatIsComplete)
{
    TestDatabase db;
    const QString logPath = db.path() + QStringLiteral(".log");
    QByteArray full;
    {
        auto model = db.open(true);
        edit(model.get());
        model->commandCenter()->flushLogFile();
        full = readFile(logPath);
    }
    const QString path = db.dir() + QStringLiteral("/damaged.log");

    ASSERT_TRUE(writeFile(path, full.left(full.size() - 5)));
    bool ok = false;
    EXPECT_EQ(load(path, &ok)->getUndoCMDCount(), 2);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(IVYNSQLiteModelCommandCenter::hasLog(path));

    QByteArray wrongCase = full;
    wrongCase.replace(QByteArray::fromHex("0053005100"), QByteArray::fromHex("0073007100"));
    ASSERT_TRUE(writeFile(path, wrongCase));
    EXPECT_FALSE(load(path, &ok)->getUndoCMDCount());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(IVYNSQLiteModelCommandCenter::hasLog(path));
    EXPECT_FALSE(IVYNSQLiteModelCommandCenter::hasLog(db.dir() + QStringLiteral("/none.log")));

    // Counts say no undo step and one redo step.
    QByteArray redoOnly = full;
    QDataStream counts(&redoOnly, QIODevice::ReadWrite);
    counts.device()->seek(32);
    counts << qint32(0) << qint32(1);
    ASSERT_TRUE(writeFile(path, redoOnly));
    auto reader = load(path, &ok);
    EXPECT_EQ(reader->getUndoCMDCount(), 0);
    EXPECT_EQ(reader->getRedoCMDCount(), 1);
    EXPECT_FALSE(IVYNSQLiteModelCommandCenter::hasLog(path));

    // A kind that is not built in ends the reading there.
    // The first step's stream form tells where the second step starts.
    ASSERT_TRUE(writeFile(path, full));
    QByteArray firstStep;
    {
        QDataStream out(&firstStep, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_6);
        load(path)->getUndoCmds().first()->saveToStream(out);
    }
    const int firstStepEnd = 40 + firstStep.size();
    ASSERT_EQ(full.mid(firstStepEnd, 4), QByteArray::fromHex("0000000a"));
    QByteArray unknown = full;
    unknown.replace(firstStepEnd, 4, QByteArray::fromHex("000003e9"));
    ASSERT_TRUE(writeFile(path, unknown));
    EXPECT_EQ(load(path)->getUndoCMDCount(), 1);
}

TEST(CommandLog, ReplayIntoAFreshModelGivesTheSameTables)
{
    TestDatabase original;
    TestDatabase fresh;
    QStringList edited;
    const QString crashLog = fresh.path() + QStringLiteral(".log");
    {
        auto model = original.open(true);
        edit(model.get());
        model->commandCenter()->flushLogFile();
        edited = tables(model.get());
        // The log a crash would leave beside the other database.
        QFile::copy(original.path() + QStringLiteral(".log"), crashLog);
    }
    auto model = fresh.open(true);
    const QStringList before = tables(model.get());
    // Opening the model keeps the crash log until it is read.
    ASSERT_TRUE(IVYNSQLiteModelCommandCenter::hasLog(crashLog));
    std::unique_ptr<IVYNSQLiteModelCommandFile> file(CreateSQLiteModelCommandFile());
    ASSERT_TRUE(file->loadFromFile(crashLog));
    IVYNSQLiteModelCommandCenter *center = model->commandCenter();
    ASSERT_TRUE(center->restoreFromLogFile(file.get(), true));
    EXPECT_EQ(tables(model.get()), edited);
    EXPECT_EQ(center->undoCount(), 3);
    EXPECT_FALSE(center->inUndoRedo());

    center->setUndoRedoState(Undo);
    center->undo(3, false);
    center->resetUndoRedoState();
    EXPECT_EQ(tables(model.get()), before);
    center->setUndoRedoState(Undo);
    center->redo(3);
    center->resetUndoRedoState();
    EXPECT_EQ(tables(model.get()), edited);
    center->flushLogFile();
    EXPECT_TRUE(IVYNSQLiteModelCommandCenter::hasLog(crashLog));
}

TEST(CommandLog, MergeReplayKeepsNoStepsAndFailsAsOneUnit)
{
    TestDatabase original;
    TestDatabase target;
    const QString logPath = original.dir() + QStringLiteral("/merge.log");
    {
        auto model = original.open(true);
        edit(model.get());
        model->commandCenter()->flushLogFile();
        QFile::copy(original.path() + QStringLiteral(".log"), logPath);
    }
    std::unique_ptr<IVYNSQLiteModelCommandFile> file(CreateSQLiteModelCommandFile());
    ASSERT_TRUE(file->loadFromFile(logPath));

    auto model = target.open(true);
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    // A record the third step will not find once it is gone.
    QSqlQuery query(sqlite(model)->getDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "CREATE TRIGGER keep_b BEFORE UPDATE OF Name ON Bill WHEN NEW.Name = '单价' BEGIN SELECT RAISE(ABORT, 'no'); END")));
    const QStringList before = tables(model.get());
    EXPECT_FALSE(model->commandCenter()->restoreFromLogFile(file.get(), false));
    EXPECT_EQ(tables(model.get()), before);
    EXPECT_EQ(bill->recordsCount(), 0);
    EXPECT_EQ(model->commandCenter()->undoCount(), 0);
    EXPECT_FALSE(model->commandCenter()->inUndoRedo());

    ASSERT_TRUE(query.exec(QStringLiteral("DROP TRIGGER keep_b")));
    ASSERT_TRUE(model->commandCenter()->restoreFromLogFile(file.get(), false));
    EXPECT_EQ(model->commandCenter()->undoCount(), 0);
    EXPECT_EQ(bill->recordsCount(), 2);
}

// A second writer on the model's centre can be stopped while the model stays open.
TEST(CommandLog, AStopWritesEveryStepLoggedBeforeIt)
{
    TestDatabase db;
    auto model = db.open(true);
    auto *center = static_cast<VYNSQLiteModelCommandCenter *>(model->commandCenter());
    IVYNTable *bill = model->findTable(QStringLiteral("Bill"));
    const QString path = db.dir() + QStringLiteral("/stopped.log");
    const int steps = 200;
    {
        VYNSQLiteModelCommandFileWriter writer(center, path);
        center->registerNotifier(&writer);
        for (int i = 0; i < steps; ++i) {
            addRecord(bill, {{"Name", QString::number(i)}});
            center->logCommand(QStringLiteral("step %1").arg(i));
        }
        writer.stop();
        center->unregisterNotifier(&writer);
        EXPECT_EQ(readFile(path), VYNSQLiteModelCommandFileWriter::serialize(center));
        auto reader = load(path);
        ASSERT_EQ(reader->getUndoCMDCount(), steps);
        EXPECT_EQ(reader->getUndoCmds().last()->description(), QStringLiteral("step %1").arg(steps - 1));
    }
    EXPECT_FALSE(QFileInfo::exists(path)) << "the writer removes the file it wrote";
}

TEST(CommandLog, AStopWithNothingPendingReturnsAndLeavesTheFileWhole)
{
    TestDatabase db;
    auto model = db.open(true);
    auto *center = static_cast<VYNSQLiteModelCommandCenter *>(model->commandCenter());
    edit(model.get());

    // Never told of a change: a log already on the disk is left as it is.
    const QString crashLog = db.dir() + QStringLiteral("/crash.log");
    ASSERT_TRUE(writeFile(crashLog, QByteArray("left by a crash")));
    {
        VYNSQLiteModelCommandFileWriter idle(center, crashLog);
        idle.stop();
        EXPECT_EQ(readFile(crashLog), QByteArray("left by a crash"));
    }
    EXPECT_EQ(readFile(crashLog), QByteArray("left by a crash"));

    // Everything written already: the stop finds nothing queued.
    const QString path = db.dir() + QStringLiteral("/flushed.log");
    VYNSQLiteModelCommandFileWriter writer(center, path);
    center->registerNotifier(&writer);
    center->undo(1, false);
    writer.waitWritten();
    writer.stop();
    center->unregisterNotifier(&writer);
    EXPECT_EQ(readFile(path), VYNSQLiteModelCommandFileWriter::serialize(center));
    EXPECT_EQ(load(path)->getRedoCMDCount(), 1);
}
