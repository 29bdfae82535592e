#include "projectfixture.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTableSchema.h"
#include "VYNCWProjectList.h"
#include "VYNCheckInOutDelegate.h"
#include "VYNCollector.h"
#include "VYNException.h"
#include "VYNLog.h"
#include "VYNProjectAttachMgr.h"
#include "VYNProjectFileMgr.h"
#include "VYNProjectInfo.h"
#include "kvdcommon.h"
#include "vynfileutils.h"
#include "vyntestzip.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

using namespace projecttest;

namespace {

using Project = ProjectFixture;

// A project whose database holds a further project and contract information.
class ProjectWithRows : public ProjectFixture
{
protected:
    QByteArray extraSql() const override
    {
        return "INSERT INTO ProjectInfo (ItemID, recno, ProjectGuid, ProjectName, ProjectKind, ProjectType, "
               "ProjectState) VALUES (2, 1, '{second}', 'Annex', 1, 3, 0);"
               "INSERT INTO ContractProjectDetailInfo (ItemID, recno, Locked, TenderProjGUID) "
               "VALUES (1, 0, 0, '{tender}');";
    }
};

// A project whose stored settings lie outside what the program can use.
class ProjectWithStrayNumbers : public ProjectFixture
{
protected:
    QByteArray extraSql() const override
    {
        return "INSERT INTO FloatFormating (recno, ItemType, Decimal, FormulaMode, DisplayDecimal, CalcMode) "
               "VALUES (0, 4, 2, 5, 2147483647, 0);"
               "UPDATE ProjectInfo SET ProjectAmount = 57544432717.67, ProductRuleType = 42;";
    }
};

QString logText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Makes writes into a folder fail for real while it lives: a read-only folder
// and database file, or a file size limit that no write may pass (a full disk).
// Root passes file permissions, so the folder's permissions are made to count by
// dropping the rights that override them from this thread while it lives.
class DeniedWrites
{
public:
    enum Kind { ReadOnly, Full };

    DeniedWrites(Kind kind, const QString &folder)
        : m_kind(kind)
        , m_folder(folder)
    {
        if (kind == ReadOnly) {
            setOverrideRights(false);
            QFile::setPermissions(m_folder + QStringLiteral("/project.db"), QFile::ReadOwner);
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        } else {
            m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_previousLimit);
            rlimit limit = m_previousLimit;
            limit.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    ~DeniedWrites()
    {
        if (m_kind == ReadOnly) {
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(m_folder + QStringLiteral("/project.db"), QFile::ReadOwner | QFile::WriteOwner);
            setOverrideRights(true);
        } else {
            setrlimit(RLIMIT_FSIZE, &m_previousLimit);
            std::signal(SIGXFSZ, m_previousSignal);
        }
    }

    // Whether a write into the folder fails now.
    bool denies() const
    {
        QFile probe(m_folder + QStringLiteral("/probe.bin"));
        const bool written = probe.open(QIODevice::WriteOnly) && probe.write(QByteArray(4096, 'x')) == 4096
                             && probe.flush();
        probe.close();
        QFile::remove(probe.fileName());
        return !written;
    }

private:
    static void setOverrideRights(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        const quint32 rights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        data[0].effective = on ? data[0].effective | (data[0].permitted & rights) : data[0].effective & ~rights;
        syscall(SYS_capset, &header, data);
    }

    Kind m_kind;
    QString m_folder;
    rlimit m_previousLimit{};
    void (*m_previousSignal)(int) = SIG_DFL;
};

// The names of what a folder holds, sub-folders included.
QStringList folderContent(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

} // namespace

TEST(ProjectSaving, ChangesTheWorkingFolderRefusesMakeTheSaveFail)
{
    const struct {
        DeniedWrites::Kind kind;
        bool inMemory;
    } cases[] = {{DeniedWrites::ReadOnly, false},
                 {DeniedWrites::Full, false},
                 {DeniedWrites::ReadOnly, true},
                 {DeniedWrites::Full, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", in memory " << c.inMemory);
        QTemporaryDir dir;
        const QString archive = makeArchive(dir.path(), QStringLiteral("Tower"), QStringLiteral("{tower}"));
        ASSERT_FALSE(archive.isEmpty());
        const QByteArray before = readFile(archive);
        const QString work = dir.filePath(QStringLiteral("work"));
        QDir().mkpath(work);
        VYNBaseProject project(archive, nullptr, work, true, false, c.inMemory);
        const IVYNRecordPtr info = project.DatabaseModel()->findTable(QStringLiteral("ProjectInfo"))->firstRecord();
        ASSERT_TRUE(info);
        {
            DeniedWrites denied(c.kind, work);
            if (!denied.denies())
                GTEST_SKIP() << "writes into a folder cannot be made to fail on this machine";
            info->setAsString(QStringLiteral("ProjectName"), QStringLiteral("Renamed"));
            if (!c.inMemory) {
                EXPECT_EQ(info->asString(QStringLiteral("ProjectName")), QStringLiteral("Tower"))
                    << "a refused write does not show as done";
            }
            EXPECT_FALSE(project.save());
        }
        EXPECT_EQ(readFile(archive), before);
    }
}

TEST(ProjectOpening, AFailedOpenSaysWhyAndLeavesTheWorkingFolderAsItWas)
{
    QTemporaryDir dir;
    vyntest::VYNTestProject template_;
    ASSERT_TRUE(template_.isValid());
    writeFile(dir.filePath(QStringLiteral("files/password.pwd")), "pwd");
    writeFile(dir.filePath(QStringLiteral("files/empty.db")), QByteArray());
    writeFile(dir.filePath(QStringLiteral("files/text.db")), "SQLite format 2, not really");
    writeFile(dir.filePath(QStringLiteral("files/a.txt")), "attachment");
    const auto packed = [&](const char *name, const QMap<QString, QString> &entries) {
        const QString archive = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(VYNZipFile::compressFiles(archive, entries, QString()));
        return archive;
    };
    const QString password = dir.filePath(QStringLiteral("files/password.pwd"));
    const QString attachment = dir.filePath(QStringLiteral("files/a.txt"));
    const QString bzip2 = dir.filePath(QStringLiteral("bzip2.VYN3"));
    writeFile(bzip2, vyntest::rawZip({vyntest::storedZipEntry("Attachments/a.txt", "attachment"),
                                      vyntest::storedZipEntry("password.pwd", "pwd"),
                                      vyntest::bzip2ZipEntry("project.db")}));
    const struct {
        QString archive;
        const char *message;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.VYN3")), "The project archive does not exist"},
        {packed("nodb.VYN3", {{QStringLiteral("password.pwd"), password}, {QStringLiteral("Attachments/a.txt"), attachment}}),
         "The project archive holds no project database"},
        {bzip2, "The project archive cannot be unpacked"},
        {packed("empty.VYN3", {{QStringLiteral("project.db"), dir.filePath(QStringLiteral("files/empty.db"))},
                               {QStringLiteral("Attachments/a.txt"), attachment}}),
         "The project database cannot be loaded"},
        {packed("text.VYN3", {{QStringLiteral("project.db"), dir.filePath(QStringLiteral("files/text.db"))},
                              {QStringLiteral("Attachments/a.txt"), attachment}}),
         "The project database cannot be loaded"},
        // The same folder opens a sound archive afterwards.
        {packed("sound.VYN3", {{QStringLiteral("project.db"), template_.path()}, {QStringLiteral("password.pwd"), password}}),
         nullptr},
    };
    int round = 0;
    for (const auto &c : cases) {
        for (const bool inMemory : {false, true}) {
            SCOPED_TRACE(testing::Message() << QFileInfo(c.archive).fileName().toStdString() << ", in memory "
                                            << inMemory);
            // A folder that holds a file of its own, and one that the opening makes.
            const QString kept = dir.filePath(QStringLiteral("kept%1").arg(++round));
            writeFile(kept + QStringLiteral("/notes.txt"), "mine");
            const QString made = dir.filePath(QStringLiteral("made%1").arg(round));
            for (const QString &work : {kept, made}) {
                try {
                    VYNBaseProject project(c.archive, nullptr, work, true, false, inMemory);
                    EXPECT_EQ(c.message, nullptr) << "opened";
                    EXPECT_TRUE(project.DatabaseModel()->findTable(QStringLiteral("ProjectInfo")));
                    continue;
                } catch (const VYNException &e) {
                    ASSERT_NE(c.message, nullptr) << e.message();
                    EXPECT_STREQ(e.message(), c.message);
                }
                if (work == kept)
                    EXPECT_EQ(folderContent(work), QStringList(QStringLiteral("notes.txt")));
                else
                    EXPECT_FALSE(QFileInfo::exists(work));
            }
        }
    }
}

TEST_F(Project, EditsGetIdsFromTheSequenceAndSurviveUndoRedoAndSaving)
{
    EXPECT_FALSE(project->isNeedSave());
    EXPECT_FALSE(project->canUnDo(false));
    EXPECT_FALSE(project->canReDo(false));
    EXPECT_EQ(project->projectGUID(), guid);
    EXPECT_EQ(project->projectName(), QStringLiteral("Tower"));

    const IVYNRecordPtr detail = addRow("ProjectInfoDetail", {{"Name", "Client"}, {"Content", "Harbour Board"}});
    const IVYNRecordPtr bill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}, {"Description", "Bill 1"}});
    const int detailId = detail->id();
    const int billId = bill->id();
    // One sequence for every table, counting on from the largest id of the database.
    EXPECT_GT(detailId, 29);
    EXPECT_EQ(billId, detailId + 1);
    EXPECT_EQ(server.calls("genID"), 2);
    project->logCommand(QStringLiteral("add client"), nullptr);

    EXPECT_TRUE(project->isNeedSave());
    EXPECT_TRUE(project->canUnDo(true));
    project->setPauseUndoRedo();
    EXPECT_FALSE(project->canUnDo(true));
    EXPECT_TRUE(project->canUnDo(false));
    project->setRenewUndoRedo();
    EXPECT_TRUE(project->canUnDo(true));

    project->undo(1);
    EXPECT_FALSE(table("ProjectInfoDetail")->findByID(detailId));
    EXPECT_TRUE(project->canReDo(true));
    project->redo(1);
    ASSERT_TRUE(table("ProjectInfoDetail")->findByID(detailId));
    EXPECT_EQ(table("BillElement")->findByID(billId)->asString(QStringLiteral("Description")), QStringLiteral("Bill 1"));
    EXPECT_EQ(server.calls("genID"), 2) << "undo and redo draw no ids";

    ASSERT_TRUE(project->save());
    project.reset();
    project = open();
    EXPECT_FALSE(project->isNeedSave());
    ASSERT_TRUE(table("ProjectInfoDetail")->findByID(detailId));
    EXPECT_EQ(table("ProjectInfoDetail")->findByID(detailId)->asString(QStringLiteral("Content")),
              QStringLiteral("Harbour Board"));

    // Dropping the edits since the last save.
    table("BillElement")->findByID(billId)->setAsString(QStringLiteral("Description"), QStringLiteral("Renamed"));
    project->logCommand(QStringLiteral("rename"), nullptr);
    project->clearCacheData();
    EXPECT_EQ(table("BillElement")->findByID(billId)->asString(QStringLiteral("Description")), QStringLiteral("Bill 1"));
    EXPECT_FALSE(project->canUnDo(false));
    EXPECT_FALSE(project->canReDo(false));
}

TEST_F(Project, InsertsWithoutAnIdAreRefused)
{
    const int before = table("ProjectInfoDetail")->recordsCount();
    server.refuseIds(true);
    addRow("ProjectInfoDetail", {{"Name", "refused"}}, false);
    EXPECT_EQ(table("ProjectInfoDetail")->recordsCount(), before);
    server.refuseIds(false);

    // A row inserted with its own id keeps it and draws none.
    IVYNRecordPtr row = table("ProjectInfoDetail")->newRecord();
    row->setAsInteger(QStringLiteral("ItemID"), 5000);
    const int drawn = server.calls("genID");
    ASSERT_TRUE(table("ProjectInfoDetail")->insertRecordEx(-1, row));
    EXPECT_EQ(row->id(), 5000);
    EXPECT_EQ(server.calls("genID"), drawn);
}

TEST(ProjectWithoutBackEnd, InsertsAreRefusedAndEveryPartIsEditable)
{
    VYNCollaborator::delInstance();
    VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, QStringLiteral("libNoSuchBackEnd.so"));
    QTemporaryDir dir;
    const QString archive = makeArchive(dir.path(), QStringLiteral("Alone"), QStringLiteral("{alone}"));
    VYNProject project(archive, nullptr, dir.path(), true, false, true);
    IVYNTable *details = project.DatabaseModel()->findTable(QStringLiteral("ProjectInfoDetail"));
    IVYNRecordPtr row = details->newRecord();
    EXPECT_FALSE(details->appendRecord(row));
    EXPECT_EQ(details->recordsCount(), 0);
    QString holder;
    EXPECT_EQ(project.checkInOutDelegate()->queryCheckOutState(BQModule, 1, holder), CheckedOutBySelf);
    EXPECT_TRUE(project.checkInOutDelegate()->canEdit(BQModule, 1));
    VYNCollaborator::delInstance();
}

TEST_F(Project, AFailedSaveLeavesTheOldArchive)
{
    const QByteArray before = readFile(archive);
    addRow("ProjectInfoDetail", {{"Name", "Client"}});
    project->logCommand(QStringLiteral("add"), nullptr);
    QFile::remove(project->projectFileMgr()->getPassWordFile());
    EXPECT_FALSE(project->save());
    EXPECT_EQ(readFile(archive), before);
}

TEST_F(Project, PasswordIsSetChangedAndRefused)
{
    EXPECT_EQ(project->password(), QStringLiteral("secret"));
    EXPECT_FALSE(project->setPassword(QStringLiteral("wrong"), QStringLiteral("new")));
    EXPECT_EQ(project->password(), QStringLiteral("secret"));
    ASSERT_TRUE(project->setPassword(QStringLiteral("secret"), QStringLiteral("新密码")));
    ASSERT_TRUE(project->save());
    project.reset();
    project = open();
    EXPECT_EQ(project->password(), QStringLiteral("新密码"));


    // A password file of another project opens nothing and changes nothing.
    const QString mismatch = makeArchive(dir.path(), QStringLiteral("Mismatch"), QStringLiteral("{mine}"),
                                         QStringLiteral("theirs"), QByteArray(), {}, QStringLiteral("{other}"));
    VYNProject foreign(mismatch, nullptr, dir.filePath(QStringLiteral("mismatch")), true, false, true);
    EXPECT_EQ(foreign.password(), QString());
    EXPECT_FALSE(foreign.setPassword(QString(), QStringLiteral("mine")));

    // A new GUID takes the password file along.
    project->setProjectGuid(QStringLiteral("{renamed}"));
    EXPECT_EQ(project->projectGUID(), QStringLiteral("{renamed}"));
    EXPECT_EQ(project->password(), QStringLiteral("新密码"));
}

TEST_F(Project, SavesAndUploadsThroughTheBackEnd)
{
    addRow("ProjectInfoDetail", {{"Name", "Client"}});
    project->logCommand(QStringLiteral("add"), nullptr);
    BoxAnswerer boxes;
    ASSERT_TRUE(project->saveAndUpload());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(project->isNeedSave()) << "the command lists are cleared after the upload";
    EXPECT_EQ(server.lastSaveInfo("ProjectFile"), archive);
    EXPECT_EQ(server.lastSaveInfo("ProjectLogFile"), project->logFile());
    EXPECT_EQ(server.lastSaveInfo("ProjectTempDirectory"), project->projectFileMgr()->tempDirectory());
    EXPECT_EQ(readFile(server.file(guid + QStringLiteral(".VYN3"))), readFile(archive));

    // A failed upload is shown, and the edits stay for another try.
    addRow("ProjectInfoDetail", {{"Name", "Architect"}});
    project->logCommand(QStringLiteral("add"), nullptr);
    QSignalSpy events(VYNCollector::getInstance(), &VYNCollector::onSendEvent);
    for (int code : {11, 4}) {
        server.setSaveResult(code);
        EXPECT_FALSE(project->saveAndUpload()) << code;
        EXPECT_TRUE(project->isNeedSave());
    }
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown.at(0).contains(QStringLiteral("保存失败：工程保存路径过长，请修改后重试。")));
    EXPECT_TRUE(boxes.shown.at(1).contains(QStringLiteral("保存失败：客户端合并日志失败，请重试。")));
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events.at(0).at(0).toString(), QStringLiteral("ExceptionMsg"));
    EXPECT_EQ(events.at(0).at(1).toString(), QStringLiteral("Merge log failed"));
}

TEST_F(Project, SaveToGivesTheServerVersionWithoutPricesToUsersWhoMayNotSeeThem)
{
    QString error;
    EXPECT_FALSE(project->saveTo(dir.filePath(QStringLiteral("out/Tower.VYN3")), error));
    EXPECT_EQ(error, QStringLiteral("更新工程出错。")) << "nothing on the server yet";

    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}, {"Qty", 10.0}, {"Rate", 12.5}, {"AdjRatio", 0.9}});
    project->logCommand(QStringLiteral("price"), nullptr);
    ASSERT_TRUE(project->saveAndUpload());
    QDir().mkpath(dir.filePath(QStringLiteral("out")));

    const QString stripped = dir.filePath(QStringLiteral("out/Stripped.VYN3"));
    ASSERT_TRUE(project->saveTo(stripped, error)) << error.toStdString();
    {
        VYNBaseProject copy(stripped, nullptr, dir.filePath(QStringLiteral("stripped")), true, false, false);
        const IVYNRecordPtr row = copy.DatabaseModel()->findTable(QStringLiteral("BillItem"))->findByID(item->id());
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->isNull(QStringLiteral("Rate")));
        EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("AdjRatio")), 1.0);
        EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 10.0) << "quantities stay";
    }

    logIn(true);
    const QString priced = dir.filePath(QStringLiteral("out/Priced.VYN3"));
    ASSERT_TRUE(project->saveTo(priced, error));
    VYNBaseProject copy(priced, nullptr, dir.filePath(QStringLiteral("priced")), true, false, false);
    EXPECT_DOUBLE_EQ(copy.DatabaseModel()->findTable(QStringLiteral("BillItem"))->findByID(item->id())->asDouble(
                         QStringLiteral("Rate")),
                     12.5);

    // A download that is no archive ends in the general error.
    writeFile(server.file(guid + QStringLiteral(".VYN3")), "not an archive");
    EXPECT_FALSE(project->saveTo(dir.filePath(QStringLiteral("out/Broken.VYN3")), error));
    EXPECT_EQ(error, QStringLiteral("未知错误。"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out/Broken.VYN3"))));
}

TEST_F(Project, AttachmentsAreCopiedUploadedAndFound)
{
    const QString source = dir.filePath(QStringLiteral("drawing.pdf"));
    writeFile(source, "drawing");
    ASSERT_TRUE(project->appendAttachFile(source, QStringLiteral("plan.pdf")));
    project->projectAttachMgr()->waitFor();
    const QString local = project->attachmentPath() + QStringLiteral("plan.pdf");
    EXPECT_EQ(readFile(local), QByteArray("drawing"));
    EXPECT_EQ(readFile(server.file(QStringLiteral("plan.pdf"))), QByteArray("drawing"));
    EXPECT_EQ(project->getAttachFile(QStringLiteral("plan.pdf"), getFileMD5(source).toUpper()), local);
    EXPECT_EQ(project->getAttachFile(QStringLiteral("plan.pdf"), QStringLiteral("0")), QString());
}

TEST_F(ProjectWithRows, VirtualProjectsAnswerForTheirRowAndBorrowTheFile)
{
    EXPECT_EQ(project->getOrCreateVirtualProject(QString()), project.get());
    EXPECT_EQ(project->getOrCreateVirtualProject(QStringLiteral("{none}")), nullptr);
    IVYNProject *annex = project->getOrCreateVirtualProject(QStringLiteral("{second}"));
    ASSERT_NE(annex, nullptr);
    EXPECT_EQ(project->getOrCreateVirtualProject(QStringLiteral("{second}")), annex);
    EXPECT_EQ(annex->getOrCreateVirtualProject(QStringLiteral("{second}")), annex) << "virtual projects do not nest";
    EXPECT_TRUE(annex->isVirtualProject());
    EXPECT_EQ(annex->masterProject(), project.get());
    EXPECT_EQ(annex->DatabaseModel(), project->DatabaseModel());
    EXPECT_EQ(annex->projectFileName(), project->projectFileName());
    EXPECT_EQ(annex->password(), QStringLiteral("secret"));
    EXPECT_EQ(annex->projectID(), 2);
    EXPECT_TRUE(annex->isTenderSubmission() == project->isTenderSubmission()) << "asked of the master";
    EXPECT_EQ(annex->projectType(), projectinfo::ptTenderSubmission);

    annex->setProjectGuid(QStringLiteral("{changed}"));
    EXPECT_EQ(annex->projectGUID(), QStringLiteral("{second}"));
    annex->setProjectName(QStringLiteral("Annex B"));
    EXPECT_EQ(annex->projectName(), QStringLiteral("Annex B"));
    EXPECT_EQ(project->projectName(), QStringLiteral("Tower"));
    EXPECT_TRUE(annex->isPageCooperate()) << "a territory that is not set reads as SG";
    EXPECT_FALSE(annex->isHKorTLDProject());

    QString name = QStringLiteral("kept");
    QString other = QStringLiteral("kept");
    EXPECT_FALSE(annex->prevProjectGuid(name, other));
    EXPECT_FALSE(annex->locked(name));
    EXPECT_EQ(name, QStringLiteral("kept"));
    EXPECT_FALSE(annex->getContractProjectInfoRecord());
    EXPECT_TRUE(annex->contractParentGuid().isEmpty());
    EXPECT_FALSE(annex->isLessEqualPublishedVersion(QString()));

    // Rows inserted through it draw their ids for the master's GUID; its steps are the master's.
    const int drawn = server.calls("genID");
    IVYNTable *details = annex->DatabaseModel()->findTable(QStringLiteral("ProjectInfoDetail"));
    IVYNRecordPtr row = details->newRecord();
    ASSERT_TRUE(details->appendRecord(row));
    EXPECT_EQ(server.calls("genID"), drawn + 1);
    annex->logCommand(QStringLiteral("add"), nullptr);
    EXPECT_TRUE(project->canUnDo(false));
    annex->undo(1);
    EXPECT_FALSE(details->findByID(row->id()));
    annex->redo(1);
    ASSERT_TRUE(annex->save());
    EXPECT_FALSE(project->containsProject(QStringLiteral("{none}")));
    EXPECT_TRUE(project->containsProject(QStringLiteral("{second}")));
}

TEST_F(ProjectWithRows, KindsStatesTerritoryAndLock)
{
    IVYNRecordPtr info = project->getProjectInfoRecord();
    struct Case
    {
        int type, state, territory;
        bool published, tender, contract, pageCooperate, hkOrTld;
    };
    const Case cases[] = {{0, 0, 0, false, false, false, true, false},
                          {3, 1, 1, true, true, false, true, true},
                          {5, 2, 8, false, false, true, true, true},
                          {5, 1, 2, true, false, true, false, false}};
    for (const Case &c : cases) {
        info->setAsInteger(QStringLiteral("ProjectType"), c.type);
        project->setProjectState(projectinfo::VYNProjectState(c.state));
        info->setAsInteger(QStringLiteral("ProductRuleType"), c.territory);
        EXPECT_EQ(project->isPublished(), c.published) << c.type << c.state << c.territory;
        EXPECT_EQ(project->isTenderSubmission(), c.tender);
        EXPECT_EQ(project->isContractProject(), c.contract);
        EXPECT_EQ(project->isPageCooperate(), c.pageCooperate);
        EXPECT_EQ(project->isHKorTLDProject(), c.hkOrTld);
    }

    EXPECT_FALSE(project->isLessEqualPublishedVersion(QStringLiteral("2.0.0.1")));
    project->setReportVersion(QStringLiteral("2.0.0.5"));
    EXPECT_TRUE(project->isLessEqualPublishedVersion(QStringLiteral("2.0.0.5")));
    EXPECT_FALSE(project->isLessEqualPublishedVersion(QStringLiteral("2.0.0.4")));

    EXPECT_EQ(project->contractParentGuid(), QStringLiteral("{tender}"));
    QString stored;
    EXPECT_FALSE(project->locked(stored));
    project->lock(QStringLiteral("bq-lock"));
    ASSERT_TRUE(project->locked(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("bq-lock"))) << "only a hash is kept";
    EXPECT_TRUE(VYNProject::lockPasswordMatches(stored, QStringLiteral("bq-lock")));
    EXPECT_FALSE(VYNProject::lockPasswordMatches(stored, QStringLiteral("bq-lok")));
    EXPECT_TRUE(VYNProject::lockPasswordMatches(QStringLiteral("plain"), QStringLiteral("plain")));
    EXPECT_TRUE(project->contractDocumentUploaded()) << "an uploaded contract document is the lock";
    EXPECT_TRUE(project->unlock());
    EXPECT_FALSE(project->locked(stored));
    EXPECT_TRUE(project->getContractProjectInfoRecord()->isNull(QStringLiteral("LockedPassWord")));
}

TEST_F(ProjectWithStrayNumbers, AHugeDisplayDecimalsSettingShowsTheAmountWithTheMostDecimalsShown)
{
    EXPECT_EQ(project->projectAmount(), QStringLiteral("57,544,432,717.670000000"));
}

// Each test runs in a process of its own, so setting the log up here touches no other test.
TEST_F(ProjectWithStrayNumbers, AnUnknownTerritoryIsLoggedAndReadAsSG)
{
    const QString logFile = dir.filePath(QStringLiteral("test.log"));
    ASSERT_TRUE(VYNLog::initLog(logFile.toUtf8().constData(), 0, 0));
    EXPECT_EQ(project->projectTerritoryType(), pttSG);
    EXPECT_TRUE(project->isPageCooperate());
    EXPECT_FALSE(project->isHKorTLDProject());
    EXPECT_TRUE(logText(logFile).contains(QStringLiteral("ProductRuleType 42 is no territory")));
    for (const int stored : {-1, 9, 2147483647}) {
        project->getProjectInfoRecord()->setAsInteger(QStringLiteral("ProductRuleType"), stored);
        EXPECT_EQ(project->projectTerritoryType(), pttSG) << stored;
    }
    project->getProjectInfoRecord()->setAsInteger(QStringLiteral("ProductRuleType"), 8);
    EXPECT_EQ(project->projectTerritoryType(), pttTLD);
}

TEST_F(Project, AutomaticCheckInsOfProjectInformationParts)
{
    server.setCheckOutServer(true);
    VYNCheckInOutDelegate *checks = project->checkInOutDelegate();
    QString info;
    ASSERT_TRUE(checks->checkOut(ProjectInfoModule, ostProjectName, info));
    ASSERT_TRUE(checks->checkOut(ProjectInfoModule, ostOwner, info));

    project->autoOperateCheckin(ostOwner, false);
    EXPECT_TRUE(server.isHeld(guid, ProjectInfoModule, ostOwner)) << "a part never marked is not checked in";
    project->autoOperateCheckin(ostOwner, true);
    project->autoOperateCheckin(ostOwner, false);
    EXPECT_FALSE(server.isHeld(guid, ProjectInfoModule, ostOwner));

    project->autoOperateCheckin(ostAll, false);
    EXPECT_FALSE(server.isHeld(guid, ProjectInfoModule, ostProjectName)) << "all parts go in, marked or not";
}

TEST(VYNProjectNames, CompositeFilePath)
{
    struct Case
    {
        QString name, suffix;
        projectinfo::VYNProjectKind kind;
        QString expected;
    };
    const QString longName(200, QLatin1Char('x'));
    const Case cases[] = {
        {QStringLiteral("Tower\r\nBlock\n\rA\nB\rC"), QString(), projectinfo::pkProject,
         QStringLiteral("Tower Block A B C.VYN3")},
        {longName, QStringLiteral("_1"), projectinfo::pkProject, QString(143, QLatin1Char('x')) + QStringLiteral("_1.VYN3")},
        {QStringLiteral("Rates"), QString(), projectinfo::pkRateLibrary, QStringLiteral("Rates.PQV3")},
        {QStringLiteral("a/b\\c"), QString(), projectinfo::pkBQLibrary, QStringLiteral("a_b_c.VYN3")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VYNProject::compositeFilePath(c.name, c.suffix, c.kind), c.expected);
}

TEST_F(Project, AddendaAndInternalVersionsComeFromTheProjectList)
{
    VYNCWProjectList *list = VYNCollaborator::getInstance()->projectListManager();
    ASSERT_NE(list, nullptr);
    const auto add = [list](const QString &name, const QString &projectGuid, const QString &addendumOf) {
        QJsonObject json{{"AddendumProjectGUID", addendumOf}};
        ASSERT_EQ(list->newProject(VYNCWProjectList::ptProject, name, projectGuid, 0, json, nullptr, QString()), 1);
    };
    add(QStringLiteral("Tower"), guid, QStringLiteral("{a1}"));
    add(QStringLiteral("Tower A1"), QStringLiteral("{a1}"), QStringLiteral("{a0}"));
    add(QStringLiteral("Tower A0"), QStringLiteral("{a0}"), QString());
    add(QStringLiteral("Loop 1"), QStringLiteral("{l1}"), QStringLiteral("{l2}"));
    add(QStringLiteral("Loop 2"), QStringLiteral("{l2}"), QStringLiteral("{l1}"));

    EXPECT_EQ(VYNProject::addendumNo(guid, projectinfo::pkProject), 2);
    EXPECT_EQ(VYNProject::addendumNo(QStringLiteral("{a0}"), projectinfo::pkProject), 0);
    EXPECT_EQ(VYNProject::addendumNo(QStringLiteral("{unknown}"), projectinfo::pkProject), 0);
    EXPECT_EQ(VYNProject::addendumNo(QStringLiteral("{l1}"), projectinfo::pkProject), 2) << "a loop ends";
    EXPECT_EQ(project->isOrginProject(guid), 0);
    EXPECT_EQ(project->isOrginProject(QStringLiteral("{a0}")), 1);

    QString name;
    QString previous;
    ASSERT_TRUE(project->prevProjectGuid(name, previous));
    EXPECT_EQ(name, QStringLiteral("Tower A1"));
    EXPECT_EQ(previous, QStringLiteral("{a1}"));
    EXPECT_FALSE(project->isInternalVersionProject());
}

namespace {

// A post-contract project with a bill, an element and a page.
class ContractProject : public ProjectFixture
{
protected:
    QByteArray extraSql() const override { return "UPDATE ProjectInfo SET ProjectType = 5;"; }
};

} // namespace

TEST_F(ContractProject, ContractColumnsAreTypedCopiedAndKept)
{
    ASSERT_TRUE(project->isContractProject());
    IVYNBillElementDelegate *elements = project->projectDelegates()->billElementDelegate();
    IVYNBillItemDelegate *items = project->projectDelegates()->billItemDelegate();
    ASSERT_TRUE(elements && items);
    const IVYNRecordPtr bill = elements->insertBillElement(0, 1, -1, -1);
    const IVYNRecordPtr element = elements->insertBillElement(0, 2, bill->id(), -1);
    const IVYNRecordPtr page = elements->insertBillElement(0, 3, element->id(), -1);
    const IVYNRecordPtr pageRow = elements->getHeadBillItem(page);
    ASSERT_TRUE(pageRow);
    const IVYNRecordPtr item = items->createBillItem(page->id(), pageRow->id(), 1, -1);
    ASSERT_TRUE(item);
    ASSERT_TRUE(items->setFieldValue(item->findField(QStringLiteral("Qty")), QStringLiteral("4")));
    IVYNBillItemDelegate::VYNBillItemFieldData rateCell;
    rateCell.record = item;
    rateCell.fieldName = QStringLiteral("ContractRate");
    ASSERT_TRUE(items->setCellValue(rateCell, QStringLiteral("2.5")));
    project->logCommand(QStringLiteral("contract rate"), nullptr);
    EXPECT_DOUBLE_EQ(items->getContractBillItem(item->id())->asDouble(QStringLiteral("ContractAmount")), 10);

    // A user who may edit amounts copies them along.
    logIn(true);
    IVYNBillItemDelegate::VYNCopyItemRequest request;
    request.source = item;
    request.parent = pageRow;
    request.billElementID = page->id();
    const IVYNRecordPtr copy = items->copyItem(request);
    ASSERT_TRUE(copy);
    const IVYNRecordPtr copyRow = items->getContractBillItem(copy->id());
    ASSERT_TRUE(copyRow);
    EXPECT_DOUBLE_EQ(copyRow->asDouble(QStringLiteral("ContractRate")), 2.5);
    EXPECT_EQ(copyRow->asString(QStringLiteral("ContractRateExpr")), QStringLiteral("2.5"));
    project->logCommand(QStringLiteral("copy"), nullptr);

    project->undo(1);
    EXPECT_FALSE(items->getContractBillItem(copy->id()));
    project->redo(1);
    ASSERT_TRUE(project->save());
    const int itemId = item->id();
    project.reset();
    project = open();
    IVYNBillItemDelegate *reopened = project->projectDelegates()->billItemDelegate();
    const IVYNRecordPtr kept = reopened->getContractBillItem(itemId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->asString(QStringLiteral("ContractRateExpr")), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(kept->asDouble(QStringLiteral("ContractAmount")), 10);
}

TEST_F(Project, DuplicatedResourceCodesAreRenamedOrTheUploadIsDeclined)
{
    IVYNTable *base = table("BasePricingItem");
    IVYNTable *pricing = table("PricingItem");
    ASSERT_TRUE(base && pricing && pricing->getTableSchema()->findFieldSchema(QStringLiteral("RefBasePricingItemID")))
        << "the project database has no resource library";
    const IVYNRecordPtr first = addRow("BasePricingItem", {{"Code", "A"}});
    const IVYNRecordPtr second = addRow("PricingItem", {{"ItemFrom", 2}, {"RefBasePricingItemID", 0},
                                                        {"RefPricingItemID", 0}, {"Code", "A"}});
    const IVYNRecordPtr other = addRow("BasePricingItem", {{"Code", "B"}});
    // A_1 is taken already: the suffixes go on past it.
    addRow("BasePricingItem", {{"Code", "A_1"}});
    project->logCommand(QStringLiteral("codes"), nullptr);

    BoxAnswerer boxes(QStringLiteral("否"));
    EXPECT_FALSE(project->saveAndUpload());
    ASSERT_EQ(boxes.shown.size(), 1) << "the question only: a declined upload shows nothing more";
    EXPECT_TRUE(boxes.shown.first().contains(QStringLiteral("检测到含有代码重复条目，是否自动添加后缀以示区分？")));
    EXPECT_EQ(server.calls("projectUploaded"), 0);
    EXPECT_EQ(first->asString(QStringLiteral("Code")), QStringLiteral("A"));

    boxes.setPress(QStringLiteral("是"));
    ASSERT_TRUE(project->saveAndUpload());
    EXPECT_EQ(first->asString(QStringLiteral("Code")), QStringLiteral("A_2"));
    EXPECT_EQ(second->asString(QStringLiteral("Code")), QStringLiteral("A_3"));
    EXPECT_EQ(other->asString(QStringLiteral("Code")), QStringLiteral("B"));
    EXPECT_EQ(server.calls("projectUploaded"), 1);
}

TEST(VYNBaseProjectPlainForm, OnlyAMemoryModelIsWrittenToAFile)
{
    vyntest::VYNTestProject database;
    ASSERT_TRUE(database.isValid());
    QTemporaryDir dir;
    VYNBaseProject onFile(database.path(), false);
    EXPECT_FALSE(onFile.saveToFile(dir.filePath(QStringLiteral("copy.db"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("copy.db"))));
    EXPECT_EQ(onFile.password(), QString());
    EXPECT_FALSE(onFile.setPassword(QString(), QStringLiteral("x")));
    EXPECT_FALSE(onFile.save());

    VYNBaseProject inMemory(database.path(), true);
    EXPECT_EQ(inMemory.logFile(), database.path() + QStringLiteral(".log"));
    ASSERT_TRUE(inMemory.saveToFile(dir.filePath(QStringLiteral("copy.db"))));
    EXPECT_EQ(queryText(dir.filePath(QStringLiteral("copy.db")), "SELECT DBVersion FROM DatabaseInfo"),
              QStringLiteral("2.0.0.130"));
    EXPECT_THROW(VYNBaseProject(dir.filePath(QStringLiteral("missing.db")), true), VYNException);

    // A file that is no project database is refused on either way, and a missing one is not made.
    writeFile(dir.filePath(QStringLiteral("text.db")), "no database");
    writeFile(dir.filePath(QStringLiteral("empty.db")), QByteArray());
    for (const bool inMemory : {false, true}) {
        EXPECT_THROW(VYNBaseProject(dir.filePath(QStringLiteral("text.db")), inMemory), VYNException);
        EXPECT_THROW(VYNBaseProject(dir.filePath(QStringLiteral("empty.db")), inMemory), VYNException);
        EXPECT_THROW(VYNBaseProject(dir.filePath(QStringLiteral("missing.db")), inMemory), VYNException);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing.db"))));
    }
}
