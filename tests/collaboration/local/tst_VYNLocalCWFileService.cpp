#include "LocalStoreTest.h"
#include "VYNLocalCWFileServiceImpl.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class LocalFileService : public LocalStoreTest
{
protected:
    void SetUp() override
    {
        LocalStoreTest::SetUp();
        ASSERT_TRUE(work.isValid());
    }

    QString workFile(const QString &name, const QByteArray &content)
    {
        const QString path = work.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir work;
    VYNLocalCWFileServiceImpl files;
};

} // namespace

TEST_F(LocalFileService, StoresUnderTheLastNameComponentAndGivesCopiesBack)
{
    const QString source = workFile(QStringLiteral("a.VYN"), "first");
    ASSERT_TRUE(files.upload(source, QStringLiteral("C:/work/abc.VYN"), nullptr));
    EXPECT_EQ(read(folder() + QStringLiteral("abc.VYN")), QByteArray("first"));
    EXPECT_TRUE(files.hasUpload(QString(), QStringLiteral("C:/work/abc.VYN"), 0));
    EXPECT_TRUE(files.hasUpload(QString(), QStringLiteral("D:\\other\\abc.VYN"), 0));
    EXPECT_FALSE(files.hasUpload(QString(), QStringLiteral("abd.VYN"), 0));

    // A second upload replaces the stored file; a download replaces the local one.
    ASSERT_TRUE(files.upload(workFile(QStringLiteral("b.VYN"), "second"), QStringLiteral("abc.VYN"), nullptr));
    const QString local = workFile(QStringLiteral("local.VYN"), "old");
    ASSERT_TRUE(files.download(QStringLiteral("abc.VYN"), local, nullptr));
    EXPECT_EQ(read(local), QByteArray("second"));

    // The project forms address the archive by GUID.
    ASSERT_TRUE(files.download(QString(), local, QStringLiteral("abc")));
    EXPECT_EQ(read(local), QByteArray("second"));
}

TEST_F(LocalFileService, AMissingFileLeavesTheLocalCopyAsItWas)
{
    const QString local = workFile(QStringLiteral("local.VYN"), "mine");
    EXPECT_FALSE(files.download(QStringLiteral("absent.VYN"), local, nullptr));
    EXPECT_EQ(read(local), QByteArray("mine"));
    EXPECT_FALSE(files.upload(work.filePath(QStringLiteral("absent")), QStringLiteral("x.VYN"), nullptr));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("x.VYN")));
}

TEST_F(LocalFileService, RefusesNamesThatAreNoFileInTheFolder)
{
    const QString source = workFile(QStringLiteral("a"), "data");
    ASSERT_TRUE(QFile::link(source, folder() + QStringLiteral("link")));
    const QString refused[] = {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("dir/.."),
                               QStringLiteral("dir/"), QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
                               QStringLiteral("link")};
    for (const QString &name : refused) {
        EXPECT_FALSE(files.upload(source, name, nullptr)) << name.toStdString();
        EXPECT_FALSE(files.hasUpload(QString(), name, 0)) << name.toStdString();
    }
    // The symlink's target was not written through.
    EXPECT_EQ(read(source), QByteArray("data"));
    const QString local = workFile(QStringLiteral("local"), "mine");
    EXPECT_FALSE(files.download(QStringLiteral("link"), local, nullptr));
    EXPECT_EQ(read(local), QByteArray("mine"));
}
