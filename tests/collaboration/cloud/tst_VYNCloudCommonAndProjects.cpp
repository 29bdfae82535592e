#include "IVYNSQLiteModelMgr.h"
#include "IVYNSimpleRecord.h"
#include "IVYNSimpleTable.h"
#include "IVYNSimpleTableSchema.h"
#include "LoopbackHttpServer.h"
#include "VYNCWLogin.h"
#include "VYNCloudCWCommonImpl.h"
#include "VYNCloudCWProjectListImpl.h"
#include "VYNCollaborator.h"
#include "VYNProjectInfo.h"
#include "VYNSQLiteModel.h"
#include "VYNUser.h"
#include "vyncloudtestsupport.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vyncloudtestsupport;

namespace {

const QByteArray Api = QByteArrayLiteral("/ostrelveltdb-v1/vyn/api");

struct Canned
{
    int status = 200;
    QByteArray body = "{}";
    int delayMs = 0;
};

// Counts activities at chosen times of day.
class ClockedCommon : public VYNCloudCWCommonImpl
{
public:
    using VYNCloudCWCommonImpl::recordActivityAt;
};

// A loopback data API and account service with canned answers by target;
// the collaborator's login manager is logged in as Alice.
class VYNCloudDataApi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.start());
        writeConfig(m_server.url(QString()));
        m_server.setHandler([this](const LoopbackHttpServer::Request &request, LoopbackHttpServer::Response &response) {
            QMutexLocker locker(&m_lock);
            const Canned canned = m_answers.value(request.target, Canned{404, "{}", 0});
            response.status = canned.status;
            response.body = canned.body;
            response.delayMs = canned.delayMs;
            return true;
        });
        answer("/ostrelveltauth-v1/oauth/token", 200, R"({"access_token":"tok-9"})");
        answer("/ostrelveltauth-v1/api/user-admin-account", 200, R"({"Name":"Alice Moss","companyAccount":"moss-qs"})");
        answer(Api + "/projects", 200, R"({"data":[]})");

        VYNCollaborator *collaborator = VYNCollaborator::getInstance();
        collaborator->setCollaborationServer(VYNCollaborator::CloudServer);
        collaborator->initLoginManager();
        m_login = collaborator->loginManager();
        ASSERT_NE(m_login, nullptr);
        ASSERT_EQ(m_login->login(QStringLiteral("alice@example.com"), QStringLiteral("pw"), QString(), QString(),
                                 QString()),
                  1);
        m_server.clearRequests();
    }

    void TearDown() override
    {
        m_server.stop();
        removeConfig();
    }

    void answer(const QByteArray &target, int status, const QByteArray &body, int delayMs = 0)
    {
        QMutexLocker locker(&m_lock);
        m_answers.insert(target, Canned{status, body, delayMs});
    }

    QList<LoopbackHttpServer::Request> requests() const { return m_server.requests(); }

    static QJsonObject bodyObject(const LoopbackHttpServer::Request &request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }

    LoopbackHttpServer m_server;
    QMutex m_lock;
    QHash<QByteArray, Canned> m_answers;
    VYNCWLogin *m_login = nullptr;
};

IVYNSimpleTable *unitTable(const QString &name)
{
    IVYNSimpleTable *table = IVYNSimpleTable::create(name);
    table->schema()->addField(QStringLiteral("Name"));
    table->schema()->addField(QStringLiteral("Rate"));
    for (const auto &row : {qMakePair(QStringLiteral("m"), 1.5), qMakePair(QStringLiteral("kg"), 2.0)}) {
        IVYNSimpleRecord *record = table->newRecord();
        record->setValue(QStringLiteral("Name"), row.first);
        record->setValue(QStringLiteral("Rate"), row.second);
        table->append(record);
    }
    return table;
}

} // namespace

TEST_F(VYNCloudDataApi, WritesATableAsIndentedStringsAndKeepsItOnlyWhenTheServerTakesIt)
{
    VYNCloudCWCommonImpl common;
    std::unique_ptr<IVYNSimpleTable> refused(unitTable(QStringLiteral("Unit")));
    answer(Api + "/tables/unit", 500, "{}");
    EXPECT_FALSE(common.updateTable(refused.get(), 0));

    IVYNSimpleTable *table = unitTable(QStringLiteral("Unit"));
    answer(Api + "/tables/unit", 200, "{}");
    ASSERT_TRUE(common.updateTable(table, 0));

    const QList<LoopbackHttpServer::Request> sent = requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].method, QByteArrayLiteral("PUT"));
    EXPECT_EQ(sent[1].target, Api + "/tables/unit");
    EXPECT_EQ(sent[1].header("Authorization"), QByteArrayLiteral("Bearer tok-9"));
    EXPECT_TRUE(sent[1].body.contains('\n'));
    const QJsonArray rows = QJsonDocument::fromJson(sent[1].body).array();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("Name")), QJsonValue(QStringLiteral("m")));
    EXPECT_TRUE(rows[1].toObject().value(QStringLiteral("Rate")).isString());

    // The written table is the cached one: no read goes out.
    m_server.clearRequests();
    EXPECT_EQ(common.cachedTable(QStringLiteral("Unit")), table);
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(VYNCloudDataApi, ReadsRowsByTheirJsonTypesAndReplacesTheCachedTable)
{
    VYNCloudCWCommonImpl common;
    answer(Api + "/tables/style", 200, R"({"data":[{"Name":"a","Size":9,"Bold":true},{"Name":"b","Extra":1}]})");
    IVYNSimpleTable *first = common.getTable(QStringLiteral("Style"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(requests().first().target, Api + "/tables/style");
    EXPECT_EQ(first->name(), QStringLiteral("Style"));
    // Fields come from the first row only.
    ASSERT_EQ(first->schema()->fieldCount(), 3);
    EXPECT_FALSE(first->schema()->hasField(QStringLiteral("Extra")));
    ASSERT_EQ(first->count(), 2);
    EXPECT_EQ(first->records(0)->value(QStringLiteral("Size"))->toInt(), 9);
    EXPECT_EQ(first->records(0)->value(QStringLiteral("Bold"))->type(), QVariant::Bool);
    EXPECT_FALSE(first->records(1)->value(QStringLiteral("Bold"))->isValid());

    IVYNSimpleTable *second = common.getTable(QStringLiteral("Style"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(common.cachedTable(QStringLiteral("Style")), second);

    // A failed read answers null and leaves the cache as it was.
    answer(Api + "/tables/style", 404, "{}");
    EXPECT_EQ(common.getTable(QStringLiteral("Style")), nullptr);
    EXPECT_EQ(common.cachedTable(QStringLiteral("Style")), second);
}

TEST_F(VYNCloudDataApi, AnEmptyServerTableComesFromTheLocalDictionaryButAFailedReadDoesNot)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SysInfo.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sysinfo-fixture"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE UnitDict (ID INTEGER PRIMARY KEY, Name TEXT, Code TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO UnitDict VALUES (1, 'metre', 'm'), (2, 'tonne', 't')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sysinfo-fixture"));
    std::unique_ptr<IVYNSQLiteModel> model(CreateSQLiteModel(file, false, QString(), QString()));
    ASSERT_NE(model, nullptr);
    SQLiteModelMgr()->addModel(model.get(), QStringLiteral("SysInfo.db"));

    VYNCloudCWCommonImpl common;
    answer(Api + "/tables/unit", 200, R"({"data":[]})");
    IVYNSimpleTable *unit = common.getTable(QStringLiteral("Unit"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->name(), QStringLiteral("Unit"));
    EXPECT_FALSE(unit->schema()->hasField(QStringLiteral("ID")));
    EXPECT_TRUE(unit->schema()->hasField(QStringLiteral("Code")));
    ASSERT_EQ(unit->count(), 2);
    EXPECT_EQ(unit->records(1)->value(QStringLiteral("Name"))->toString(), QStringLiteral("tonne"));

    answer(Api + "/tables/unit", 404, "{}");
    EXPECT_EQ(common.getTable(QStringLiteral("Unit")), nullptr);
    // No dictionary of that name: null.
    answer(Api + "/tables/colour", 200, "{}");
    EXPECT_EQ(common.getTable(QStringLiteral("Colour")), nullptr);

    SQLiteModelMgr()->removeModel(QStringLiteral("SysInfo.db"));
}

TEST_F(VYNCloudDataApi, ReportsWorkingTimeAfterFiveActiveMinutesOnly)
{
    struct Case
    {
        const char *what;
        QList<int> gaps;
        int reports;
    };
    const Case cases[] = {
        {"100 s apart, the third reaches 300", {100, 100, 100}, 1},
        {"exactly 300 s counts", {300}, 1},
        {"301 s apart is idle", {301, 301, 301}, 0},
    };
    for (const Case &c : cases) {
        m_server.clearRequests();
        ClockedCommon common;
        QTime now = QTime::currentTime();
        for (int gap : c.gaps) {
            now = now.addSecs(gap);
            common.recordActivityAt(now);
        }
        const QList<LoopbackHttpServer::Request> sent = requests();
        ASSERT_EQ(sent.size(), c.reports) << c.what;
        if (c.reports) {
            EXPECT_EQ(sent[0].method, QByteArrayLiteral("POST"));
            EXPECT_EQ(sent[0].target, Api + "/workingtime");
            const QJsonObject body = bodyObject(sent[0]);
            EXPECT_EQ(body, (QJsonObject{{QStringLiteral("service"), QStringLiteral("logworkingtime")},
                                         {QStringLiteral("email"), QStringLiteral("alice@example.com")},
                                         {QStringLiteral("workingTime"), 5}}))
                << c.what;
        }
    }

    // Nobody logged in: the minutes are dropped without a request.
    m_login->logout(QStringLiteral("alice@example.com"));
    m_server.clearRequests();
    ClockedCommon common;
    common.recordActivityAt(QTime::currentTime().addSecs(300));
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(VYNCloudDataApi, ProjectListLoadsOnCreationWithTheBuiltInLibrariesLast)
{
    answer(Api + "/projects", 200,
           R"({"data":[{"Description":"Depot","Type":"Project","ProjectGUID":"{g1}","CreatorName":"Bob","CreatorEmail":"bob@example.com"},
                       {"Description":"Loose","ProjectGUID":"{g2}"}]})");
    VYNCloudCWProjectListImpl list;
    ASSERT_EQ(requests().size(), 1);
    EXPECT_EQ(requests().first().method, QByteArrayLiteral("GET"));

    VYNProjectInfo *depot = list.getProjectInfoByGUID(QStringLiteral("{g1}"));
    ASSERT_NE(depot, nullptr);
    EXPECT_EQ(depot->status(), VYNProjectInfo::Closed);
    const VYNUser bob(QStringLiteral("Bob"), QStringLiteral("bob@example.com"));
    EXPECT_EQ(depot->permission(bob, VYNProjectInfo::Money), 3);
    ASSERT_NE(list.getProjectInfoByGUID(QStringLiteral("{g2}")), nullptr);
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{g2}"))->type(), QString());

    // A failed reload keeps the list; an empty one leaves only the built-ins.
    answer(Api + "/projects", 500, "{}");
    EXPECT_FALSE(list.syncProjectGroups());
    EXPECT_NE(list.getProjectInfoByGUID(QStringLiteral("{g1}")), nullptr);
    answer(Api + "/projects", 200, R"({"data":[]})");
    EXPECT_TRUE(list.syncProjectGroups());
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{g1}")), nullptr);
    VYNCWProjectList::ProjectMap all = list.projectGroups(VYNCWProjectList::ptRateLibrary, true, true);
    QStringList names;
    for (VYNProjectInfo *info : all.value(QStringLiteral("RateLibrary")))
        names << info->name();
    EXPECT_EQ(names, (QStringList{QStringLiteral("RateLibraryProject"), QStringLiteral("VYNInnerRateLibrary")}));
}

TEST_F(VYNCloudDataApi, NewProjectSendsTheCurrentUserAndFilesByTypeOnCodeOne)
{
    VYNCloudCWProjectListImpl list;
    struct Case
    {
        int type;
        QJsonValue sentType;
        const char *answer;
        bool added;
    };
    const Case cases[] = {
        {0, QStringLiteral("Project"), R"({"code":1})", true},
        {1, QStringLiteral("Stdlib"), R"({"code":1.0})", true},
        {3, QJsonValue(QJsonValue::Undefined), R"({"code":1})", true},
        {0, QStringLiteral("Project"), R"({"code":0})", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString guid = QStringLiteral("{new-%1}").arg(++n);
        answer(Api + "/projects", 200, c.answer);
        m_server.clearRequests();
        QJsonObject unused;
        EXPECT_EQ(bool(list.newProject(c.type, QStringLiteral("Job %1").arg(n), guid, 0, unused, nullptr, QString())),
                  c.added)
            << n;
        ASSERT_EQ(requests().size(), 1);
        const QJsonObject body = bodyObject(requests().first());
        EXPECT_EQ(requests().first().method, QByteArrayLiteral("POST"));
        EXPECT_EQ(body.value(QStringLiteral("service")), QJsonValue(QStringLiteral("newproject")));
        EXPECT_EQ(body.value(QStringLiteral("Type")), c.sentType) << n;
        EXPECT_EQ(body.value(QStringLiteral("CreatorEmail")), QJsonValue(QStringLiteral("alice@example.com")));
        EXPECT_EQ(body.value(QStringLiteral("LastEditorName")), QJsonValue(QStringLiteral("Alice Moss")));
        EXPECT_EQ(body.value(QStringLiteral("Amount")), QJsonValue(QStringLiteral("0.00")));
        EXPECT_EQ(body.value(QStringLiteral("LogVersion")), QJsonValue(-1));
        VYNProjectInfo *info = list.getProjectInfoByGUID(guid);
        EXPECT_EQ(info != nullptr, c.added) << n;
        if (info) {
            EXPECT_EQ(info->type(), c.sentType.toString());
        }
    }
}

TEST_F(VYNCloudDataApi, RemoveRenameExistsAndOpenFollowTheServer)
{
    answer(Api + "/projects", 200,
           R"({"data":[{"Description":"Depot","Type":"Project","ProjectGUID":"{g1}"},
                       {"Description":"Annex","Type":"Project","ProjectGUID":"{g2}"}]})");
    VYNCloudCWProjectListImpl list;
    m_server.clearRequests();

    // Rename: unknown GUID sends nothing; a refusal keeps the name.
    EXPECT_FALSE(list.renameProject(QString(), QStringLiteral("X"), QStringLiteral("{nope}"), nullptr));
    EXPECT_TRUE(requests().isEmpty());
    answer(Api + "/projects/{g1}", 500, "{}");
    EXPECT_FALSE(list.renameProject(QString(), QStringLiteral("Yard"), QStringLiteral("{g1}"), nullptr));
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{g1}"))->name(), QStringLiteral("Depot"));
    answer(Api + "/projects/{g1}", 200, "{}");
    EXPECT_TRUE(list.renameProject(QString(), QStringLiteral("Yard"), QStringLiteral("{g1}"), nullptr));
    EXPECT_EQ(requests().last().method, QByteArrayLiteral("PUT"));
    EXPECT_EQ(bodyObject(requests().last()).value(QStringLiteral("Description")), QJsonValue(QStringLiteral("Yard")));
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{g1}"))->name(), QStringLiteral("Yard"));

    // Exists: a name in memory sends nothing; others ask, encoded.
    m_server.clearRequests();
    EXPECT_TRUE(list.existsProject(QStringLiteral("Yard")));
    EXPECT_TRUE(requests().isEmpty());
    answer(Api + "/projects/exist?description=a%20b%26c%2B", 200, "{}");
    EXPECT_TRUE(list.existsProject(QStringLiteral("a b&c+")));
    ASSERT_EQ(requests().size(), 1);
    answer(Api + "/projects/exist?description=a%20b%26c%2B", 200, R"({"code":1})");
    EXPECT_FALSE(list.existsProject(QStringLiteral("a b&c+")));

    // Remove: an opened project keeps its record; an unknown GUID still asks.
    EXPECT_TRUE(list.openProject(QStringLiteral("{g1}"), QString()));
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{g1}"))->status(), VYNProjectInfo::Opened);
    answer(Api + "/projects/{g1}", 200, "{}");
    answer(Api + "/projects/{g2}", 200, "{}");
    answer(Api + "/projects/{gone}", 200, "{}");
    int changes = 0;
    QObject::connect(&list, &VYNCWProjectList::changed, [&changes] { ++changes; });
    EXPECT_TRUE(list.removeProject(QStringLiteral("{g1}")));
    EXPECT_NE(list.getProjectInfoByGUID(QStringLiteral("{g1}")), nullptr);
    EXPECT_TRUE(list.removeProject(QStringLiteral("{g2}")));
    EXPECT_EQ(list.getProjectInfoByGUID(QStringLiteral("{g2}")), nullptr);
    m_server.clearRequests();
    EXPECT_TRUE(list.removeProject(QStringLiteral("{gone}")));
    ASSERT_EQ(requests().size(), 1);
    EXPECT_EQ(requests().first().method, QByteArrayLiteral("DELETE"));
    EXPECT_EQ(changes, 3);
    answer(Api + "/projects/{g1}", 403, "{}");
    EXPECT_FALSE(list.removeProject(QStringLiteral("{g1}")));
    EXPECT_EQ(changes, 3);

    // A nested update holds back the reload's signal.
    list.beginUpdate();
    EXPECT_TRUE(list.syncProjectGroups());
    list.endUpdate();
    EXPECT_EQ(changes, 3);
}

TEST_F(VYNCloudDataApi, GeneratedNameNeedsStatus200AndData)
{
    VYNCloudCWProjectListImpl list;
    answer(Api + "/projects/generate", 200, R"({"data":{"Description":"Project-3"}})");
    EXPECT_EQ(list.genProjectName(), QStringLiteral("Project-3"));
    answer(Api + "/projects/generate", 200, R"({"other":1})");
    EXPECT_TRUE(list.genProjectName().isEmpty());
    answer(Api + "/projects/generate", 500, R"({"data":{"Description":"Project-4"}})");
    EXPECT_TRUE(list.genProjectName().isEmpty());
}
