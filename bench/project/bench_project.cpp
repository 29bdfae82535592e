// Opening and saving a project archive of 100,000 bill items as the program does
// (unpack, load the database into memory, make the delegates; write the database
// back and pack the archive), against the plainest way to do the same: QuaZip
// unpacking and SQLite's backup API into memory, and back out and zipped again.
// With --peak-memory it prints instead how far each way of opening raises the
// peak resident memory of a fresh process, against the database file's size.

#include "../benchtemplate.h"
#include "benchbill.h"
#include "VYNPasswordMgr.h"
#include "VYNProject.h"
#include "VYNZipFile.h"

#include <quazip5/JlCompress.h>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int ItemCount = 100000;

// The archive of a project with a bill, its head row and 100,000 priced bill items.
class Archive
{
public:
    Archive()
    {
        const QString work = m_dir.path() + QStringLiteral("/source");
        QDir().mkpath(work);
        const QString database = work + QStringLiteral("/project.db");
        benchtemplate::copyTemplateDatabase(database);
        benchbill::writeBillItems(database, "UPDATE ProjectInfo SET ProjectGuid = '{bench}', ProjectName = 'Bench';",
                                  ItemCount);
        VYNPasswordMgr::generatePasswordFile(work + QStringLiteral("/password.pwd"), QStringLiteral("{bench}"), QString());
        m_path = m_dir.path() + QStringLiteral("/Bench.VYN3");
        VYNZipFile::compressFiles(m_path, {{QStringLiteral("project.db"), database},
                                           {QStringLiteral("password.pwd"), work + QStringLiteral("/password.pwd")}},
                                  QString());
    }

    QString path() const { return m_path; }
    QString folder(const char *name, int round) const
    {
        const QString path = m_dir.path() + QLatin1Char('/') + QLatin1String(name) + QString::number(round);
        QDir().mkpath(path);
        return path;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

Archive &archive()
{
    static Archive instance;
    return instance;
}

int s_round = 0;

void BM_ProjectOpen(benchmark::State &state)
{
    // The archive is made once, before any clock runs.
    archive();
    for (auto _ : state) {
        auto project = std::make_unique<VYNProject>(archive().path(), nullptr, archive().folder("open", ++s_round),
                                                    true, false, true);
        benchmark::DoNotOptimize(project.get());
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}

// The archive and its record model alone, without delegates, check-out and id handler.
void BM_BaseProjectOpen(benchmark::State &state)
{
    archive();
    for (auto _ : state) {
        auto project = std::make_unique<VYNBaseProject>(archive().path(), nullptr, archive().folder("base", ++s_round),
                                                        true, false, true);
        benchmark::DoNotOptimize(project.get());
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}

void BM_ProjectSave(benchmark::State &state)
{
    archive();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::copy(archive().path(), archive().folder("saved", ++s_round) + QStringLiteral("/Bench.VYN3"));
        auto project = std::make_unique<VYNProject>(archive().folder("saved", s_round) + QStringLiteral("/Bench.VYN3"),
                                                    nullptr, archive().folder("savework", s_round), true, false, true);
        state.ResumeTiming();
        if (!project->save())
            state.SkipWithError("save failed");
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}

// Unpacked with QuaZip, then copied into memory with the backup API.
sqlite3 *backupOpen(const QString &folder)
{
    JlCompress::extractDir(archive().path(), folder);
    sqlite3 *file = nullptr;
    sqlite3 *memory = nullptr;
    sqlite3_open((folder + QStringLiteral("/project.db")).toUtf8().constData(), &file);
    sqlite3_open(":memory:", &memory);
    sqlite3_backup *backup = sqlite3_backup_init(memory, "main", file, "main");
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    sqlite3_close(file);
    return memory;
}

void BM_BackupOpen(benchmark::State &state)
{
    archive();
    for (auto _ : state) {
        sqlite3 *memory = backupOpen(archive().folder("rawopen", ++s_round));
        benchmark::DoNotOptimize(memory);
        state.PauseTiming();
        sqlite3_close(memory);
        state.ResumeTiming();
    }
}

void BM_BackupSave(benchmark::State &state)
{
    archive();
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = archive().folder("rawsave", ++s_round);
        sqlite3 *memory = backupOpen(folder);
        const QString copy = folder + QStringLiteral("/copy.db");
        state.ResumeTiming();
        sqlite3 *file = nullptr;
        sqlite3_open(copy.toUtf8().constData(), &file);
        sqlite3_backup *backup = sqlite3_backup_init(file, "main", memory, "main");
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(file);
        if (!JlCompress::compressFiles(folder + QStringLiteral("/Bench.VYN3"),
                                       {copy, folder + QStringLiteral("/password.pwd")}))
            state.SkipWithError("zip failed");
        state.PauseTiming();
        sqlite3_close(memory);
        state.ResumeTiming();
    }
}

// The peak of the process's resident memory so far, and what it holds now, in kB.
qint64 statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Runs in a process of its own: opens the archive one way and prints how far the
// peak resident memory grew over what the process held before.
int peakOpen(const QString &how, const QString &archivePath, const QString &work)
{
    const qint64 before = statusKb("VmRSS:");
    if (how == QLatin1String("project")) {
        auto project = std::make_unique<VYNProject>(archivePath, nullptr, work, true, false, true);
        const qint64 peak = statusKb("VmHWM:");
        printf("%lld\n", peak - before);
    } else {
        JlCompress::extractDir(archivePath, work);
        sqlite3 *file = nullptr;
        sqlite3 *memory = nullptr;
        sqlite3_open((work + QStringLiteral("/project.db")).toUtf8().constData(), &file);
        sqlite3_open(":memory:", &memory);
        sqlite3_backup *backup = sqlite3_backup_init(memory, "main", file, "main");
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(file);
        const qint64 peak = statusKb("VmHWM:");
        printf("%lld\n", peak - before);
        sqlite3_close(memory);
    }
    return 0;
}

// The peak memory of an open against the database file's size, each open in a fresh process.
void reportPeakMemory(const QString &program)
{
    const qint64 databaseKb = [] {
        const QString folder = archive().folder("size", ++s_round);
        JlCompress::extractDir(archive().path(), folder);
        return QFileInfo(folder + QStringLiteral("/project.db")).size() / 1024;
    }();
    for (const char *how : {"project", "backup"}) {
        QProcess process;
        process.start(program, {QStringLiteral("--peak-open"), QLatin1String(how), archive().path(),
                                archive().folder("peak", ++s_round)});
        process.waitForFinished(-1);
        const qint64 growth = process.readAllStandardOutput().trimmed().toLongLong();
        printf("Peak memory of %s open: %lld kB over a database file of %lld kB (%.2fx)\n", how, growth,
               databaseKb, databaseKb > 0 ? double(growth) / double(databaseKb) : 0.0);
    }
}

} // namespace

BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BaseProjectOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BackupOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BackupSave)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // Everything the project writes beside its archive goes to a private folder, as in the tests.
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit() + '/' + name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    if (argc == 5 && qstrcmp(argv[1], "--peak-open") == 0)
        return peakOpen(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    const bool peak = argc > 1 && qstrcmp(argv[1], "--peak-memory") == 0;
    if (peak) {
        reportPeakMemory(QCoreApplication::applicationFilePath());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
