#include "IVYNCWProjectAdditionalInfo.h"
#include "IVYNSQLiteModel.h"
#include "LoopbackHttpServer.h"
#include "VYNCWFileService.h"
#include "VYNCWFileServiceProgress.h"
#include "VYNCWIDManager.h"
#include "VYNCWLogin.h"
#include "VYNCWProjectData.h"
#include "VYNCloudCWFileServiceImpl.h"
#include "VYNCloudCWIDManagerImpl.h"
#include "VYNCloudFileCache.h"
#include "VYNCollaborator.h"
#include "VYNNetworkImpl.h"
#include "VYNProjectModel.h"
#include "VYNTestProject.h"
#include "VYNUser.h"
#include "kvdcommon.h"
#include "../cloud/vyncloudtestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vyncloudtestsupport;

namespace {

const QByteArray TokenPath = QByteArrayLiteral("/ostrelveltauth-v1/oauth/token");
const QByteArray AccountPath = QByteArrayLiteral("/ostrelveltauth-v1/api/user-admin-account");
const QString Company = QStringLiteral("moss-qs");
const QString Bucket = QStringLiteral("veltrane-vyn");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString md5(const QString &text)
{
    return VYNCloudCWFileServiceImpl::md5Text(text);
}

VYNCollaborator *collaborator()
{
    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    collaborator->setCollaborationServer(VYNCollaborator::CloudServer);
    return collaborator;
}

// A logged-in cloud collaborator whose object storage is a folder.
class CloudFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_server.start());
        m_server.setHandler([this](const LoopbackHttpServer::Request &request, LoopbackHttpServer::Response &response) {
            QMutexLocker locker(&m_lock);
            if (request.target == TokenPath) {
                response.body = R"({"access_token":"tok-1","token_type":"bearer"})";
                return true;
            }
            if (request.target == AccountPath) {
                response.body = R"({"Name":"Alice Moss","companyAccount":"moss-qs"})";
                return true;
            }
            response.status = m_status;
            response.body = m_body;
            return true;
        });
        writeConfig(m_server.url(QString()));

        m_cache = VYNCloudFileCache::instance()->folder();
        ASSERT_FALSE(m_cache.isEmpty());
        QDir(m_cache).removeRecursively();

        m_storage = m_dir.path() + QStringLiteral("/storage");
        m_library.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/libVYNTestStorage.so"));
        ASSERT_TRUE(m_library.load()) << qPrintable(m_library.errorString());
        m_setRoot = reinterpret_cast<void (*)(const QString &)>(m_library.resolve("test_storage_set_root"));
        ASSERT_NE(m_setRoot, nullptr);
        m_setRoot(m_storage);
        auto *network = dynamic_cast<VYNNetworkImpl *>(VYNNetwork::getInstance());
        ASSERT_NE(network, nullptr);
        network->setAwsLibraryPath(m_library.fileName());

        VYNCollaborator *cloud = collaborator();
        cloud->initLoginManager();
        m_login = cloud->loginManager();
        ASSERT_NE(m_login, nullptr);
        ASSERT_EQ(m_login->login(QStringLiteral("alice@example.com"), QStringLiteral("pw"), QString(), QString(),
                                 QString()),
                  1);
        ASSERT_NE(m_login->currentUser(), nullptr);
        m_files = cloud->fileService();
        ASSERT_NE(m_files, nullptr);
        m_server.clearRequests();
    }

    void TearDown() override
    {
        m_server.stop();
        removeConfig();
        QDir(m_cache).removeRecursively();
    }

    // Amount updates of a project ("PUT .../projects/<guid>"); loading the project list is not one.
    int amountRequests() const
    {
        int count = 0;
        for (const LoopbackHttpServer::Request &request : m_server.requests()) {
            if (request.method == "PUT" && request.target.contains("/projects/"))
                ++count;
        }
        return count;
    }

    // A storage without a folder refuses every transfer.
    void storageWorks(bool works) { m_setRoot(works ? m_storage : QString()); }

    QString sharedObject(const QString &serverFile) const
    {
        return m_storage + QLatin1Char('/') + Bucket + QLatin1Char('/') + md5(Company) + QLatin1Char('/') + serverFile;
    }

    QString archiveObject(const QString &serverFile) const
    {
        return m_storage + QLatin1Char('/') + Bucket + QLatin1Char('/') + md5(Company) + QLatin1Char('/')
               + md5(m_login->currentUser()->email()) + QLatin1Char('/') + serverFile;
    }

    QString local(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir m_dir;
    LoopbackHttpServer m_server;
    QMutex m_lock;
    int m_status = 200;
    QByteArray m_body = "{}";
    QLibrary m_library;
    void (*m_setRoot)(const QString &) = nullptr;
    QString m_storage;
    QString m_cache;
    VYNCWLogin *m_login = nullptr;
    VYNCWFileService *m_files = nullptr;
};

} // namespace

TEST_F(CloudFiles, SharedFileIsFetchedOnceThenServedFromTheCache)
{
    ASSERT_TRUE(writeFile(sharedObject(QStringLiteral("forms/rates.xlsx")), "first"));
    const QString target = local(QStringLiteral("rates.xlsx"));

    ASSERT_TRUE(m_files->download(QStringLiteral("forms/rates.xlsx"), target, nullptr));
    EXPECT_EQ(readFile(target), QByteArray("first"));
    EXPECT_EQ(readFile(m_cache + QStringLiteral("rates.xlsx")), QByteArray("first"));
    EXPECT_EQ(QFileInfo(m_cache).permissions() & 0x0077, QFileDevice::Permissions());

    // A newer stored copy is not fetched while the cache holds the name.
    ASSERT_TRUE(writeFile(sharedObject(QStringLiteral("forms/rates.xlsx")), "second"));
    const QString again = local(QStringLiteral("again.xlsx"));
    ASSERT_TRUE(writeFile(again, "old"));
    ASSERT_TRUE(m_files->downloadReportFile(QStringLiteral("forms/rates.xlsx"), again, nullptr));
    EXPECT_EQ(readFile(again), QByteArray("first"));
    EXPECT_TRUE(m_files->hasUpload(QString(), QStringLiteral("rates.xlsx"), 0));
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(CloudFiles, FailedDownloadLeavesTargetAndCacheAsTheyWere)
{
    const QString target = local(QStringLiteral("keep.txt"));
    ASSERT_TRUE(writeFile(target, "kept"));
    EXPECT_FALSE(m_files->download(QStringLiteral("missing.txt"), target, nullptr));
    EXPECT_FALSE(m_files->download(QStringLiteral("missing.VYN"), target, nullptr));
    EXPECT_EQ(readFile(target), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(m_cache + QStringLiteral("missing.txt")));
    EXPECT_FALSE(m_files->hasUpload(QString(), QStringLiteral("missing.txt"), 0));

    // A storage that refuses moves nothing.
    storageWorks(false);
    ASSERT_TRUE(writeFile(sharedObject(QStringLiteral("there.txt")), "stored"));
    EXPECT_FALSE(m_files->download(QStringLiteral("there.txt"), target, nullptr));
    EXPECT_FALSE(m_files->upload(target, QStringLiteral("new.txt"), nullptr));
    EXPECT_EQ(readFile(target), QByteArray("kept"));
}

TEST_F(CloudFiles, ArchivesAreKeyedByUserAndSharedFilesByCompany)
{
    const QString source = local(QStringLiteral("source.bin"));
    ASSERT_TRUE(writeFile(source, "bytes"));
    struct Case
    {
        const char *serverFile;
        bool archive;
    };
    for (const Case &c : {Case{"{A}.VYN", true}, Case{"{B}.vyn", true}, Case{"{C}.VyN", true},
                          Case{"{D}.VYN.bak", false}, Case{"docs/plan.pdf", false}}) {
        const QString name = QString::fromLatin1(c.serverFile);
        ASSERT_TRUE(m_files->upload(source, name, nullptr)) << c.serverFile;
        const QString object = c.archive ? archiveObject(name) : sharedObject(name);
        EXPECT_EQ(readFile(object), QByteArray("bytes")) << c.serverFile;
        EXPECT_EQ(QFileInfo::exists(m_cache + QFileInfo(name).fileName()), !c.archive) << c.serverFile;
    }
}

TEST_F(CloudFiles, ASymlinkInTheCacheIsNeitherReadNorWrittenThrough)
{
    const QString outside = local(QStringLiteral("outside.txt"));
    ASSERT_TRUE(writeFile(outside, "secret"));
    ASSERT_TRUE(QDir().mkpath(m_cache));
    ASSERT_TRUE(QFile::link(outside, m_cache + QStringLiteral("link.txt")));
    ASSERT_TRUE(writeFile(sharedObject(QStringLiteral("link.txt")), "stored"));

    const QString target = local(QStringLiteral("target.txt"));
    ASSERT_TRUE(m_files->download(QStringLiteral("link.txt"), target, nullptr));
    EXPECT_EQ(readFile(target), QByteArray("stored"));
    EXPECT_EQ(readFile(outside), QByteArray("secret"));
}

TEST_F(CloudFiles, TransfersReportProgressThroughTheCallersObject)
{
    const QString source = local(QStringLiteral("big.VYN"));
    ASSERT_TRUE(writeFile(source, QByteArray(1000, 'x')));
    VYNCWFileServiceProgress up(false, nullptr);
    VYNCWFileServiceProgress down(true, nullptr);
    QList<qint64> sent;
    QList<qint64> received;
    QObject::connect(&up, &VYNCWFileServiceProgress::uploadProgress,
                     [&sent](qint64 done, qint64 total) { sent << done << total; });
    QObject::connect(&down, &VYNCWFileServiceProgress::downloadProgress,
                     [&received](qint64 done, qint64 total) { received << done << total; });
    ASSERT_TRUE(m_files->upload(source, QStringLiteral("big.VYN"), &up));
    ASSERT_TRUE(m_files->download(QStringLiteral("big.VYN"), local(QStringLiteral("back.VYN")), &down));
    EXPECT_EQ(sent, (QList<qint64>{500, 1000, 1000, 1000}));
    EXPECT_EQ(received, (QList<qint64>{500, 1000, 1000, 1000}));
}

TEST_F(CloudFiles, SharedUploadToACachedNameOnlyReplacesTheCachedCopy)
{
    const QString source = local(QStringLiteral("source.txt"));
    ASSERT_TRUE(writeFile(source, "one"));
    ASSERT_TRUE(m_files->upload(source, QStringLiteral("notes.txt"), nullptr));
    ASSERT_TRUE(writeFile(source, "two"));
    ASSERT_TRUE(m_files->upload(source, QStringLiteral("notes.txt"), nullptr));
    EXPECT_EQ(readFile(sharedObject(QStringLiteral("notes.txt"))), QByteArray("one"));
    EXPECT_EQ(readFile(m_cache + QStringLiteral("notes.txt")), QByteArray("two"));
}

TEST_F(CloudFiles, HasUploadAsksOnlyForTheBuiltInLibraryArchives)
{
    EXPECT_TRUE(m_files->hasUpload(QString(), QStringLiteral("{0000}.VYN"), 0));
    const QString library = QStringLiteral("{4bc795a6-8ab1-4745-ab5b-2c3ec3fa6d85}.VYN");
    EXPECT_FALSE(m_files->hasUpload(QString(), library, 0));
    ASSERT_TRUE(writeFile(archiveObject(library), "lib"));
    EXPECT_TRUE(m_files->hasUpload(QString(), library, 0));
}

TEST_F(CloudFiles, BuiltInLibraryIsSeededFromTheCacheOnFirstDownload)
{
    const QString guid = QStringLiteral("{5e7c38ff-98c8-46ca-b40b-9397f7bc0a8f}");
    const QString target = local(QStringLiteral("library.VYN"));
    EXPECT_FALSE(m_files->download(QString(), target, guid));
    EXPECT_FALSE(QFileInfo::exists(target));

    ASSERT_TRUE(writeFile(m_cache + guid + QStringLiteral(".VYN"), "seed"));
    ASSERT_TRUE(m_files->download(QString(), target, guid));
    EXPECT_EQ(readFile(archiveObject(guid + QStringLiteral(".VYN"))), QByteArray("seed"));
    EXPECT_EQ(readFile(target), QByteArray("seed"));
}

TEST_F(CloudFiles, ProjectArchiveGoesUpAndDownWithoutAnAmountRequest)
{
    const QString guid = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    const QString archive = local(QStringLiteral("project.VYN"));
    ASSERT_TRUE(writeFile(archive, "archive"));
    QMap<QString, QVariant> info;
    info.insert(QStringLiteral("Amount"), QStringLiteral("12.50"));
    // No project list holds the GUID, so the amount is not sent.
    ASSERT_TRUE(m_files->upload(archive, QString(), guid, info, -1, QString()));
    EXPECT_EQ(readFile(archiveObject(guid + QStringLiteral(".VYN"))), QByteArray("archive"));

    const QString copy = local(QStringLiteral("copy.VYN"));
    ASSERT_TRUE(writeFile(copy, "older"));
    ASSERT_TRUE(m_files->download(QString(), copy, guid));
    EXPECT_EQ(readFile(copy), QByteArray("archive"));
    EXPECT_EQ(amountRequests(), 0);

    storageWorks(false);
    EXPECT_FALSE(m_files->upload(archive, QString(), guid, info, -1, QString()));
}

TEST_F(CloudFiles, AddressFormsUseTheServiceProtocolAndPlainDownload)
{
    const QString source = local(QStringLiteral("up.txt"));
    ASSERT_TRUE(writeFile(source, "abc"));
    QJsonObject request;
    request.insert(QStringLiteral("ProjectGUID"), QStringLiteral("{P}"));
    m_files->upload(m_server.url(QStringLiteral("/files")), source, QStringLiteral("srv/up.txt"), request, true,
                    nullptr);
    EXPECT_EQ(request.value(QStringLiteral("service")).toString(), QStringLiteral("upload"));
    EXPECT_EQ(request.value(QStringLiteral("LocalFileName")).toString(), source);
    EXPECT_EQ(request.value(QStringLiteral("FileName")).toString(), QStringLiteral("srv/up.txt"));
    EXPECT_EQ(request.value(QStringLiteral("email")).toString(), m_login->currentUser()->email());
    EXPECT_EQ(request.value(QStringLiteral("md5")).toString(), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(request.value(QStringLiteral("ProjectGUID")).toString(), QStringLiteral("{P}"));
    ASSERT_FALSE(m_server.requests().isEmpty());
    EXPECT_EQ(m_server.requests().first().target, QByteArrayLiteral("/files"));

    struct Case
    {
        int status;
        bool result;
    };
    for (const Case &c : {Case{200, true}, Case{404, false}, Case{500, false}}) {
        {
            QMutexLocker locker(&m_lock);
            m_status = c.status;
            m_body = "payload";
        }
        const QString target = local(QStringLiteral("down-%1.txt").arg(c.status));
        EXPECT_EQ(m_files->download(m_server.url(QStringLiteral("/get")), QStringLiteral("x.txt"), target, nullptr),
                  c.result)
            << c.status;
        if (c.result) {
            EXPECT_EQ(readFile(target), QByteArray("payload"));
        }
    }
}

TEST(VYNCloudFileCache, RefusesNamesThatAreNoPlainFileName)
{
    for (const char *name : {"", ".", "..", "a/..", "dir/", "a\\.."})
        EXPECT_TRUE(VYNCloudFileCache::plainFileName(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_TRUE(VYNCloudFileCache::plainFileName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")).isEmpty());
    EXPECT_EQ(VYNCloudFileCache::plainFileName(QStringLiteral("x/y\\z.txt")), QStringLiteral("z.txt"));
}

namespace {

// A project made from the template, with rows written straight into its file.
class CloudIds : public ::testing::Test
{
protected:
    // The template's own rows are removed, so the project holds only what a test writes.
    void SetUp() override
    {
        ASSERT_TRUE(m_project.isValid());
        QStringList clear;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tables"));
            db.setDatabaseName(m_project.path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> "
                                           "'sqlite_sequence'"),
                            db);
            while (query.next())
                clear << QStringLiteral("DELETE FROM \"%1\"").arg(query.value(0).toString());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tables"));
        execute(clear);
    }

    void execute(const QStringList &statements)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ids"));
            db.setDatabaseName(m_project.path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString &statement : statements)
                EXPECT_TRUE(query.exec(statement)) << qPrintable(statement);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ids"));
    }

    IVYNSQLiteModel *model()
    {
        if (!m_model)
            m_model.reset(CreateDBModel(m_project.path(), false, QString(), QString()));
        return m_model.get();
    }

    vyntest::VYNTestProject m_project;
    std::unique_ptr<IVYNSQLiteModel> m_model;
};

} // namespace

TEST_F(CloudIds, CountsOnFromTheLargestIdOfAnyTable)
{
    execute({QStringLiteral("INSERT INTO ProjectInfo (ItemID) VALUES (41)"),
             QStringLiteral("INSERT INTO ProjectInfoDetail (ItemID) VALUES (7)"),
             QStringLiteral("UPDATE sqlite_sequence SET seq = 900")});
    ASSERT_NE(model(), nullptr);
    VYNCloudCWIDManagerImpl ids;
    EXPECT_TRUE(ids.load(model()));
    EXPECT_EQ(ids.genID(model()), 42);
    EXPECT_EQ(ids.genID(model()), 43);

    // A fresh manager scans again; reload rescans the kept model.
    VYNCloudCWIDManagerImpl other;
    EXPECT_EQ(other.genID(model()), 42);
    EXPECT_TRUE(ids.reload(nullptr));
    EXPECT_EQ(ids.genID(nullptr), 42);
}

TEST_F(CloudIds, EmptyProjectStartsAtOneAndEveryRecordIsHeld)
{
    ASSERT_NE(model(), nullptr);
    VYNCloudCWIDManagerImpl ids;
    ids.refresh();
    EXPECT_TRUE(ids.load(model()));
    EXPECT_EQ(ids.genID(model()), 1);

    QString info = QStringLiteral("untouched");
    EXPECT_TRUE(ids.checkOut(1, 5, info));
    EXPECT_EQ(ids.queryCheckOutState(1, 5, info), 1);
    EXPECT_EQ(info, QStringLiteral("untouched"));
    EXPECT_EQ(ids.hasCheckOut(1, 5, false), CheckedOutBySelf);
    EXPECT_TRUE(ids.isCheckedOut(2, 9));
    EXPECT_TRUE(ids.checkIn(1, QList<int>{5}));
    EXPECT_TRUE(ids.checkInAll());
}

namespace {

// What an open project hands to saving: a local save that may fail and the archive it names.
class SavedProject : public IVYNCWProjectAdditionalInfo
{
public:
    void setProject(IVYNProject *) override {}
    void additionalInfo(QMap<QString, QVariant> &info) override
    {
        info.insert(QStringLiteral("ProjectFile"), file);
        info.insert(QStringLiteral("Amount"), QStringLiteral("0.00"));
    }
    bool saveProject() override
    {
        ++saves;
        return saved;
    }

    QString file;
    bool saved = true;
    int saves = 0;
};

} // namespace

TEST_F(CloudFiles, SavingSavesLocallyThenUploadsTheArchive)
{
    const QString guid = QStringLiteral("{99999999-8888-7777-6666-555555555555}");
    VYNCWProjectData *data = collaborator()->projectDataSynchronizer(guid);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->projectGUID(), guid);

    SavedProject project;
    project.file = local(QStringLiteral("saved.VYN"));
    ASSERT_TRUE(writeFile(project.file, "saved"));
    const QString object = archiveObject(guid + QStringLiteral(".VYN"));

    project.saved = false;
    EXPECT_EQ(data->saveProject(&project), 10);
    EXPECT_FALSE(QFileInfo::exists(object));

    project.saved = true;
    storageWorks(false);
    EXPECT_EQ(data->saveProject(&project), 6);
    EXPECT_FALSE(QFileInfo::exists(object));

    storageWorks(true);
    EXPECT_EQ(data->saveProject(&project), 1);
    EXPECT_EQ(readFile(object), QByteArray("saved"));
    EXPECT_EQ(project.saves, 3);
    EXPECT_EQ(data->syncLogs(), 1);
    EXPECT_EQ(amountRequests(), 0);
}
