#include "IKVDZipEntry.h"
#include "IKVDZipFile.h"
#include "KVDException.h"
#include "kvdzip.h"
#include "vyntestfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipnewinfo.h>

#include <memory>

namespace {

using vyntest::readFile;
using vyntest::writeFile;

std::unique_ptr<IKVDZipFile> newArchive(const QString &password = QString())
{
    return std::unique_ptr<IKVDZipFile>(createZipFile(password));
}

} // namespace

TEST(KVDZip, WritesAndReadsBackEntriesWithAndWithoutPassword)
{
    for (const QString &password : {QString(), QStringLiteral("s3cret")}) {
        QTemporaryDir dir;
        writeFile(dir.filePath("a.txt"), "alpha");
        writeFile(dir.filePath("b.bin"), QByteArray(200000, 'x'));
        const QString archive = dir.filePath("out.zip");
        {
            auto zip = newArchive(password);
            ASSERT_NE(zip->addFile(QStringLiteral("a.txt"), dir.filePath("a.txt")), nullptr);
            ASSERT_NE(zip->addFile(QString::fromUtf8("附件/b.bin"), dir.filePath("b.bin")), nullptr);
            EXPECT_EQ(zip->addFile(QStringLiteral("c.txt"), dir.filePath("missing.txt")), nullptr);
            zip->save(archive);
        }
        EXPECT_TRUE(isZipFile(archive));

        auto zip = newArchive(password);
        zip->load(archive);
        ASSERT_EQ(zip->count(), 2);
        EXPECT_EQ(zip->entry(0)->name(), QStringLiteral("a.txt"));
        EXPECT_EQ(zip->entry(1)->name(), QString::fromUtf8("附件/b.bin"));
        EXPECT_EQ(zip->entry(2), nullptr);
        zip->entry(1)->extract(dir.filePath("b.out"));
        EXPECT_EQ(readFile(dir.filePath("b.out")), QByteArray(200000, 'x'));

        if (!password.isEmpty()) {
            auto wrong = newArchive(QStringLiteral("wrong"));
            wrong->load(archive);
            writeFile(dir.filePath("a.out"), "old");
            EXPECT_THROW(wrong->entry(0)->extract(dir.filePath("a.out")), KVDException);
            EXPECT_EQ(readFile(dir.filePath("a.out")), QByteArray("old")) << "a failed extraction keeps the file";
        }
    }
}

TEST(KVDZip, FailedSaveLeavesTheOldArchive)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.txt"), "alpha");
    writeFile(dir.filePath("b.txt"), "beta");
    const QString archive = dir.filePath("out.zip");
    writeFile(archive, "the old archive");

    auto zip = newArchive();
    zip->addFile(QStringLiteral("a.txt"), dir.filePath("a.txt"));
    zip->addFile(QStringLiteral("b.txt"), dir.filePath("b.txt"));
    QFile::remove(dir.filePath("b.txt"));
    EXPECT_THROW(zip->save(archive), KVDException);
    EXPECT_EQ(readFile(archive), QByteArray("the old archive"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";

    EXPECT_THROW(zip->save(dir.filePath("no/such/folder/out.zip")), KVDException);
}

TEST(KVDZip, RecognisesZipFilesAndTellsEntryKinds)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("text.VYN3"), "not a zip file at all");
    EXPECT_FALSE(isZipFile(dir.filePath("text.VYN3")));
    EXPECT_FALSE(isZipFile(dir.filePath("missing.zip")));
    EXPECT_THROW(newArchive()->load(dir.filePath("text.VYN3")), KVDException);

    // Folder and link entries as a Unix zip tool writes them.
    const QString archive = dir.filePath("kinds.zip");
    {
        QuaZip zip(archive);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        zip.setOsCode(3);
        const struct {
            const char *name;
            quint32 mode;
            QByteArray data;
        } entries[] = {{"folder/", 0040755, {}}, {"folder/file.txt", 0100644, "data"}, {"link", 0120777, "/etc/passwd"}};
        for (const auto &e : entries) {
            QuaZipNewInfo info(QString::fromLatin1(e.name));
            info.externalAttr = e.mode << 16;
            QuaZipFile out(&zip);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly, info));
            out.write(e.data);
            out.close();
        }
        zip.close();
    }
    auto zip = newArchive();
    zip->load(archive);
    ASSERT_EQ(zip->count(), 3);
    EXPECT_TRUE(zip->entry(0)->isDirectory());
    EXPECT_FALSE(zip->entry(1)->isDirectory());
    EXPECT_FALSE(zip->entry(1)->isSymLink());
    EXPECT_TRUE(zip->entry(2)->isSymLink());
    EXPECT_THROW(zip->entry(0)->extract(dir.filePath("x")), KVDException);
}
