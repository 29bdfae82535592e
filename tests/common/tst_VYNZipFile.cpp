#include "VYNZipFile.h"
#include "vyntestfiles.h"
#include "vyntestzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipnewinfo.h>

namespace {

using vyntest::readFile;
using vyntest::writeFile;

struct RawEntry {
    const char *name;
    QByteArray data;
    quint32 unixMode;
};

// An archive written entry by entry, as another program (or an attacker) may write it.
void writeRawZip(const QString &path, std::initializer_list<RawEntry> entries)
{
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    zip.setOsCode(3);
    for (const RawEntry &e : entries) {
        QuaZipNewInfo info(QString::fromUtf8(e.name));
        info.externalAttr = e.unixMode << 16;
        QuaZipFile out(&zip);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, info));
        out.write(e.data);
        out.close();
    }
    zip.close();
}

} // namespace

TEST(VYNZipFile, PacksAndUnpacksAProjectArchive)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("work/project.db"), QByteArray(300000, 'd'));
    writeFile(dir.filePath("work/password.pwd"), "pwd");
    writeFile(dir.filePath("work/Attachments/招标文件.pdf"), "pdf");
    const QMap<QString, QString> files{
        {QStringLiteral("project.db"), dir.filePath("work/project.db")},
        {QStringLiteral("password.pwd"), dir.filePath("work/password.pwd")},
        {QString::fromUtf8("Attachments/招标文件.pdf"), dir.filePath(QString::fromUtf8("work/Attachments/招标文件.pdf"))},
    };
    // The archive's folder is made when missing.
    const QString archive = dir.filePath("saved/deeper/Tower.VYN3");
    ASSERT_TRUE(VYNZipFile::compressFiles(archive, files, QString()));

    QMap<QString, QString> unpacked{{QStringLiteral("keep"), QStringLiteral("/elsewhere/keep")}};
    const QString target = dir.filePath("open");
    ASSERT_TRUE(VYNZipFile::extractFiles(archive, target, unpacked, QString()));
    EXPECT_EQ(unpacked.size(), 4);
    EXPECT_EQ(unpacked.value(QStringLiteral("keep")), QStringLiteral("/elsewhere/keep"));
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        EXPECT_EQ(unpacked.value(it.key()), target + QLatin1Char('/') + it.key());
        EXPECT_EQ(readFile(unpacked.value(it.key())), readFile(it.value())) << it.key().toStdString();
    }

    // A password protects the entries.
    const QString locked = dir.filePath("locked.zip");
    ASSERT_TRUE(VYNZipFile::compressFiles(locked, files, QStringLiteral("key")));
    QMap<QString, QString> none;
    EXPECT_FALSE(VYNZipFile::extractFiles(locked, dir.filePath("wrong"), none, QStringLiteral("nope")));
    EXPECT_TRUE(VYNZipFile::extractFiles(locked, dir.filePath("right"), none, QStringLiteral("key")));
    EXPECT_EQ(none.size(), 3);
}

TEST(VYNZipFile, FailedWritesLeaveTheOldArchive)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.txt"), "alpha");
    const QString archive = dir.filePath("project.VYN3");
    writeFile(archive, "old archive");

    // A listed file is missing: nothing is written.
    EXPECT_FALSE(VYNZipFile::compressFiles(
        archive, {{QStringLiteral("a.txt"), dir.filePath("a.txt")}, {QStringLiteral("b.txt"), dir.filePath("b.txt")}},
        QString()));
    EXPECT_EQ(readFile(archive), QByteArray("old archive"));

    // Reading a file fails half way through the archive.
    EXPECT_FALSE(VYNZipFile::compressFiles(
        archive, {{QStringLiteral("a.txt"), dir.filePath("a.txt")}, {QStringLiteral("mem"), QStringLiteral("/proc/self/mem")}},
        QString()));
    EXPECT_EQ(readFile(archive), QByteArray("old archive"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";

    EXPECT_FALSE(VYNZipFile::compressFiles(QString(), {{QStringLiteral("a.txt"), dir.filePath("a.txt")}}, QString()));
    EXPECT_FALSE(VYNZipFile::compressFiles(QStringLiteral("relative.zip"), {}, QString()));
    EXPECT_FALSE(QFile::exists(QStringLiteral("relative.zip")));
}

TEST(VYNZipFile, ExtractionStaysInsideTheFolder)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("evil.zip");
    writeRawZip(archive, {
                             {"../escaped.txt", "x", 0100644},
                             {"a/../../escaped2.txt", "x", 0100644},
                             {"..\\escaped3.txt", "x", 0100644},
                             {"/tmp/escaped4.txt", "x", 0100644},
                             {"link", "/etc/passwd", 0120777},
                             {"out/inner.txt", "x", 0100644},
                             {"docs/", {}, 0040755},
                             {"docs/ok.txt", "fine", 0100644},
                         });
    const QString target = dir.filePath("target");
    // A link already in the folder must not carry an entry out of it.
    QDir().mkpath(target);
    QDir().mkpath(dir.filePath("outside"));
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), target + QStringLiteral("/out")));

    QMap<QString, QString> files;
    ASSERT_TRUE(VYNZipFile::extractFiles(archive, target, files, QString()));
    EXPECT_EQ(files.keys(), QStringList({QStringLiteral("docs/ok.txt")}));
    EXPECT_EQ(readFile(target + QStringLiteral("/docs/ok.txt")), QByteArray("fine"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escaped.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escaped2.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escaped3.txt")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/escaped4.txt")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/link")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("outside/inner.txt")));
}

TEST(VYNZipFile, RefusesMissingAndForeignArchives)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("plain.VYN3"), "a plain text file");
    QMap<QString, QString> files{{QStringLiteral("keep"), QStringLiteral("x")}};
    EXPECT_FALSE(VYNZipFile::extractFiles(dir.filePath("plain.VYN3"), dir.filePath("t"), files, QString()));
    EXPECT_FALSE(VYNZipFile::extractFiles(dir.filePath("missing.VYN3"), dir.filePath("t"), files, QString()));
    EXPECT_EQ(files.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("t")));
}

TEST(VYNZipFile, AnEntryThatCannotBeUnpackedWhole)
{
    vyntest::RawZipEntry damaged = vyntest::storedZipEntry("Attachments/rates.xlsx", "rates");
    damaged.crc ^= 1;
    const QList<vyntest::RawZipEntry> cases[] = {
        {vyntest::storedZipEntry("project.db", "db"), vyntest::bzip2ZipEntry("Attachments/scope.txt")},
        {vyntest::storedZipEntry("project.db", "db"), damaged},
    };
    for (const auto &entries : cases) {
        QTemporaryDir dir;
        const QString archive = dir.filePath("project.VYN3");
        ASSERT_TRUE(writeFile(archive, vyntest::rawZip(entries)));
        QMap<QString, QString> files;
        EXPECT_FALSE(VYNZipFile::extractFiles(archive, dir.filePath("out"), files, QString()));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("out/") + QString::fromUtf8(entries.last().name)))
            << entries.last().name.constData();
    }
}
