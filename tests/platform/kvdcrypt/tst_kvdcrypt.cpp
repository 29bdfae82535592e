#include "kvdcrypt.h"

#include <gtest/gtest.h>

TEST(KVDCrypt, DesRoundTripsWithoutZeroBytes)
{
    const QByteArray key("8bytekey");
    for (const QByteArray &plain : {QByteArray(), QByteArray("{\"projectGuid\":\"{g}\"}"), QByteArray(1000, 'x'),
                                    QByteArray("\xE5\xAF\x86\xE7\xA0\x81")}) {
        const QByteArray cipher = DESEncrypt(plain, key, kcdEncrypt);
        ASSERT_FALSE(cipher.isEmpty());
        EXPECT_FALSE(cipher.contains('\0'));
        EXPECT_NE(cipher, DESEncrypt(plain, key, kcdEncrypt)) << "a fresh IV per call";
        EXPECT_EQ(DESEncrypt(cipher, key, kcdDecrypt), plain);
        // Another key or damaged text never gives the data back, and never throws.
        if (!plain.isEmpty()) {
            EXPECT_NE(DESEncrypt(cipher, QByteArray("otherkey"), kcdDecrypt), plain);
        }
    }
    EXPECT_TRUE(DESEncrypt(QByteArray("not base64 !"), key, kcdDecrypt).isEmpty());
    EXPECT_TRUE(DESEncrypt(QByteArray("QUJD"), key, kcdDecrypt).isEmpty());
    EXPECT_TRUE(DESEncrypt(QByteArray("data"), QByteArray("short"), kcdEncrypt).isEmpty());
}
