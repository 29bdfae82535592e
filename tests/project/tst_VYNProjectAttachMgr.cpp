#include "VYNProjectAttachMgr.h"

#include "projecttesthelpers.h"

#include "IVYNProgressBarOpt.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNCollaborator.h"
#include "VYNReportAttachMgr.h"
#include "VYNSQLiteModel.h"
#include "VYNZipFile.h"
#include "vynfileutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <ostream>

namespace {

using namespace projecttest;

// What the progress display was asked to do, in order.
class RecordingProgress : public IVYNProgressBarOpt
{
public:
    QStringList calls;
    void open() override { calls.append(QStringLiteral("open")); }
    void close() override { calls.append(QStringLiteral("close")); }
    void updateProgress(int value) override { calls.append(QString::number(value)); }
    void updatePrompt(const QString &prompt) override { calls.append(prompt); }
};

class ProjectAttachMgr : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        model.reset(CreateSQLiteModel(project.path(), false, QString(), QString()));
        ASSERT_NE(model, nullptr);
    }

    IVYNTable::RecordPtr addRow(const char *table, const QString &fileName, const QString &md5)
    {
        IVYNTable *t = model->findTable(QLatin1String(table));
        IVYNTable::RecordPtr row = t->newRecord();
        if (!fileName.isNull())
            row->setAsString(QStringLiteral("FileName"), fileName);
        row->setAsString(QStringLiteral("MD5"), md5);
        EXPECT_TRUE(t->appendRecord(row));
        return row;
    }

    // A file on the server and the checksum its row carries.
    QString serve(const QString &name, const QByteArray &data)
    {
        writeFile(server.file(name), data);
        return getFileMD5(server.file(name));
    }

    static QStringList finished(const QSignalSpy &spy)
    {
        QStringList results;
        for (const QList<QVariant> &signal : spy)
            results.append(signal.at(0).toString() + (signal.at(1).toBool() ? QStringLiteral(" ok") : QStringLiteral(" failed")));
        results.sort();
        return results;
    }

    TestServer server;
    vyntest::VYNTestProject project;
    QTemporaryDir dir;
    QString attachFolder = dir.filePath(QStringLiteral("Attachments")) + QLatin1Char('/');
    std::unique_ptr<IVYNSQLiteModel> model;
};

} // namespace

TEST_F(ProjectAttachMgr, OpeningDownloadsEveryNamedFile)
{
    addRow("ETender", QString::fromUtf8("招标文件.pdf"), serve(QString::fromUtf8("招标文件.pdf"), "tender"));
    addRow("ETender", QString(), QStringLiteral("0"));
    addRow("ETender", QStringLiteral("../escape.pdf"), serve(QStringLiteral("escape.pdf"), "x"));
    addRow("Report", QStringLiteral("report.zip"), serve(QStringLiteral("report.zip"), "report"));

    RecordingProgress progress;
    VYNProjectAttachMgr manager(dir.filePath(QStringLiteral("Tower.VYN3")), attachFolder, model.get(), &progress, false);
    QSignalSpy spy(&manager, &VYNProjectAttachMgr::attachDownloadFinished);
    manager.waitFor();

    EXPECT_EQ(manager.attachList(), QStringList({attachFolder + QString::fromUtf8("招标文件.pdf"),
                                                 attachFolder + QStringLiteral("report.zip")}));
    EXPECT_EQ(readFile(attachFolder + QString::fromUtf8("招标文件.pdf")), QByteArray("tender"));
    EXPECT_EQ(readFile(attachFolder + QStringLiteral("report.zip")), QByteArray("report"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("escape.pdf"))));
    EXPECT_EQ(finished(spy), QStringList({QStringLiteral("report.zip ok"), QString::fromUtf8("招标文件.pdf ok")}));
    EXPECT_EQ(server.calls("download"), 1);
    EXPECT_EQ(server.calls("downloadReportFile"), 1);
    EXPECT_EQ(progress.calls.mid(0, 4),
              QStringList({QStringLiteral("open"), QStringLiteral("0"), QString::fromUtf8("正在下载PDF文件"),
                           QStringLiteral("open")}));
    EXPECT_TRUE(progress.calls.contains(QStringLiteral("100")));
    EXPECT_EQ(progress.calls.last(), QStringLiteral("close"));

    EXPECT_EQ(manager.getAttachFile(QString::fromUtf8("招标文件.pdf"), getFileMD5(server.file(QString::fromUtf8("招标文件.pdf"))).toUpper()),
              attachFolder + QString::fromUtf8("招标文件.pdf"));
    EXPECT_EQ(manager.getAttachFile(QStringLiteral("report.zip"), QStringLiteral("0")), QString());
    EXPECT_EQ(manager.getAttachFile(QStringLiteral("missing.pdf"), QString()), QString());
}

TEST_F(ProjectAttachMgr, DownloadsReportTheirResultWithOrWithoutADisplay)
{
    // Already there with the right checksum: no transfer, still a result.
    const QString md5 = serve(QStringLiteral("same.pdf"), "same");
    writeFile(attachFolder + QStringLiteral("same.pdf"), "same");
    addRow("ETender", QStringLiteral("same.pdf"), md5.toUpper());
    // There, but outdated: fetched again.
    addRow("ETender", QStringLiteral("old.pdf"), serve(QStringLiteral("old.pdf"), "new content"));
    writeFile(attachFolder + QStringLiteral("old.pdf"), "old content");
    // Not on the server.
    addRow("ETender", QStringLiteral("lost.pdf"), QStringLiteral("abc"));

    VYNProjectAttachMgr manager(QString(), attachFolder, model.get(), nullptr, false);
    QSignalSpy spy(&manager, &VYNProjectAttachMgr::attachDownloadFinished);
    manager.waitFor();
    EXPECT_EQ(finished(spy), QStringList({QStringLiteral("lost.pdf failed"), QStringLiteral("old.pdf ok"),
                                          QStringLiteral("same.pdf ok")}));
    EXPECT_EQ(server.calls("download"), 2);
    EXPECT_EQ(readFile(attachFolder + QStringLiteral("old.pdf")), QByteArray("new content"));
}

TEST_F(ProjectAttachMgr, InsertedAndDeletedRowsKeepTheListInStep)
{
    VYNProjectAttachMgr manager(QString(), attachFolder, model.get(), nullptr, true);
    QSignalSpy spy(&manager, &VYNProjectAttachMgr::attachDownloadFinished);
    manager.waitFor();
    EXPECT_EQ(spy.count(), 0) << "nothing is loaded with noLoad";

    const QString md5 = serve(QStringLiteral("a.pdf"), "a");
    addRow("ETender", QStringLiteral("a.pdf"), md5);
    const IVYNTable::RecordPtr twin = addRow("ETender", QStringLiteral("A.PDF"), md5.toUpper());
    addRow("ETender", QStringLiteral("a.pdf"), QStringLiteral("another checksum"));
    manager.waitFor();
    EXPECT_EQ(manager.attachList().size(), 2) << "the same file with the same checksum is listed once";
    EXPECT_EQ(server.calls("download"), 2);
    EXPECT_EQ(spy.count(), 2);

    model->findTable(QStringLiteral("ETender"))->removeRecord(twin);
    EXPECT_EQ(manager.attachList(), QStringList({attachFolder + QStringLiteral("a.pdf")}));
    EXPECT_TRUE(QFileInfo::exists(attachFolder + QStringLiteral("a.pdf"))) << "the local file stays";
}

TEST_F(ProjectAttachMgr, AddedFilesAreCopiedThenUploadedUnderTheirName)
{
    RecordingProgress progress;
    VYNProjectAttachMgr manager(QString(), attachFolder, model.get(), &progress, true);
    const QString source = dir.filePath(QStringLiteral("outside/drawing.pdf"));
    writeFile(source, "drawing");

    ASSERT_TRUE(manager.appendAttachFile(source, QString::fromUtf8("图纸.pdf")));
    ASSERT_TRUE(manager.appendAttachFile(source, QString()));
    manager.waitFor();
    EXPECT_EQ(manager.attachList(), QStringList({attachFolder + QString::fromUtf8("图纸.pdf"),
                                                 attachFolder + QStringLiteral("drawing.pdf")}));
    EXPECT_EQ(readFile(attachFolder + QString::fromUtf8("图纸.pdf")), QByteArray("drawing"));
    EXPECT_EQ(readFile(server.file(QString::fromUtf8("图纸.pdf"))), QByteArray("drawing"));
    EXPECT_EQ(readFile(server.file(QStringLiteral("drawing.pdf"))), QByteArray("drawing"));
    EXPECT_TRUE(progress.calls.contains(QString::fromUtf8("正在上传PDF文件")));

    // Already on the server: copied, not sent again.
    ASSERT_TRUE(manager.appendAttachFile(source, QString()));
    manager.waitFor();
    EXPECT_EQ(server.calls("upload"), 2);

    // Names that are no plain file name, and copies that fail, add and send nothing.
    for (const QString &name : {QStringLiteral("../escape.pdf"), QStringLiteral("sub/x.pdf"), QStringLiteral("..")})
        EXPECT_FALSE(manager.appendAttachFile(source, name)) << name.toStdString();
    EXPECT_FALSE(manager.appendAttachFile(dir.filePath(QStringLiteral("missing.pdf")), QStringLiteral("m.pdf")));
    manager.waitFor();
    EXPECT_EQ(manager.attachList().size(), 3);
    EXPECT_EQ(server.calls("upload"), 2);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("escape.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(attachFolder + QStringLiteral("m.pdf")));
}

TEST_F(ProjectAttachMgr, AnEmptyTransferReportsZeroPercent)
{
    RecordingProgress progress;
    VYNProjectAttachMgr manager(QString(), attachFolder, model.get(), &progress, true);
    const QString source = dir.filePath(QStringLiteral("empty.pdf"));
    writeFile(source, QByteArray());
    ASSERT_TRUE(manager.appendAttachFile(source, QString()));
    manager.waitFor();
    EXPECT_EQ(progress.calls, QStringList({QStringLiteral("open"), QStringLiteral("0"), QString::fromUtf8("正在上传PDF文件"),
                                           QStringLiteral("open"), QStringLiteral("0"), QString::fromUtf8("正在上传PDF文件"),
                                           QStringLiteral("close")}));
}

TEST_F(ProjectAttachMgr, ReportAttachmentsAreUnpackedApartAndRemoved)
{
    const QString members = dir.filePath(QStringLiteral("members"));
    writeFile(members + QStringLiteral("/condition.XML"), "<condition/>");
    writeFile(members + QStringLiteral("/ReportData.json"), "{}");
    writeFile(members + QStringLiteral("/ReportFile.wxl"), "wxl");
    writeFile(members + QStringLiteral("/notes.txt"), "notes");
    QDir().mkpath(attachFolder);
    ASSERT_TRUE(VYNZipFile::compressFiles(attachFolder + QStringLiteral("r1.zip"),
                                          {{QStringLiteral("condition.XML"), members + QStringLiteral("/condition.XML")},
                                           {QStringLiteral("ReportData.json"), members + QStringLiteral("/ReportData.json")},
                                           {QStringLiteral("ReportFile.wxl"), members + QStringLiteral("/ReportFile.wxl")},
                                           {QStringLiteral("notes.txt"), members + QStringLiteral("/notes.txt")}},
                                          QString()));
    const int reportId = addRow("Report", QStringLiteral("r1.zip"), getFileMD5(attachFolder + QStringLiteral("r1.zip")))->id();
    const int missingId = addRow("Report", QStringLiteral("gone.zip"), QStringLiteral("0"))->id();

    QString condition;
    {
        VYNProjectAttachMgr manager(QString(), attachFolder, model.get(), nullptr, true);
        VYNReportAttachMgr *reports = manager.reportAttachMgr();
        EXPECT_EQ(manager.reportAttachMgr(), reports);
        condition = reports->getReportAttachFile(reportId, VYNReportAttachMgr::ConditionFile);
        EXPECT_EQ(readFile(condition), QByteArray("<condition/>"));
        EXPECT_FALSE(condition.startsWith(attachFolder));
        EXPECT_EQ(readFile(reports->getReportAttachFile(reportId, VYNReportAttachMgr::ReportFile)), QByteArray("wxl"));
        EXPECT_EQ(reports->getReportAttachFile(reportId, VYNReportAttachMgr::ReportDataRulesFile), QString());
        EXPECT_EQ(reports->getReportAttachFile(missingId, VYNReportAttachMgr::ConditionFile), QString());
        EXPECT_EQ(reports->getReportAttachFile(reportId + 100, VYNReportAttachMgr::ConditionFile), QStringLiteral(" "));
    }
    EXPECT_FALSE(QFileInfo::exists(condition));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(condition).absolutePath())) << "the temporary folder goes too";
    EXPECT_TRUE(QFileInfo::exists(attachFolder + QStringLiteral("r1.zip")));
}
