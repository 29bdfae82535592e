#pragma once

#include "vyncommon_global.h"

#include <QByteArray>
#include <QString>

// AES-128 in CBC mode with PKCS #7 padding, output as raw bytes. The key and
// vector default to the settings "AesKey" and "AesIv" (16 characters each),
// which must match wherever the encrypted values and files are read.
// Failures are Crypto++ exceptions (CryptoPP::Exception), passed to the caller.
class VYNCOMMON_EXPORT VYNAes
{
public:
    VYNAes();

    // Copies 16 bytes from each pointer.
    void setKey(unsigned char *key, unsigned char *iv);

    QByteArray encrypt(const QByteArray &plain) const;
    QByteArray decrypt(const QByteArray &cipher) const;
    QByteArray encryptString(const QString &text) const;
    QString decryptString(const QByteArray &cipher) const;

    // The output replaces its file only when the whole input went through, so a
    // failure leaves an existing output file as it was.
    void encryptFile(const QString &inputPath, const QString &outputPath) const;
    void decryptFile(const QString &inputPath, const QString &outputPath) const;

private:
    QByteArray m_key;
    QByteArray m_iv;
};
