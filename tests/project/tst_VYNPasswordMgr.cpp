#include "VYNPasswordMgr.h"
#include "vyntestfiles.h"
#include "vyntestprint.h"

#include "kvdcrypt.h"
#include "winapi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vyntest::readFile;

const QString s_guid = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
const QString s_registry = QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN");

// A file enciphered as the manager does, with the key it uses by default.
void writeEnciphered(const QString &path, const QByteArray &plain)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DESEncrypt(plain, QByteArray(VYN_PASSWORD_FILE_KEY), kcdEncrypt));
}

QString plainText(const QString &path)
{
    return QString::fromUtf8(DESEncrypt(readFile(path), QByteArray(VYN_PASSWORD_FILE_KEY), kcdDecrypt));
}

} // namespace

TEST(VYNPasswordMgr, WritesReadsAndChecksAgainstTheProject)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("password.pwd"));
    ASSERT_TRUE(VYNPasswordMgr::generatePasswordFile(path, s_guid, QStringLiteral("secret")));

    const QByteArray stored = readFile(path);
    EXPECT_FALSE(stored.contains('\0'));
    EXPECT_FALSE(stored.contains("secret"));
    EXPECT_EQ(plainText(path),
              QStringLiteral("{\"projectGuid\":\"%1\",\"projectPassword\":\"secret\"}").arg(s_guid));

    VYNPasswordMgr manager(path);
    EXPECT_EQ(manager.password(), QStringLiteral("secret"));
    EXPECT_EQ(manager.projectGuid(), s_guid);
    EXPECT_TRUE(manager.isValid(s_guid));
    EXPECT_FALSE(manager.isValid(s_guid.toLower())) << "GUIDs are compared exactly";
    EXPECT_FALSE(manager.isValid(QStringLiteral("{another}")));

    // Changes keep the other member and read back, also in a new manager.
    const QString chinese = QString::fromUtf8("新密码 ü");
    ASSERT_TRUE(manager.setPassword(chinese));
    EXPECT_EQ(manager.password(), chinese);
    ASSERT_TRUE(manager.SetProjectGuid(QStringLiteral("{new}")));
    const VYNPasswordMgr reread(path);
    EXPECT_EQ(reread.password(), chinese);
    EXPECT_TRUE(reread.isValid(QStringLiteral("{new}")));

    // A new file replaces the old one completely; an empty password is a member too.
    ASSERT_TRUE(VYNPasswordMgr::generatePasswordFile(path, s_guid, QString()));
    EXPECT_EQ(plainText(path), QStringLiteral("{\"projectGuid\":\"%1\",\"projectPassword\":\"\"}").arg(s_guid));
    EXPECT_TRUE(VYNPasswordMgr(path).isValid(s_guid));
}

TEST(VYNPasswordMgr, ContentsThatAreNoValidRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("password.pwd"));
    const struct {
        QByteArray plain;
        bool valid;
        const char *password;
        const char *guid;
    } cases[] = {
        {R"({"projectGuid":"{g}","projectPassword":"p"})", true, "p", "{g}"},
        {R"({"projectGuid":"{g}","projectPassword":12})", true, "", "{g}"},
        {R"({"projectGuid":null,"projectPassword":"p"})", true, "p", ""},
        {R"({"projectGuid":"{g}"})", false, "", ""},
        {R"(["projectGuid","projectPassword"])", false, "", ""},
        {"not json", false, "", ""},
    };
    for (const auto &c : cases) {
        writeEnciphered(path, c.plain);
        const VYNPasswordMgr manager(path);
        EXPECT_EQ(manager.isValid(QStringLiteral("{g}")), c.valid && QLatin1String(c.guid) == QLatin1String("{g}"))
            << c.plain.constData();
        EXPECT_EQ(manager.password(), QLatin1String(c.password)) << c.plain.constData();
        EXPECT_EQ(manager.projectGuid(), QLatin1String(c.guid)) << c.plain.constData();
    }
    // Plain text, an empty file and no file at all.
    for (const QByteArray &raw : {QByteArray(R"({"projectGuid":"{g}","projectPassword":"p"})"), QByteArray()}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(raw);
        file.close();
        EXPECT_FALSE(VYNPasswordMgr(path).isValid(QStringLiteral("{g}")));
    }
    EXPECT_EQ(VYNPasswordMgr(dir.filePath(QStringLiteral("missing.pwd"))).password(), QString());
}

TEST(VYNPasswordMgr, AMissingFileGetsItsGuidOnlyWhenSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("password.pwd"));
    VYNPasswordMgr manager(path);
    ASSERT_TRUE(manager.setPassword(QStringLiteral("p")));
    EXPECT_EQ(plainText(path), QStringLiteral("{\"projectGuid\":\"\",\"projectPassword\":\"p\"}"));
    EXPECT_FALSE(manager.isValid(s_guid));
    ASSERT_TRUE(manager.SetProjectGuid(s_guid));
    EXPECT_TRUE(manager.isValid(s_guid));
    EXPECT_EQ(manager.password(), QStringLiteral("p"));

    // Without a path the manager works in memory only.
    VYNPasswordMgr memory{QString()};
    EXPECT_TRUE(memory.setPassword(QStringLiteral("p")));
    EXPECT_TRUE(memory.SetProjectGuid(s_guid));
    EXPECT_TRUE(memory.isValid(s_guid));
    EXPECT_FALSE(VYNPasswordMgr::generatePasswordFile(QString(), s_guid, QStringLiteral("p")));
}

TEST(VYNPasswordMgr, AFailedWriteChangesNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/password.pwd");
    ASSERT_TRUE(VYNPasswordMgr::generatePasswordFile(path, s_guid, QStringLiteral("old")));
    VYNPasswordMgr manager(path);
    // The working folder is gone: nothing can be written.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(manager.setPassword(QStringLiteral("new")));
    EXPECT_EQ(manager.password(), QStringLiteral("old"));
    EXPECT_FALSE(manager.SetProjectGuid(QStringLiteral("{other}")));
    EXPECT_TRUE(manager.isValid(s_guid));
    EXPECT_FALSE(VYNPasswordMgr::generatePasswordFile(path, s_guid, QStringLiteral("x")));
}

TEST(VYNPasswordMgr, TheKeyIsASetting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("password.pwd"));
    ASSERT_TRUE(winapi::writeRegistryValue(s_registry, QStringLiteral("ProjectPasswordKey"), QStringLiteral("Other#K8")));
    ASSERT_TRUE(VYNPasswordMgr::generatePasswordFile(path, s_guid, QStringLiteral("p")));
    EXPECT_TRUE(VYNPasswordMgr(path).isValid(s_guid));
    EXPECT_FALSE(plainText(path).contains(QStringLiteral("projectGuid"))) << "not written with the built-in key";

    // A key of the wrong length falls back to the built-in one.
    ASSERT_TRUE(winapi::writeRegistryValue(s_registry, QStringLiteral("ProjectPasswordKey"), QStringLiteral("short")));
    EXPECT_FALSE(VYNPasswordMgr(path).isValid(s_guid));
    ASSERT_TRUE(VYNPasswordMgr::generatePasswordFile(path, s_guid, QStringLiteral("p")));
    EXPECT_EQ(plainText(path), QStringLiteral("{\"projectGuid\":\"%1\",\"projectPassword\":\"p\"}").arg(s_guid));
}
