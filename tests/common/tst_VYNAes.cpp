#include "VYNAes.h"
#include "winapi.h"

#include <QFile>
#include <functional>
#include <QTemporaryDir>

#include <cryptopp/cryptlib.h>

#include <gtest/gtest.h>

namespace {

const QString SettingsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN");

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

CryptoPP::Exception::ErrorType errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const CryptoPP::Exception &e) {
        return e.GetErrorType();
    }
    return CryptoPP::Exception::NOT_IMPLEMENTED;
}

} // namespace

TEST(VYNAes, PadsToWholeBlocksAndRoundTrips)
{
    const VYNAes aes;
    const QByteArray inputs[] = {QByteArray(), QByteArray(15, 'x'), QByteArray(16, 'y'), QByteArray(33, '\0')};
    for (const QByteArray &plain : inputs) {
        SCOPED_TRACE(plain.size());
        const QByteArray cipher = aes.encrypt(plain);
        EXPECT_EQ(cipher.size(), 16 * (plain.size() / 16 + 1));
        EXPECT_EQ(VYNAes().decrypt(cipher), plain);
    }
    for (const QString &text : {QStringLiteral("p@ss word"), QStringLiteral("Kostenschätzung — 工程量清单 ✓"), QString()})
        EXPECT_EQ(aes.decryptString(aes.encryptString(text)), text);
}

TEST(VYNAes, MatchesTheStandardCbcVector)
{
    // NIST SP 800-38A, CBC-AES128 encryption, first block.
    unsigned char key[16];
    unsigned char iv[16];
    const QByteArray keyBytes = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray ivBytes = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    std::copy(keyBytes.begin(), keyBytes.end(), key);
    std::copy(ivBytes.begin(), ivBytes.end(), iv);
    VYNAes aes;
    aes.setKey(key, iv);
    const QByteArray cipher = aes.encrypt(QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a"));
    EXPECT_EQ(cipher.left(16).toHex(), QByteArray("7649abac8119b246cee98e9b12e9197d"));

    // Copies carry the key and vector that were set.
    VYNAes copy(aes);
    VYNAes assigned;
    assigned = aes;
    EXPECT_EQ(copy.encrypt("abc"), aes.encrypt("abc"));
    EXPECT_EQ(assigned.encrypt("abc"), aes.encrypt("abc"));
    EXPECT_NE(VYNAes().encrypt("abc"), aes.encrypt("abc"));
}

TEST(VYNAes, RefusesDamagedCipherAndWrongKey)
{
    const VYNAes aes;
    EXPECT_EQ(errorOf([&] { aes.decrypt(QByteArray(15, 'a')); }), CryptoPP::Exception::INVALID_DATA_FORMAT);

    unsigned char otherKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    unsigned char otherIv[16] = {};
    VYNAes other;
    other.setKey(otherKey, otherIv);
    // The padding check cannot catch every wrong key; it does for this text.
    const QByteArray cipher = aes.encryptString(QStringLiteral("remembered password"));
    EXPECT_EQ(errorOf([&] { other.decryptString(cipher); }), CryptoPP::Exception::INVALID_DATA_FORMAT);
}

TEST(VYNAes, KeyAndVectorComeFromTheSettings)
{
    const QByteArray builtIn = VYNAes().encrypt("value");
    ASSERT_TRUE(winapi::writeRegistryValue(SettingsKey, QStringLiteral("AesKey"), QStringLiteral("0123456789abcdef")));
    const QByteArray fromSetting = VYNAes().encrypt("value");
    EXPECT_NE(fromSetting, builtIn);
    EXPECT_EQ(VYNAes().decrypt(fromSetting), QByteArray("value"));

    // A value of the wrong length falls back to the built-in key.
    ASSERT_TRUE(winapi::writeRegistryValue(SettingsKey, QStringLiteral("AesKey"), QStringLiteral("short")));
    EXPECT_EQ(VYNAes().encrypt("value"), builtIn);
    winapi::writeRegistryValue(SettingsKey, QStringLiteral("AesKey"), QString());
}

TEST(VYNAes, FilesRoundTripByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const VYNAes aes;
    QByteArray content;
    for (int i = 0; i < 70000; ++i)
        content.append(static_cast<char>(i * 7));
    content.append("\r\n\n\r\x1a");
    const QString plain = dir.filePath(QStringLiteral("export.xml"));
    const QString cipher = dir.filePath(QStringLiteral("export.enc"));
    const QString back = dir.filePath(QStringLiteral("export.out"));
    ASSERT_TRUE(writeFile(plain, content));
    aes.encryptFile(plain, cipher);
    EXPECT_EQ(readFile(cipher), aes.encrypt(content));
    aes.decryptFile(cipher, back);
    EXPECT_EQ(readFile(back), content);

    const QString empty = dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(writeFile(empty, QByteArray()));
    aes.encryptFile(empty, cipher);
    EXPECT_EQ(readFile(cipher).size(), 16);
}

TEST(VYNAes, FailedFileRunLeavesTheOutputAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const VYNAes aes;
    const QString output = dir.filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(writeFile(output, "old content"));

    EXPECT_EQ(errorOf([&] { aes.encryptFile(dir.filePath(QStringLiteral("missing")), output); }),
              CryptoPP::Exception::IO_ERROR);
    EXPECT_EQ(readFile(output), QByteArray("old content"));

    // Not a whole number of blocks: the decryption fails after reading everything.
    const QString damaged = dir.filePath(QStringLiteral("damaged.enc"));
    ASSERT_TRUE(writeFile(damaged, aes.encrypt(QByteArray(100, 'z')).left(40)));
    EXPECT_EQ(errorOf([&] { aes.decryptFile(damaged, output); }), CryptoPP::Exception::INVALID_DATA_FORMAT);
    EXPECT_EQ(readFile(output), QByteArray("old content"));

    EXPECT_EQ(errorOf([&] { aes.encryptFile(output, dir.filePath(QStringLiteral("no/such/folder/out"))); }),
              CryptoPP::Exception::IO_ERROR);
}
