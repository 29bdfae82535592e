// The local back end: refreshing a list of 2,000 projects from the local server
// database and looking each up by GUID; storing and fetching a 100 MB archive
// through the local file service beside a plain file copy.

#include "VYNLocalCWFileServiceImpl.h"
#include "VYNLocalCWProjectListImpl.h"
#include "IVYNSQLiteModel.h"
#include "VYNLocalStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int ProjectCount = 2000;
constexpr qint64 ArchiveSize = 100LL * 1024 * 1024;

QString guidOf(int i)
{
    return QStringLiteral("{%1}").arg(i, 8, 10, QLatin1Char('0'));
}

// Fills the "Project" table before the library attaches to it.
bool fillProjects()
{
    VYNLocalStore::serverDatabase();
    const QString path = VYNLocalStore::dataFolder() + VYNLocalStore::serverDatabaseName();
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    QByteArray script = "BEGIN;";
    for (int i = 0; i < ProjectCount; ++i) {
        script += QStringLiteral("INSERT INTO Project (recno, Description, ProjectGUID, Type, CreatorName, CreatorEmail,"
                                 " CreateDate, LastModifyDate, Amount, LogVersion) VALUES (%1, 'Project-%1', '%2',"
                                 " 'Project', 'Ann', 'ann@example.com', '2026-01-02 03:04', '2026-01-02 03:04',"
                                 " '12.50', -1);")
                      .arg(i)
                      .arg(guidOf(i))
                      .toUtf8();
    }
    script += "COMMIT;";
    const bool ok = sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    VYNLocalStore::serverDatabase()->reloadTable(QStringLiteral("Project"));
    return ok;
}

void BM_RefreshAndLookUp2000Projects(benchmark::State &state)
{
    VYNLocalCWProjectListImpl list;
    for (auto _ : state) {
        list.syncProjectGroups();
        for (int i = 0; i < ProjectCount; ++i) {
            if (!list.getProjectInfoByGUID(guidOf(i))) {
                state.SkipWithError("project missing");
                return;
            }
        }
    }
}

QTemporaryDir &work()
{
    static QTemporaryDir dir;
    return dir;
}

QString archive()
{
    static const QString path = [] {
        const QString file = work().filePath(QStringLiteral("archive.VYN"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, 'x');
        for (qint64 written = 0; written < ArchiveSize; written += block.size())
            out.write(block);
        return file;
    }();
    return path;
}

void BM_Archive100MB_LocalFileService(benchmark::State &state)
{
    VYNLocalCWFileServiceImpl files;
    const QString source = archive();
    const QString back = work().filePath(QStringLiteral("back.VYN"));
    for (auto _ : state) {
        if (!files.upload(source, QStringLiteral("archive.VYN"), nullptr)
            || !files.download(QStringLiteral("archive.VYN"), back, nullptr)) {
            state.SkipWithError("copy failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * 2 * ArchiveSize);
}

void BM_Archive100MB_PlainCopy(benchmark::State &state)
{
    const QString source = archive();
    const QString stored = work().filePath(QStringLiteral("stored.VYN"));
    const QString back = work().filePath(QStringLiteral("plainback.VYN"));
    for (auto _ : state) {
        QFile::remove(stored);
        QFile::remove(back);
        if (!QFile::copy(source, stored) || !QFile::copy(stored, back)) {
            state.SkipWithError("copy failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * 2 * ArchiveSize);
}

double minimum(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(BM_RefreshAndLookUp2000Projects)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimum)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Archive100MB_PlainCopy)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimum)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Archive100MB_LocalFileService)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimum)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Nothing lands in the user's own folders.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (!fillProjects()) {
        std::fprintf(stderr, "the local server database could not be filled\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
