#include "projecttesthelpers.h"

#include "VYNInnerRLProjectConsts.h"
#include "VYNUpgradeDialog.h"
#include "VYNUpgradeHelper.h"
#include "VYNUpgradeTask.h"

#include <QDate>
#include <QKeyEvent>
#include <QMutex>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>

#include <functional>

using namespace projecttest;

namespace {

// What the test steps saw, shared with the worker thread.
struct StepLog
{
    void add(const QString &version, bool inMainThread)
    {
        QMutexLocker lock(&mutex);
        versions.append(version);
        mainThread.append(inMainThread);
    }
    QMutex mutex;
    QStringList versions;
    QList<bool> mainThread;
};

// A step of the test, registered for its lifetime. Its work writes a row of
// "ProjectInfoDetail" named after the version, then runs the extra work given.
class TestStep : public VYNUpgradeTask
{
public:
    using Work = std::function<bool(TestStep &)>;

    TestStep(const QString &version, VYNFlags<dbUpgrade::VYNUpgradeType> types, StepLog &log, Work work = {})
        : m_version(version), m_log(log), m_work(std::move(work))
    {
        m_upgradeTypes = types;
        VYNUpgradeHelper::getInstance()->registUpgradeTask(this);
    }
    ~TestStep() override { VYNUpgradeHelper::getInstance()->unregistUpgradeTask(this); }

    QString version() override { return m_version; }

    QSqlQuery &query() { return m_query; }
    QSqlDatabase database() const { return m_db; }
    QSqlDatabase templateDatabase() const { return m_templateDB; }
    QStringList keyFields;

    using VYNUpgradeTask::addRecordsFromTemplateTable;
    using VYNUpgradeTask::AlterTable;
    using VYNUpgradeTask::getRecordCount;
    using VYNUpgradeTask::getSqlMarks;
    using VYNUpgradeTask::getTablefields;
    using VYNUpgradeTask::isInnerRLProject;
    using VYNUpgradeTask::isPublishOrAddendum;
    using VYNUpgradeTask::isRecordExisted;
    using VYNUpgradeTask::isRLProject;
    using VYNUpgradeTask::isTriggerExisted;
    using VYNUpgradeTask::optimizeString;
    using VYNUpgradeTask::updateRecno;

protected:
    bool updateValue() override
    {
        m_log.add(m_version, QThread::currentThread() == QCoreApplication::instance()->thread());
        QSqlQuery insert(m_db);
        insert.prepare(QStringLiteral("INSERT INTO ProjectInfoDetail (Name, Content) VALUES (?, ?)"));
        insert.addBindValue(m_version);
        insert.addBindValue(QString::number(m_curUpgradeTypes.toInt()));
        if (!insert.exec())
            return false;
        return m_work ? m_work(*this) : true;
    }
    QStringList getTableKeyFields(const QString &table) override
    {
        return keyFields.isEmpty() ? VYNUpgradeTask::getTableKeyFields(table) : keyFields;
    }

private:
    QString m_version;
    StepLog &m_log;
    Work m_work;
};

// A user-information step: runs its own work, with no transaction of the base.
class UserInfoStep : public VYNUpgradeTask
{
public:
    explicit UserInfoStep(StepLog &log) : m_log(log)
    {
        m_upgradeTypes = dbUpgrade::UpgradeUserInfoDB;
        VYNUpgradeHelper::getInstance()->registUpgradeTask(this);
    }
    ~UserInfoStep() override { VYNUpgradeHelper::getInstance()->unregistUpgradeTask(this); }
    QString version() override { return QStringLiteral("U.0.0.3"); }
    bool upgrade(const QSqlDatabase &db, const QSqlDatabase &) override
    {
        m_log.add(version(), QThread::currentThread() == QCoreApplication::instance()->thread());
        QSqlQuery query(db);
        return query.exec(QStringLiteral("CREATE TABLE GridLayouts (Name TEXT)"));
    }

private:
    StepLog &m_log;
};

const VYNFlags<dbUpgrade::VYNUpgradeType> ProjectStep(dbUpgrade::UpgradeProjectDB);

class UpgradeRun : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(project.isValid()); }

    // The project database at an older version, with the extra SQL run on it; its bytes are kept.
    void prepare(const QByteArray &version, const QByteArray &sql = QByteArray())
    {
        ASSERT_TRUE(runScript(project.path(), "UPDATE DatabaseInfo SET DBVersion = '" + version + "';" + sql));
        before = readFile(project.path());
    }
    QString value(const QByteArray &sql) const { return queryText(project.path(), sql); }
    QString backup() const { return QFileInfo(project.path()).absolutePath() + QStringLiteral("/backup.db"); }
    QString details() const { return value("SELECT group_concat(Name, ',') FROM ProjectInfoDetail ORDER BY ItemID"); }
    VYNUpgradeHelper *helper() const { return VYNUpgradeHelper::getInstance(); }

    vyntest::VYNTestProject project;
    QByteArray before;
    StepLog log;
};

} // namespace

TEST_F(UpgradeRun, CurrentOrNewerDatabasesAreLeftAsTheyAre)
{
    TestStep step(QStringLiteral("2.0.0.131"), ProjectStep, log);
    const struct
    {
        QByteArray version;
        VYNUpgradeHelper::VYNUpgradeResult expected;
    } cases[] = {
        {"2.0.0.130", VYNUpgradeHelper::UpgradeNotNeeded},
        {"2.0.0.131", VYNUpgradeHelper::UpgradeDBNewer},
        {"2.1.0.0", VYNUpgradeHelper::UpgradeDBNewer},
        {"0.0.0.0", VYNUpgradeHelper::UpgradeDBNewer},
    };
    for (const auto &c : cases) {
        prepare(c.version);
        EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB), c.expected) << c.version.constData();
        EXPECT_EQ(readFile(project.path()), before) << c.version.constData();
        EXPECT_FALSE(QFileInfo::exists(backup()));
    }
    EXPECT_TRUE(log.versions.isEmpty());
    EXPECT_EQ(helper()->upgradeProjecDB(project.dir() + QStringLiteral("/missing.db"), dbUpgrade::UpgradeProjectDB),
              VYNUpgradeHelper::UpgradeFailed);
}

TEST_F(UpgradeRun, RunsTheNewerStepsOfItsKindInVersionOrderInTheWorkerThread)
{
    const VYNFlags<dbUpgrade::VYNUpgradeType> both = ProjectStep | dbUpgrade::UpgradeTenderSourceDB;
    TestStep tenderOnly(QStringLiteral("2.0.0.125"), dbUpgrade::UpgradeTenderSourceDB, log);
    TestStep later(QStringLiteral("2.0.0.110"), both, log);
    TestStep ninth(QStringLiteral("2.0.0.109"), ProjectStep, log);
    TestStep same(QStringLiteral("2.0.0.100"), ProjectStep, log);
    TestStep older(QStringLiteral("2.0.0.99"), ProjectStep, log);
    TestStep tenth(QStringLiteral("2.0.0.101"), ProjectStep, log);
    prepare("2.0.0.100");

    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB), VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_EQ(log.versions, QStringList({"2.0.0.101", "2.0.0.109", "2.0.0.110"}));
    EXPECT_EQ(log.mainThread, QList<bool>({false, false, false}));
    EXPECT_EQ(details(), QStringLiteral("2.0.0.101,2.0.0.109,2.0.0.110"));
    // The kind of the run reaches the steps.
    EXPECT_EQ(value("SELECT Content FROM ProjectInfoDetail WHERE Name = '2.0.0.110'"), QStringLiteral("2"));
    EXPECT_EQ(value("SELECT COUNT(*) || ' ' || DBVersion || ' ' || ReleaseDate FROM DatabaseInfo"),
              QStringLiteral("1 2.0.0.130 ") + QDate::currentDate().toString(Qt::ISODate));
    EXPECT_FALSE(QFileInfo::exists(backup()));

    // A project made from a tender package runs the steps of that kind.
    log.versions.clear();
    prepare("2.0.0.100", "DELETE FROM ProjectInfoDetail;");
    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeTenderSourceDB),
              VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_EQ(log.versions, QStringList({"2.0.0.110", "2.0.0.125"}));
    EXPECT_EQ(value("SELECT Content FROM ProjectInfoDetail WHERE Name = '2.0.0.110'"), QStringLiteral("4"));

    // A kind without steps still merges the tables and writes the version.
    log.versions.clear();
    prepare("2.0.0.100", "DROP TABLE Report;");
    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::VYNUpgradeType(8)), VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_TRUE(log.versions.isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Report'"), QStringLiteral("1"));
    EXPECT_EQ(value("SELECT DBVersion FROM DatabaseInfo"), QStringLiteral("2.0.0.130"));
}

TEST_F(UpgradeRun, ADatabaseWithoutVersionRunsEveryStep)
{
    TestStep first(QStringLiteral("2.0.0.1"), ProjectStep, log);
    TestStep last(QStringLiteral("2.0.0.130"), ProjectStep, log);
    prepare("", "DROP TABLE DatabaseInfo;");
    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB), VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_EQ(log.versions, QStringList({"2.0.0.1", "2.0.0.130"}));
    EXPECT_EQ(value("SELECT COUNT(*) || ' ' || DBVersion FROM DatabaseInfo"), QStringLiteral("1 2.0.0.130"));
}

TEST_F(UpgradeRun, AFailingStepPutsTheFileBackAsItWas)
{
    // The merge rebuilds a table and the first step writes, so there is work to undo.
    TestStep first(QStringLiteral("2.0.0.101"), ProjectStep, log);
    TestStep failing(QStringLiteral("2.0.0.102"), ProjectStep, log, [](TestStep &step) {
        return step.query().exec(QStringLiteral("UPDATE BillElement SET Description = 'changed'")) && false;
    });
    TestStep third(QStringLiteral("2.0.0.103"), ProjectStep, log);
    prepare("2.0.0.100", "ALTER TABLE BillItem DROP COLUMN SORCode; DROP TABLE Report;");

    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB), VYNUpgradeHelper::UpgradeFailed);
    EXPECT_EQ(log.versions, QStringList({"2.0.0.101", "2.0.0.102"}));
    EXPECT_EQ(readFile(project.path()), before);
    EXPECT_FALSE(QFileInfo::exists(backup()));
}

TEST_F(UpgradeRun, ABackupThatCannotBePutBackIsKept)
{
    // The step fails after something took the file's place, so the copy cannot go back.
    const QString path = project.path();
    TestStep failing(QStringLiteral("2.0.0.101"), ProjectStep, log, [path](TestStep &) {
        QFile::remove(path);
        QDir().mkdir(path);
        return false;
    });
    prepare("2.0.0.100");
    EXPECT_EQ(helper()->upgradeProjecDB(path, dbUpgrade::UpgradeProjectDB), VYNUpgradeHelper::UpgradeFailed);
    EXPECT_EQ(readFile(backup()), before);
}

TEST_F(UpgradeRun, ABackupLeftByAnEarlierRunIsNeverOverwritten)
{
    TestStep step(QStringLiteral("2.0.0.101"), ProjectStep, log);
    const QString kept = QFileInfo(project.path()).absolutePath() + QStringLiteral("/backup.1.db");
    const QString keptAgain = QFileInfo(project.path()).absolutePath() + QStringLiteral("/backup.2.db");
    for (const QByteArray &content : {QByteArray("first good copy"), QByteArray("second good copy")}) {
        prepare("2.0.0.100");
        ASSERT_TRUE(vyntest::writeFile(backup(), content));
        EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB),
                  VYNUpgradeHelper::UpgradeSuccess);
        EXPECT_FALSE(QFileInfo::exists(backup()));
    }
    EXPECT_EQ(readFile(kept), QByteArray("first good copy"));
    EXPECT_EQ(readFile(keptAgain), QByteArray("second good copy"));
}

TEST_F(UpgradeRun, AFailedMergePutsTheFileBack)
{
    // A table of the database in the way of the rebuild's working name.
    prepare("2.0.0.100", "ALTER TABLE BillItem DROP COLUMN SORCode; CREATE TABLE BillItem_temp (x);"
                         "INSERT INTO BillItem_temp VALUES (1);");
    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB), VYNUpgradeHelper::UpgradeFailed);
    EXPECT_EQ(readFile(project.path()), before);
    EXPECT_FALSE(QFileInfo::exists(backup()));
}

TEST_F(UpgradeRun, RebuiltTablesKeepTheirCommonColumnsAndTheLinksOfOtherTables)
{
    prepare("2.0.0.100",
            "INSERT INTO BillElement (ItemID, recno, ItemPID, ItemType, Description) VALUES (2, 1, 1, 1, 'Bill');"
            "INSERT INTO BillItem (ItemID, recno, BillElementID, ItemType, Description, Qty, Remark) VALUES"
            " (10, 0, 2, 1, 'Concrete', 12.5, 'kept'), (11, 1, 2, 1, 'Steel', 3, NULL);"
            "INSERT INTO ETenderPageRow (ItemID, recno, BillItemID) VALUES (1, 0, 10);"
            // The template's column is missing, one differs only in letter case.
            "ALTER TABLE BillItem DROP COLUMN SORCode;"
            "ALTER TABLE BillItem RENAME COLUMN Qty TO qty;"
            // Only the database has these: they stay.
            "ALTER TABLE ProjectInfo ADD COLUMN LocalNote TEXT; UPDATE ProjectInfo SET LocalNote = 'mine';"
            "CREATE TABLE LocalTable (Name TEXT); INSERT INTO LocalTable VALUES ('own');"
            // A table name in other letter case counts as present.
            "ALTER TABLE Report RENAME TO SomeReport; ALTER TABLE SomeReport RENAME TO report;");
    const QString childSchema = value("SELECT sql FROM sqlite_master WHERE name = 'ETenderPageRow'");

    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB), VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_EQ(value("SELECT group_concat(Description || '/' || Qty || '/' || ifnull(Remark, '-') || '/' "
                    "|| ifnull(SORCode, 'null'), ';') FROM BillItem WHERE ItemID >= 10 ORDER BY ItemID"),
              QStringLiteral("Concrete/12.5/kept/null;Steel/3.0/-/null"));
    EXPECT_EQ(value("SELECT name FROM pragma_table_info('BillItem') WHERE lower(name) = 'qty'"), QStringLiteral("Qty"));
    EXPECT_EQ(value("SELECT LocalNote FROM ProjectInfo"), QStringLiteral("mine"));
    EXPECT_EQ(value("SELECT Name FROM LocalTable"), QStringLiteral("own"));
    EXPECT_EQ(value("SELECT group_concat(name) FROM sqlite_master WHERE lower(name) LIKE 'report%'"),
              QStringLiteral("report"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%\\_temp' ESCAPE '\\'"), QStringLiteral("0"));
    // Other tables still link the rebuilt table, not its dropped working copy, and keep their rows.
    EXPECT_EQ(value("SELECT sql FROM sqlite_master WHERE name = 'ETenderPageRow'"), childSchema);
    EXPECT_EQ(value("SELECT BillItemID FROM ETenderPageRow"), QStringLiteral("10"));
    EXPECT_EQ(value("PRAGMA foreign_key_check"), QString());
}

TEST_F(UpgradeRun, TableNamesFromTheDatabaseAreQuoted)
{
    // Names holding quotes and blanks would break statements they were spliced into.
    bool checked = false;
    TestStep step(QStringLiteral("2.0.0.101"), ProjectStep, log, [&](TestStep &s) {
        QSqlQuery make(s.database());
        EXPECT_TRUE(make.exec(QStringLiteral("CREATE TABLE \"Odd \"\" Name\" (ItemID INTEGER, recno INTEGER)")));
        EXPECT_TRUE(make.exec(QStringLiteral("INSERT INTO \"Odd \"\" Name\" VALUES (7, 3)")));
        EXPECT_EQ(s.getRecordCount(QStringLiteral("Odd \" Name")), 1);
        EXPECT_TRUE(s.isRecordExisted(QStringLiteral("Odd \" Name"), QStringLiteral("ItemID"), QStringLiteral("7")));
        EXPECT_TRUE(s.updateRecno(QStringLiteral("Odd \" Name"), QStringLiteral("ItemID")));
        EXPECT_FALSE(s.isTriggerExisted(QStringLiteral("x\" OR 1=1 --")));
        checked = true;
        return true;
    });
    prepare("2.0.0.100");
    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB), VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_TRUE(checked);
    EXPECT_EQ(value("SELECT recno FROM \"Odd \"\" Name\""), QStringLiteral("0"));
}

TEST_F(UpgradeRun, StepToolsWorkOnTheDatabaseAndItsTemplate)
{
    bool checked = false;
    TestStep step(QStringLiteral("2.0.0.101"), ProjectStep, log, [&](TestStep &s) {
        // Template rows the database lacks come back, keyed by a text column holding a quote.
        s.keyFields = QStringList{QStringLiteral("ColumnName"), QStringLiteral("SceneFlag")};
        EXPECT_TRUE(s.addRecordsFromTemplateTable(QStringLiteral("BillItemColumnOrderDefault"), QString()));
        s.keyFields.clear();
        // Every row present by its key: nothing to add.
        EXPECT_TRUE(s.addRecordsFromTemplateTable(QStringLiteral("BillItemColumnOrderDefault"), QStringLiteral("recno >= 0")));
        EXPECT_TRUE(s.isRecordExisted(QStringLiteral("BillItemColumnOrderDefault"),
                                      QStringList{QStringLiteral("ColumnName")}, QStringList{QStringLiteral("It's")}));
        EXPECT_EQ(s.getSqlMarks({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), QStringLiteral("? ,? ,?"));
        EXPECT_EQ(s.optimizeString(QStringLiteral("It's")), QStringLiteral("It''s"));
        EXPECT_TRUE(s.getTablefields(QStringLiteral("BillItem")).contains(QStringLiteral("SORCode")));
        // The step's own rebuild keeps the values of the common columns.
        EXPECT_TRUE(s.AlterTable(QStringLiteral("BillElement"), s.database(), s.templateDatabase()));
        EXPECT_TRUE(s.isInnerRLProject());
        EXPECT_TRUE(s.isRLProject());
        EXPECT_TRUE(s.isPublishOrAddendum());
        checked = true;
        return true;
    });
    prepare("2.0.0.100",
            "UPDATE ProjectInfo SET ProjectType = 4, ProjectGuid = '{ca29577c-c28a-49c7-a42e-1b57df2a5abf}',"
            " OrginReportPublishVersion = '3';"
            "INSERT INTO BillItemColumnOrderDefault (ItemID, recno, ColumnName, SceneFlag) VALUES (900, 99, 'It''s', 0);"
            "DELETE FROM BillItemColumnOrderDefault WHERE ItemID IN (SELECT ItemID FROM BillItemColumnOrderDefault"
            " WHERE ItemID < 900 ORDER BY ItemID LIMIT 3);"
            "UPDATE BillElement SET Description = 'Root kept';");
    const QString templateRows = queryText(vyntest::templateDatabasePath(), "SELECT COUNT(*) FROM BillItemColumnOrderDefault");
    EXPECT_EQ(helper()->upgradeProjecDB(project.path(), dbUpgrade::UpgradeProjectDB), VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_TRUE(checked);
    EXPECT_EQ(value("SELECT COUNT(*) FROM BillItemColumnOrderDefault WHERE ItemID < 900"), templateRows);
    EXPECT_EQ(value("SELECT Description FROM BillElement WHERE ItemID = 1"), QStringLiteral("Root kept"));
}

TEST_F(UpgradeRun, RefusesProjectsWhoseExpandColumnFormulasCannotBeUpgraded)
{
    const struct
    {
        int ruleType;
        int itemType;
        VYNUpgradeHelper::VYNUpgradeResult expected;
    } cases[] = {
        {1, 2, VYNUpgradeHelper::UpgradeNotAllowed},
        {8, 2, VYNUpgradeHelper::UpgradeNotAllowed},
        {2, 2, VYNUpgradeHelper::UpgradeSuccess},
        {1, 1, VYNUpgradeHelper::UpgradeSuccess},
    };
    for (const auto &c : cases) {
        vyntest::VYNTestProject fresh;
        ASSERT_TRUE(fresh.isValid());
        ASSERT_TRUE(runScript(fresh.path(), QStringLiteral("UPDATE DatabaseInfo SET DBVersion = '2.0.0.100';"
                                                           "UPDATE ProjectInfo SET ProductRuleType = %1;"
                                                           "INSERT INTO BEExpandColumn (ItemType, Formula) VALUES (%2, 'A+B');")
                                                .arg(c.ruleType)
                                                .arg(c.itemType)
                                                .toUtf8()));
        const QByteArray original = readFile(fresh.path());
        EXPECT_EQ(helper()->upgradeProjecDB(fresh.path(), dbUpgrade::UpgradeProjectDB), c.expected) << c.ruleType;
        if (c.expected == VYNUpgradeHelper::UpgradeNotAllowed) {
            EXPECT_EQ(readFile(fresh.path()), original);
        }
    }
}

TEST(UpgradeUserInfo, RunsItsStepsInTheCallingThreadAgainstTheUserInfoTemplate)
{
    StepLog log;
    UserInfoStep step(log);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("UserInfo.db"));
    ASSERT_TRUE(vyntest::copyTemplateDatabase(file, QStringLiteral("userinfo.db")));
    ASSERT_TRUE(runScript(file, "UPDATE DatabaseInfo SET DBVersion = 'U.0.0.1';"));
    EXPECT_EQ(VYNUpgradeHelper::getInstance()->upgradeUserInfoDB(file), VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_EQ(log.versions, QStringList{QStringLiteral("U.0.0.3")});
    EXPECT_EQ(log.mainThread, QList<bool>{true});
    EXPECT_EQ(queryText(file, "SELECT DBVersion FROM DatabaseInfo"), QStringLiteral("U.0.0.3"));
    EXPECT_EQ(queryText(file, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'GridLayouts'"), QStringLiteral("1"));
    EXPECT_EQ(VYNUpgradeHelper::getInstance()->upgradeUserInfoDB(file), VYNUpgradeHelper::UpgradeNotNeeded);
}

TEST(UpgradeLibrary, WaitsInTheWindowThatCannotBeClosedByTheUser)
{
    // A library archive of the program folder, made from the template project database.
    const QString libraryId = QUuid::createUuid().toString();
    const QString archive = QCoreApplication::applicationDirPath() + QStringLiteral("/dbFile/") + libraryId + ".VYN";
    ASSERT_TRUE(VYNZipFile::compressFiles(archive, {{QStringLiteral("project.db"), vyntest::templateDatabasePath()}},
                                          QString()));
    vyntest::VYNTestProject project;
    ASSERT_TRUE(project.isValid());
    ASSERT_TRUE(runScript(project.path(), "UPDATE DatabaseInfo SET DBVersion = '2.0.0.100';"));

    // The step holds the run until the test has tried to close the window.
    QSemaphore release;
    StepLog log;
    TestStep step(QStringLiteral("2.0.0.101"), ProjectStep, log,
                  [&](TestStep &) { return release.tryAcquire(1, 30000); });
    bool stayedOpen = false;
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<VYNUpgradeDialog *>(widget);
            if (!dialog || !dialog->isVisible() || shown)
                continue;
            shown = true;
            EXPECT_TRUE(dialog->isModal());
            EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog, &escape);
            dialog->close();
            stayedOpen = dialog->isVisible();
            release.release();
        }
    });
    // A collaboration type other than 1 shows the window.
    if (VYNCollaborator::getCollaborationType() != 1)
        poll.start(10);
    else
        release.release();

    EXPECT_EQ(VYNUpgradeHelper::getInstance()->upgradeInnerRLProjecDB(project.path(), libraryId),
              VYNUpgradeHelper::UpgradeSuccess);
    EXPECT_EQ(log.versions, QStringList{QStringLiteral("2.0.0.101")});
    if (VYNCollaborator::getCollaborationType() != 1) {
        EXPECT_TRUE(shown);
        EXPECT_TRUE(stayedOpen);
    }
    EXPECT_EQ(queryText(project.path(), "SELECT DBVersion FROM DatabaseInfo"), QStringLiteral("2.0.0.130"));
    QFile::remove(archive);

    // An identifier that is no plain name reaches no file outside "dbFile".
    const QByteArray before = readFile(project.path());
    EXPECT_EQ(VYNUpgradeHelper::getInstance()->upgradeInnerRLProjecDB(project.path(), QStringLiteral("../dbFile/project")),
              VYNUpgradeHelper::UpgradeFailed);
    EXPECT_EQ(VYNUpgradeHelper::getInstance()->upgradeInnerRLProjecDB(project.path(), libraryId),
              VYNUpgradeHelper::UpgradeFailed);
    EXPECT_EQ(readFile(project.path()), before);
}

TEST(UpgradeDialog, ShowsTheWaitingTextAtItsFixedSize)
{
    VYNUpgradeDialog dialog(nullptr);
    EXPECT_EQ(dialog.size(), QSize(314, 187));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upgrading"));
    QStringList texts;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QString::fromUtf8("工程正在升级，请稍等。")));
    dialog.show();
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(VYNInnerRLProjectConsts, KnowsOnlyTheBuiltInLibrariesExactly)
{
    const struct
    {
        const char *guid;
        bool expected;
    } cases[] = {
        {"{ca29577c-c28a-49c7-a42e-1b57df2a5abf}", true},
        {"{CA29577C-C28A-49C7-A42E-1B57DF2A5ABF}", false},
        {"ca29577c-c28a-49c7-a42e-1b57df2a5abf", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VYNInnerRLProjectConsts::isInnerRLProject(QLatin1String(c.guid)), c.expected) << c.guid;
}

TEST(VYNFlags, TestsValuesLikeQFlags)
{
    using Types = VYNFlags<dbUpgrade::VYNUpgradeType>;
    const Types both = Types(dbUpgrade::UpgradeProjectDB) | dbUpgrade::UpgradeTenderSourceDB;
    EXPECT_TRUE(both.testFlag(dbUpgrade::UpgradeTenderSourceDB));
    EXPECT_FALSE(both.testFlag(dbUpgrade::UpgradeUserInfoDB));
    EXPECT_FALSE(both.testFlag(dbUpgrade::VYNUpgradeType(0)));
    EXPECT_TRUE(Types().testFlag(dbUpgrade::VYNUpgradeType(0)));
    EXPECT_FALSE(Types(dbUpgrade::UpgradeProjectDB).testFlag(dbUpgrade::VYNUpgradeType(6)));
    EXPECT_EQ(both.toInt(), 6);
}
