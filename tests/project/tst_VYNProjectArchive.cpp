#include "projecttesthelpers.h"

#include "VYNAppInfo.h"
#include "VYNException.h"
#include "VYNProjectFileMgr.h"
#include "VYNUpgradeHelper.h"

#include "vyntestzip.h"

#include <QDateTime>
#include <QTextCodec>
#include <QThread>

using namespace projecttest;

namespace {

class ProjectArchive : public ::testing::Test
{
protected:
    QString entryFile(const char *name, const QByteArray &data)
    {
        const QString path = dir.filePath(QStringLiteral("entries/") + QLatin1String(name));
        writeFile(path, data);
        return path;
    }

    // An archive with every kind of entry.
    QString fullArchive()
    {
        const QMap<QString, QString> extra{
            {QStringLiteral("Attachments/a.pdf"), entryFile("a.pdf", "attachment")},
            {QStringLiteral("Histories/h.log"), entryFile("h.log", "history")},
            {QStringLiteral("ProjectInfo.json"), entryFile("ProjectInfo.json", "{}")}};
        return makeArchive(dir.path(), QStringLiteral("Tower"), QStringLiteral("{g-1}"), QString(), QByteArray(), extra);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ProjectArchive, OpensOnceAndSavesOnlyTheProjectFiles)
{
    const QString archive = fullArchive();
    ASSERT_FALSE(archive.isEmpty());
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(work);
    VYNProjectFileMgr manager(archive, work);
    ASSERT_EQ(manager.open(), VYNProjectFileMgr::pfsOpened);
    EXPECT_EQ(manager.tempDirectory(), work + QLatin1Char('/'));
    EXPECT_EQ(manager.getFileFullName(QStringLiteral("a.pdf"), QStringLiteral("Attachments")),
              work + QStringLiteral("/Attachments/a.pdf"));
    EXPECT_EQ(manager.getFileFullName(QStringLiteral("b.pdf"), QStringLiteral("Attachments")), QString());
    EXPECT_EQ(manager.attachFileList(), QStringList(work + QStringLiteral("/Attachments/a.pdf")));
    EXPECT_EQ(manager.historyFileList(), QStringList(work + QStringLiteral("/Histories/h.log")));
    EXPECT_EQ(manager.projectInfoFile(), work + QStringLiteral("/ProjectInfo.json"));
    EXPECT_EQ(manager.projectDbFile(), work + QStringLiteral("/project.db"));
    EXPECT_EQ(manager.getProjectFileMap().keys(), QStringList({QStringLiteral("password.pwd"), QStringLiteral("project.db")}));

    // A second open unpacks nothing again: a changed working file survives it.
    writeFile(work + QStringLiteral("/Histories/h.log"), "changed");
    EXPECT_EQ(manager.open(), VYNProjectFileMgr::pfsOpened);
    EXPECT_EQ(readFile(work + QStringLiteral("/Histories/h.log")), QByteArray("changed"));

    ASSERT_TRUE(manager.save());
    EXPECT_EQ(archiveEntries(archive).keys(), QStringList({QStringLiteral("password.pwd"), QStringLiteral("project.db")}));

    // The archive's own path in other letters is a plain save: no second file.
    ASSERT_TRUE(manager.saveAs(archive.toUpper(), true));
    EXPECT_FALSE(QFileInfo::exists(archive.toUpper()));
    EXPECT_EQ(archiveEntries(archive).size(), 5);

    manager.close();
    EXPECT_EQ(manager.projectFileStatus(), VYNProjectFileMgr::pfsClosed);
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/project.db"))) << "working files stay after closing";
    EXPECT_THROW(manager.save(), VYNException);
}

TEST_F(ProjectArchive, FilesThatAreNoArchiveAreRefused)
{
    VYNProjectFileMgr missing(dir.filePath(QStringLiteral("missing.VYN3")), dir.path());
    EXPECT_EQ(missing.open(), VYNProjectFileMgr::pfsFileNotExist);
    EXPECT_TRUE(missing.getAllFilesMap().isEmpty());
    EXPECT_THROW(missing.save(), VYNException) << "no archive is written for a project that never opened";
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing.VYN3"))));

    const QString text = dir.filePath(QStringLiteral("text.VYN3"));
    writeFile(text, "not a zip file");
    VYNProjectFileMgr notZip(text, dir.path());
    EXPECT_THROW(notZip.open(), VYNException);
    EXPECT_EQ(notZip.projectFileStatus(), VYNProjectFileMgr::pfsNotZipFile);
}

TEST_F(ProjectArchive, AddedFilesKeepExistingEntriesAndStayInTheWorkingFolder)
{
    const QString archive = fullArchive();
    VYNProjectFileMgr manager(archive, dir.path() + QStringLiteral("/work"));
    ASSERT_EQ(manager.open(), VYNProjectFileMgr::pfsOpened);
    const QString work = manager.tempDirectory();

    manager.addAttachFiles({entryFile("a.pdf", "another a"), entryFile("b.pdf", "b"),
                            dir.filePath(QStringLiteral("missing.pdf"))});
    EXPECT_EQ(readFile(manager.getFileFullName(QStringLiteral("a.pdf"), QStringLiteral("Attachments"))),
              QByteArray("attachment"));
    EXPECT_EQ(readFile(manager.getFileFullName(QStringLiteral("b.pdf"), QStringLiteral("Attachments"))), QByteArray("b"));
    manager.addFile(entryFile("c.pdf", "c"), QStringLiteral("../escape.pdf"), QString());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("escape.pdf"))));

    const QString target = dir.filePath(QStringLiteral("copy/Tower copy.VYN3"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    ASSERT_TRUE(manager.saveAs(target, true));
    EXPECT_EQ(archiveEntries(target).value(QStringLiteral("Attachments/b.pdf")), QByteArray("b"));
    EXPECT_EQ(archiveEntries(archive), archiveEntries(target));

    manager.deleteFile(QStringLiteral("b.pdf"), QStringLiteral("Attachments"));
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("Attachments/b.pdf")));
    EXPECT_EQ(manager.getFileFullName(QStringLiteral("b.pdf"), QStringLiteral("Attachments")), QString());
}

TEST_F(ProjectArchive, AFailedPackLeavesTheOldArchive)
{
    const QString archive = fullArchive();
    const QByteArray before = readFile(archive);
    VYNProjectFileMgr manager(archive, dir.path() + QStringLiteral("/work"));
    ASSERT_EQ(manager.open(), VYNProjectFileMgr::pfsOpened);
    QFile::remove(manager.getPassWordFile());
    EXPECT_FALSE(manager.save());
    EXPECT_EQ(readFile(archive), before);
}

TEST_F(ProjectArchive, AFolderNameWorksInTheNextNumberedFolder)
{
    const QString projects = VYNAppInfo::getInstance()->appInfoData(aitProjectsPath);
    ASSERT_FALSE(projects.isEmpty());
    const QString base = projects + QStringLiteral("NumberedTest/");
    QDir().mkpath(base + QStringLiteral("3"));
    VYNProjectFileMgr manager(fullArchive(), QStringLiteral("NumberedTest"));
    EXPECT_EQ(QDir(manager.tempDirectory()).dirName(), QStringLiteral("4"));
    ASSERT_EQ(manager.open(), VYNProjectFileMgr::pfsOpened);
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("4/project.db")));

    // A path with separators that does not exist yet is no folder name under the projects folder.
    VYNProjectFileMgr other(fullArchive(), QStringLiteral("../elsewhere"));
    ASSERT_EQ(other.open(), VYNProjectFileMgr::pfsOpened);
    EXPECT_FALSE(other.tempDirectory().contains(QStringLiteral("elsewhere")));
}

TEST_F(ProjectArchive, AFolderNameNeverReusesAWorkingFolder)
{
    const QString projects = VYNAppInfo::getInstance()->appInfoData(aitProjectsPath);
    ASSERT_FALSE(projects.isEmpty());
    // Folders made in this order, the last one the most recently changed.
    const struct
    {
        const char *name;
        QStringList folders;
        const char *expected;
    } cases[] = {
        {"FreshName", {}, "1"},
        {"PastNumbered", {"1", "7", "2"}, "3"},
        {"PastTaken", {"4", "3"}, "5"},
        {"PastNonNumbered", {"1", "2", "notes"}, "3"},
    };
    for (const auto &c : cases) {
        const QString base = projects + QLatin1String(c.name) + QLatin1Char('/');
        int stamp = 0;
        for (const QString &folder : c.folders) {
            QThread::msleep(20);
            writeFile(base + folder + QStringLiteral("/file%1").arg(++stamp), "earlier project");
        }
        VYNProjectFileMgr manager(fullArchive(), QLatin1String(c.name));
        EXPECT_EQ(manager.tempDirectory(), base + QLatin1String(c.expected) + QLatin1Char('/')) << c.name;
        ASSERT_EQ(manager.open(), VYNProjectFileMgr::pfsOpened) << c.name;
        EXPECT_TRUE(QFileInfo::exists(manager.tempDirectory() + QStringLiteral("project.db")))
            << c.name;
        for (const QString &folder : c.folders)
            EXPECT_EQ(QDir(base + folder).entryList(QDir::Files).size(), 1) << c.name << " " << folder.toStdString();
        // A second project under the same name takes the next number.
        VYNProjectFileMgr second(fullArchive(), QLatin1String(c.name));
        EXPECT_NE(second.tempDirectory(), manager.tempDirectory()) << c.name;
    }
}

TEST_F(ProjectArchive, EntryNamesFromAChineseWindowsToolAreReadRight)
{
    vyntest::VYNTestProject database;
    ASSERT_TRUE(database.isValid());
    QTextCodec *gb18030 = QTextCodec::codecForName("GB18030");
    ASSERT_NE(gb18030, nullptr);
    const QString name = QString::fromUtf8("工程量清单.xlsx");
    const QString archive = dir.filePath(QStringLiteral("Tower.VYN3"));
    writeFile(archive, vyntest::rawZip({vyntest::storedZipEntry("project.db", readFile(database.path())),
                                        vyntest::storedZipEntry("Attachments/" + gb18030->fromUnicode(name), "rows")}));
    VYNProjectFileMgr manager(archive, dir.filePath(QStringLiteral("work")));
    ASSERT_EQ(manager.open(), VYNProjectFileMgr::pfsOpened);
    const QString attachment = manager.getFileFullName(name, QStringLiteral("Attachments"));
    EXPECT_EQ(QFileInfo(attachment).fileName(), name);
    EXPECT_EQ(readFile(attachment), QByteArray("rows"));
}

TEST(VYNUpgradeHelper, ComparesVersionsPartByPart)
{
    struct Case
    {
        const char *left;
        const char *right;
        bool withFirstPart;
        VYNUpgradeHelper::VYNVerComResult expected;
    };
    const Case cases[] = {
        {"", "2.0.0.1", true, VYNUpgradeHelper::VerLower},
        {"2.0.0.1", "", true, VYNUpgradeHelper::VerHigher},
        {"0.0.0.0", "2.0.0.130", true, VYNUpgradeHelper::VerHigher},
        {"2.0.0.130", "0.0.0.0", true, VYNUpgradeHelper::VerLower},
        {"2.0.0.9", "2.0.0.10", true, VYNUpgradeHelper::VerLower},
        {"2.0.0.10", "2.0.0.10", true, VYNUpgradeHelper::VerEqual},
        {"U.0.0.3", "2.0.0.1", true, VYNUpgradeHelper::VerLower},
        {"U.0.0.3", "2.0.0.1", false, VYNUpgradeHelper::VerHigher},
        {"3.0.0.1", "2.0.0.9", true, VYNUpgradeHelper::VerHigher},
        {"2.1.0.0", "2.0.9.9", true, VYNUpgradeHelper::VerHigher},
        // The third part counts before the fourth.
        {"2.0.1.0", "2.0.0.5", true, VYNUpgradeHelper::VerHigher},
        {"2.0.0", "2.0.0.0", true, VYNUpgradeHelper::VerEqual},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VYNUpgradeHelper::compareTaskVersionStr(QLatin1String(c.left), QLatin1String(c.right), c.withFirstPart),
                  c.expected)
            << c.left << " vs " << c.right;
}
