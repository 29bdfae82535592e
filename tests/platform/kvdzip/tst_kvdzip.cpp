#include "IKVDZipEntry.h"
#include "IKVDZipFile.h"
#include "KVDException.h"
#include "kvdzip.h"
#include "vyntestfiles.h"
#include "vyntestprint.h"
#include "vyntestzip.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>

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

std::unique_ptr<IKVDZipFile> loaded(const QString &archive, const QString &password = QString())
{
    auto zip = newArchive(password);
    zip->load(archive);
    return zip;
}

// The message of the KVDException that extracting the entry throws; empty when it throws none.
QString extractError(IKVDZipEntry *entry, const QString &target)
{
    try {
        entry->extract(target);
    } catch (const KVDException &e) {
        return e.message();
    }
    return QString();
}

// Runs the zip tool in the folder; false with the test skipped when it is not installed.
bool runZip(const QString &folder, const QStringList &arguments)
{
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty())
        return false;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(zip, arguments);
    EXPECT_TRUE(process.waitForFinished()) << "zip did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return true;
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

TEST(KVDZip, RefusesOtherCompressionMethodsAndDamagedEntries)
{
    QTemporaryDir dir;
    vyntest::RawZipEntry lzma = vyntest::storedZipEntry("lzma.db", QByteArray(40, 'z'));
    lzma.method = 14;
    vyntest::RawZipEntry badCrc = vyntest::storedZipEntry("crc.txt", "original content");
    badCrc.stored = "original c0ntent";
    vyntest::RawZipEntry badSize = vyntest::storedZipEntry("size.txt", "short");
    badSize.size = 500;
    const QString archive = dir.filePath("mixed.zip");
    ASSERT_TRUE(writeFile(archive, vyntest::rawZip({vyntest::bzip2ZipEntry("project.db"), lzma, badCrc, badSize,
                                                    vyntest::storedZipEntry("good.txt", "fine")})));

    auto zip = loaded(archive);
    ASSERT_EQ(zip->count(), 5);
    const struct {
        int index;
        const char *message;
    } refused[] = {{0, "bzip2"}, {1, "LZMA"}, {2, "does not match"}, {3, "does not match"}};
    for (const auto &c : refused) {
        const QString target = dir.filePath(QStringLiteral("out%1").arg(c.index));
        const QString error = extractError(zip->entry(c.index), target);
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << c.index << ": " << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target)) << c.index << ": nothing is written for a refused entry";
    }
    zip->entry(4)->extract(dir.filePath("good.out"));
    EXPECT_EQ(readFile(dir.filePath("good.out")), QByteArray("fine"));
}

TEST(KVDZip, DecodesNamesByTheirUtf8Flag)
{
    QTextCodec *gb18030 = QTextCodec::codecForName("GB18030");
    ASSERT_NE(gb18030, nullptr);
    const QString chinese = QString::fromUtf8("附件/工程量清单.xlsx");
    const struct {
        QByteArray bytes;
        quint16 flags;
    } cases[] = {
        {chinese.toUtf8(), 1u << 11},
        // No flag: UTF-8 bytes are still read as UTF-8, anything else as GB18030.
        {chinese.toUtf8(), 0},
        {gb18030->fromUnicode(chinese), 0},
    };
    QTemporaryDir dir;
    QList<vyntest::RawZipEntry> entries;
    for (const auto &c : cases)
        entries.append(vyntest::storedZipEntry(c.bytes, "x", c.flags));
    entries.append(vyntest::storedZipEntry("plain.txt", "x"));
    const QString archive = dir.filePath("names.zip");
    ASSERT_TRUE(writeFile(archive, vyntest::rawZip(entries)));

    auto zip = loaded(archive);
    ASSERT_EQ(zip->count(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zip->entry(i)->name(), chinese) << i;
    EXPECT_EQ(zip->entry(3)->name(), QStringLiteral("plain.txt"));
}

TEST(KVDZip, NamesWrittenByTheZipTool)
{
    QTemporaryDir dir;
    const QString name = QString::fromUtf8("工程量清单.txt");
    ASSERT_TRUE(writeFile(dir.filePath(name), "rows"));
    if (!runZip(dir.path(), {QStringLiteral("-q"), QStringLiteral("names.zip"), name}))
        GTEST_SKIP() << "the zip tool is not installed";
    auto zip = loaded(dir.filePath("names.zip"));
    ASSERT_EQ(zip->count(), 1);
    EXPECT_EQ(zip->entry(0)->name(), name);
}

TEST(KVDZip, PasswordGoesOnlyToEncryptedEntries)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("mixed.zip");
    {
        QuaZip zip(archive);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        const struct {
            const char *name;
            const char *password;
            QByteArray data;
        } entries[] = {{"plain.txt", nullptr, "open text"}, {"locked.txt", "key", "hidden text"}};
        for (const auto &e : entries) {
            QuaZipFile out(&zip);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly, QuaZipNewInfo(QLatin1String(e.name)), e.password,
                                 vyntest::crc32Of(e.data)));
            out.write(e.data);
            out.close();
        }
        zip.close();
    }
    auto zip = loaded(archive, QStringLiteral("key"));
    ASSERT_EQ(zip->count(), 2);
    zip->entry(0)->extract(dir.filePath("plain.out"));
    zip->entry(1)->extract(dir.filePath("locked.out"));
    EXPECT_EQ(readFile(dir.filePath("plain.out")), QByteArray("open text"));
    EXPECT_EQ(readFile(dir.filePath("locked.out")), QByteArray("hidden text"));

    // Without a password the plain entry still opens and the encrypted one says why it does not.
    auto open = loaded(archive);
    open->entry(0)->extract(dir.filePath("plain2.out"));
    EXPECT_EQ(readFile(dir.filePath("plain2.out")), QByteArray("open text"));
    EXPECT_TRUE(extractError(open->entry(1), dir.filePath("locked2.out")).contains(QLatin1String("encrypted")));
}

TEST(KVDZip, PasswordGoesOnlyToEncryptedEntriesOfTheZipTool)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath("locked.txt"), "hidden text"));
    ASSERT_TRUE(writeFile(dir.filePath("plain.txt"), "open text"));
    if (!runZip(dir.path(), {QStringLiteral("-q"), QStringLiteral("-P"), QStringLiteral("key"),
                             QStringLiteral("mixed.zip"), QStringLiteral("locked.txt")}))
        GTEST_SKIP() << "the zip tool is not installed";
    runZip(dir.path(), {QStringLiteral("-q"), QStringLiteral("mixed.zip"), QStringLiteral("plain.txt")});

    auto zip = loaded(dir.filePath("mixed.zip"), QStringLiteral("key"));
    ASSERT_EQ(zip->count(), 2);
    for (int i = 0; i < zip->count(); ++i) {
        const QString name = zip->entry(i)->name();
        zip->entry(i)->extract(dir.filePath(name + QStringLiteral(".out")));
        EXPECT_EQ(readFile(dir.filePath(name + QStringLiteral(".out"))), readFile(dir.filePath(name))) << name.toStdString();
    }
}
