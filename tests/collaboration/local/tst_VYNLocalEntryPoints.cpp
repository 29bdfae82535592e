#include "IVYNCWProjectAdditionalInfo.h"
#include "IVYNSQLiteModel.h"
#include "LocalStoreTest.h"
#include "VYNCWIDManager.h"
#include "VYNCWLogin.h"
#include "VYNCWProjectData.h"
#include "VYNCWProjectList.h"
#include "VYNCWUser.h"
#include "VYNCloudServerInfo.h"
#include "VYNCollaborator.h"
#include "VYNNetwork.h"
#include "VYNProjectInfo.h"
#include "VYNProjectModel.h"
#include "VYNTestProject.h"
#include "VYNUser.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

VYNCollaborator *localCollaborator()
{
    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    collaborator->setCollaborationServer(VYNCollaborator::LocalServer);
    return collaborator;
}

// Writes "Config.ini" in the config folder and makes the library read it afresh.
void configureHost(const QString &host)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/Veltrane/VYN/Config.ini");
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Cloud/host"), host);
    }
    IVYNSingleton<VYNCloudServerInfo>::delInstance();
    VYNNetwork::delInstance();
}

// The account service program with a users file of its own.
class AccountService
{
public:
    AccountService()
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
    }

    ~AccountService() { stop(); }

    bool addUser(const QString &name, const QString &password)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(program(), {QStringLiteral("--add-user"), name, QStringLiteral("--password"), password});
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    // The address the service listens on, empty when it did not start.
    QString start()
    {
        m_service.setProcessEnvironment(m_environment);
        m_service.start(program(), QStringList());
        if (!m_service.waitForStarted(10000))
            return QString();
        while (!m_service.canReadLine()) {
            if (!m_service.waitForReadyRead(10000))
                return QString();
        }
        const QByteArray line = m_service.readLine().trimmed();
        const QByteArray prefix = "Listening on ";
        return line.startsWith(prefix) ? QString::fromLatin1(line.mid(prefix.size())) : QString();
    }

    void stop()
    {
        if (m_service.state() != QProcess::NotRunning) {
            m_service.kill();
            m_service.waitForFinished(5000);
        }
    }

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/VYNLocalAccountService"); }

    QTemporaryDir m_data;
    QProcessEnvironment m_environment;
    QProcess m_service;
};

class LocalEntryPoints : public LocalStoreTest
{
protected:
    void TearDown() override
    {
        VYNCollaborator::getInstance()->resetAll(false);
        IVYNSingleton<VYNCloudServerInfo>::delInstance();
        VYNNetwork::delInstance();
        LocalStoreTest::TearDown();
    }
};

} // namespace

TEST_F(LocalEntryPoints, LogsInAtTheAccountService)
{
    AccountService service;
    ASSERT_TRUE(service.addUser(QStringLiteral("Dora@Example.com"), QStringLiteral("a b+c&d=e!")));
    const QString host = service.start();
    ASSERT_FALSE(host.isEmpty());
    configureHost(host);

    VYNCollaborator *collaborator = localCollaborator();
    collaborator->initLoginManager();
    VYNCWLogin *login = collaborator->loginManager();
    ASSERT_NE(login, nullptr);
    EXPECT_STREQ(login->metaObject()->className(), "VYNLocalCWLoginImpl");
    EXPECT_TRUE(login->searchServer(10).isEmpty());

    ASSERT_EQ(login->login(QStringLiteral("Dora@Example.com"), QStringLiteral("a b+c&d=e!"), QString(), QString(),
                           QString()),
              1);
    VYNUser *user = login->currentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->name(), QStringLiteral("Dora@Example.com"));
    EXPECT_EQ(user->email(), QStringLiteral("dora@example.com"));

    // A refused password leaves the user who is logged in.
    EXPECT_EQ(login->login(QStringLiteral("Dora@Example.com"), QStringLiteral("wrong"), QString(), QString(), QString()),
              239);
    EXPECT_EQ(login->currentUser(), user);

    service.stop();
    EXPECT_EQ(login->login(QStringLiteral("Dora@Example.com"), QStringLiteral("a b+c&d=e!"), QString(), QString(),
                           QString()),
              0);
    EXPECT_EQ(login->currentUser(), user);

    VYNCWUser *users = collaborator->userManager();
    ASSERT_NE(users, nullptr);
    EXPECT_STREQ(users->metaObject()->className(), "VYNLocalCWUserImpl");
    EXPECT_EQ(users->keepActive(), 1);
    EXPECT_TRUE(users->updateRoles());
}

namespace {

// Writes the statements straight into the project file.
void execute(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("localids"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QStringList clear;
        QSqlQuery tables(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> "
                                        "'sqlite_sequence'"),
                         db);
        while (tables.next())
            clear << QStringLiteral("DELETE FROM \"%1\"").arg(tables.value(0).toString());
        QSqlQuery query(db);
        for (const QString &statement : clear + statements)
            EXPECT_TRUE(query.exec(statement)) << qPrintable(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("localids"));
}

} // namespace

TEST_F(LocalEntryPoints, IdsCountOnFromTheLargestRecordId)
{
    const struct {
        const char *name;
        QStringList rows;
        int first;
    } cases[] = {
        {"largest of all tables", {"INSERT INTO ProjectInfo (ItemID) VALUES (41)",
                                   "INSERT INTO ProjectInfoDetail (ItemID) VALUES (7)",
                                   "UPDATE sqlite_sequence SET seq = 900"}, 42},
        {"no records", {}, 1},
    };
    VYNCollaborator *collaborator = localCollaborator();
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        vyntest::VYNTestProject file;
        ASSERT_TRUE(file.isValid());
        execute(file.path(), c.rows);
        std::unique_ptr<IVYNSQLiteModel> model(CreateDBModel(file.path(), false, QString(), QString()));
        ASSERT_NE(model, nullptr);

        VYNCWIDManager *ids = collaborator->idManager(QStringLiteral("{ids-%1}").arg(++project));
        ASSERT_NE(ids, nullptr);
        EXPECT_STREQ(ids->metaObject()->className(), "VYNLocalCWIDManagerImpl");
        EXPECT_TRUE(ids->load(model.get()));
        EXPECT_EQ(ids->genID(model.get()), c.first);
        EXPECT_EQ(ids->genID(model.get()), c.first + 1);
        QString info;
        EXPECT_TRUE(ids->checkOut(1, c.first, info));
        EXPECT_TRUE(ids->checkInAll());
    }
}

namespace {

// An open project as saving sees it: a local save that may fail, the archive and the amount.
class SavedProject : public IVYNCWProjectAdditionalInfo
{
public:
    void setProject(IVYNProject *) override {}
    void additionalInfo(QMap<QString, QVariant> &info) override
    {
        info.insert(QStringLiteral("ProjectFile"), file);
        info.insert(QStringLiteral("Amount"), amount);
    }
    bool saveProject() override { return saved; }

    QString file;
    QString amount;
    bool saved = true;
};

} // namespace

TEST_F(LocalEntryPoints, SavingCopiesTheArchiveAndKeepsOnlyNonZeroAmounts)
{
    const QString guid = QStringLiteral("{b}");
    VYNCollaborator *collaborator = localCollaborator();
    VYNCWProjectList *projects = collaborator->projectListManager();
    ASSERT_NE(projects, nullptr);
    QJsonObject unused;
    ASSERT_TRUE(projects->newProject(0, QStringLiteral("Bridge"), guid, 0, unused, nullptr, QString()));
    VYNCWProjectData *data = collaborator->projectDataSynchronizer(guid);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(data->metaObject()->className(), "VYNLocalCWProjectDataImpl");

    QTemporaryDir work;
    SavedProject project;
    project.file = work.filePath(QStringLiteral("Bridge.VYN"));
    const QString stored = folder() + guid + QStringLiteral(".VYN");

    project.saved = false;
    EXPECT_EQ(data->saveProject(&project), 10);
    project.saved = true;
    EXPECT_EQ(data->saveProject(&project), 6);
    EXPECT_FALSE(QFile::exists(stored));

    QFile archive(project.file);
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    archive.write("archive");
    archive.close();

    // In memory the list shows what was saved; the row takes only a non-zero amount.
    const struct {
        QString sent;
        QString stored;
    } amounts[] = {{"12.50", "12.50"}, {"0.00", "12.50"}};
    for (const auto &amount : amounts) {
        SCOPED_TRACE(amount.sent.toStdString());
        project.amount = amount.sent;
        EXPECT_EQ(data->saveProject(&project), 1);
        EXPECT_TRUE(QFile::exists(stored));
        EXPECT_EQ(projects->getProjectInfoByGUID(guid)->amount(), amount.sent);
        ASSERT_TRUE(projects->syncProjectGroups());
        EXPECT_EQ(projects->getProjectInfoByGUID(guid)->amount(), amount.stored);
    }
}
