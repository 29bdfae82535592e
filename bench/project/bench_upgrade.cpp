// Upgrading a project database of 100,000 bill items through a step that rebuilds
// "BillItem" with a new column, against the same rebuild as plain SQL on one SQLite
// connection; and packing and unpacking its archive, against QuaZip alone.

#include "../benchtemplate.h"
#include "benchbill.h"
#include "VYNProjectFileMgr.h"
#include "VYNUpgradeHelper.h"
#include "VYNUpgradeTask.h"
#include "VYNZipFile.h"

#include <quazip5/JlCompress.h>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int ItemCount = 100000;

const char RebuildSql[] = "PRAGMA legacy_alter_table = ON;"
                          "ALTER TABLE BillItem RENAME TO BillItem_temp;"
                          "%1;"
                          "INSERT INTO BillItem (%2) SELECT %2 FROM BillItem_temp;"
                          "DROP TABLE BillItem_temp;"
                          "PRAGMA legacy_alter_table = OFF;";

// The template's definition of BillItem with one more column, and its column list.
QString newDefinition(const QString &definition)
{
    QString sql = definition;
    sql.insert(sql.lastIndexOf(QLatin1Char(')')), QStringLiteral(", BenchNote TEXT DEFAULT ''"));
    return sql;
}

// The step brings the database from "2.0.0.129" to the template's "2.0.0.130".
class RebuildStep : public VYNUpgradeTask
{
public:
    RebuildStep()
    {
        m_upgradeTypes = dbUpgrade::UpgradeProjectDB;
        VYNUpgradeHelper::getInstance()->registUpgradeTask(this);
    }
    ~RebuildStep() override { VYNUpgradeHelper::getInstance()->unregistUpgradeTask(this); }
    QString version() override { return QStringLiteral("2.0.0.130"); }

protected:
    bool updateValue() override
    {
        if (!m_templateQuery.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND tbl_name = 'BillItem'"))
            || !m_templateQuery.next())
            return false;
        const QString definition = newDefinition(m_templateQuery.value(0).toString());
        m_templateQuery.finish();
        const QString columns = getTablefields(QStringLiteral("BillItem")).join(QLatin1Char(','));
        for (const QString &statement : QString::fromLatin1(RebuildSql).arg(definition, columns).split(QLatin1Char(';'))) {
            if (!statement.trimmed().isEmpty() && !m_query.exec(statement))
                return false;
        }
        return true;
    }
};

// A project database of 100,000 priced bill items at the version before the template's, and its archive.
class Source
{
public:
    Source()
    {
        m_database = m_dir.path() + QStringLiteral("/source.db");
        benchtemplate::copyTemplateDatabase(m_database);
        benchbill::writeBillItems(m_database, "UPDATE DatabaseInfo SET DBVersion = '2.0.0.129';", ItemCount);
        m_password = m_dir.path() + QStringLiteral("/password.pwd");
        QFile password(m_password);
        password.open(QIODevice::WriteOnly);
        password.write("bench");
        password.close();
        m_archive = m_dir.path() + QStringLiteral("/Bench.VYN3");
        VYNZipFile::compressFiles(m_archive, {{QStringLiteral("project.db"), m_database},
                                              {QStringLiteral("password.pwd"), m_password}},
                                  QString());
    }

    QString database() const { return m_database; }
    QString password() const { return m_password; }
    QString archive() const { return m_archive; }
    // A fresh folder for one round.
    QString folder(const char *name)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + QLatin1String(name) + QString::number(++m_round);
        QDir().mkpath(path);
        return path;
    }

private:
    QTemporaryDir m_dir;
    QString m_database;
    QString m_password;
    QString m_archive;
    int m_round = 0;
};

Source &source()
{
    static Source instance;
    return instance;
}

void BM_UpgradeRebuildStep(benchmark::State &state)
{
    source();
    RebuildStep step;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = source().folder("upgrade") + QStringLiteral("/project.db");
        QFile::copy(source().database(), file);
        state.ResumeTiming();
        if (VYNUpgradeHelper::getInstance()->upgradeProjecDB(file, dbUpgrade::UpgradeProjectDB)
            != VYNUpgradeHelper::UpgradeSuccess)
            state.SkipWithError("upgrade failed");
    }
}

void BM_PlainSqlRebuild(benchmark::State &state)
{
    source();
    // The definition and columns as the step reads them from the template.
    sqlite3 *templateDb = nullptr;
    sqlite3_open_v2((QCoreApplication::applicationDirPath() + QStringLiteral("/dbFile/project.db")).toUtf8().constData(),
                    &templateDb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *read = nullptr;
    sqlite3_prepare_v2(templateDb, "SELECT sql, (SELECT group_concat(name) FROM pragma_table_info('BillItem')) "
                                   "FROM sqlite_master WHERE name = 'BillItem'", -1, &read, nullptr);
    sqlite3_step(read);
    const QString definition = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(read, 0)));
    const QString columns = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(read, 1)));
    sqlite3_finalize(read);
    sqlite3_close(templateDb);
    const QByteArray sql = (QStringLiteral("BEGIN;") + QString::fromLatin1(RebuildSql).arg(newDefinition(definition), columns)
                            + QStringLiteral("UPDATE DatabaseInfo SET DBVersion = '2.0.0.130';COMMIT;"))
                               .toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = source().folder("plain") + QStringLiteral("/project.db");
        QFile::copy(source().database(), file);
        state.ResumeTiming();
        sqlite3 *db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("rebuild failed");
        sqlite3_close(db);
    }
}

void BM_ArchiveUnpack(benchmark::State &state)
{
    source();
    for (auto _ : state) {
        VYNProjectFileMgr manager(source().archive(), source().folder("unpack"));
        if (manager.open() != VYNProjectFileMgr::pfsOpened)
            state.SkipWithError("unpack failed");
    }
}

void BM_QuaZipUnpack(benchmark::State &state)
{
    source();
    for (auto _ : state) {
        if (JlCompress::extractDir(source().archive(), source().folder("quaunpack")).size() != 2)
            state.SkipWithError("unpack failed");
    }
}

void BM_ArchivePack(benchmark::State &state)
{
    source();
    for (auto _ : state) {
        state.PauseTiming();
        const QString archive = source().folder("pack") + QStringLiteral("/Bench.VYN3");
        QFile::copy(source().archive(), archive);
        VYNProjectFileMgr manager(archive, source().folder("packwork"));
        manager.open();
        state.ResumeTiming();
        if (!manager.save())
            state.SkipWithError("pack failed");
    }
}

void BM_QuaZipPack(benchmark::State &state)
{
    source();
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = source().folder("quapack");
        QFile::copy(source().database(), folder + QStringLiteral("/project.db"));
        QFile::copy(source().password(), folder + QStringLiteral("/password.pwd"));
        state.ResumeTiming();
        if (!JlCompress::compressFiles(folder + QStringLiteral("/Bench.VYN3"),
                                       {folder + QStringLiteral("/project.db"), folder + QStringLiteral("/password.pwd")}))
            state.SkipWithError("pack failed");
    }
}

} // namespace

BENCHMARK(BM_UpgradeRebuildStep)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainSqlRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArchiveUnpack)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuaZipUnpack)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArchivePack)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuaZipPack)->Unit(benchmark::kMillisecond)->Iterations(5);
