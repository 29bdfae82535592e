#include "VYNAes.h"

#include "VYNLog.h"
#include "winapi.h"

#include <QSaveFile>

#include <cryptopp/aes.h>
#include <cryptopp/files.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

#include <string>

namespace {

const int BlockSize = 16;

QByteArray settingOr(const QString &name, const QByteArray &builtIn)
{
    const QByteArray value = winapi::readRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN"), name)
                                 .toString()
                                 .toUtf8();
    if (value.isEmpty())
        return builtIn;
    if (value.size() != BlockSize) {
        VYN_LOG_WARN(QStringLiteral("The setting %1 is not 16 bytes long; the built-in value is used").arg(name));
        return builtIn;
    }
    return value;
}

const CryptoPP::byte *bytes(const QByteArray &array)
{
    return reinterpret_cast<const CryptoPP::byte *>(array.constData());
}

template <typename Mode>
QByteArray transform(const QByteArray &key, const QByteArray &iv, const QByteArray &input)
{
    Mode mode(bytes(key), key.size(), bytes(iv));
    std::string output;
    CryptoPP::StringSource source(bytes(input), static_cast<size_t>(input.size()), true,
                                  new CryptoPP::StreamTransformationFilter(mode, new CryptoPP::StringSink(output)));
    return QByteArray(output.data(), static_cast<int>(output.size()));
}

template <typename Mode>
void transformFile(const QByteArray &key, const QByteArray &iv, const QString &inputPath, const QString &outputPath)
{
    Mode mode(bytes(key), key.size(), bytes(iv));
    std::string output;
    // The input is opened first: a missing input throws before the output is touched.
    CryptoPP::FileSource source(inputPath.toLocal8Bit().constData(), true,
                                new CryptoPP::StreamTransformationFilter(mode, new CryptoPP::StringSink(output)));
    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly))
        throw CryptoPP::FileSink::OpenErr(outputPath.toLocal8Bit().toStdString());
    if (file.write(output.data(), static_cast<qint64>(output.size())) != static_cast<qint64>(output.size())
        || !file.commit())
        throw CryptoPP::FileSink::WriteErr();
}

} // namespace

VYNAes::VYNAes()
    : m_key(settingOr(QStringLiteral("AesKey"), QByteArrayLiteral(VYN_AES_KEY)))
    , m_iv(settingOr(QStringLiteral("AesIv"), QByteArrayLiteral(VYN_AES_IV)))
{
}

void VYNAes::setKey(unsigned char *key, unsigned char *iv)
{
    m_key = QByteArray(reinterpret_cast<const char *>(key), BlockSize);
    m_iv = QByteArray(reinterpret_cast<const char *>(iv), BlockSize);
}

QByteArray VYNAes::encrypt(const QByteArray &plain) const
{
    return transform<CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption>(m_key, m_iv, plain);
}

QByteArray VYNAes::decrypt(const QByteArray &cipher) const
{
    return transform<CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption>(m_key, m_iv, cipher);
}

QByteArray VYNAes::encryptString(const QString &text) const
{
    return encrypt(text.toUtf8());
}

QString VYNAes::decryptString(const QByteArray &cipher) const
{
    return QString::fromUtf8(decrypt(cipher));
}

void VYNAes::encryptFile(const QString &inputPath, const QString &outputPath) const
{
    transformFile<CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption>(m_key, m_iv, inputPath, outputPath);
}

void VYNAes::decryptFile(const QString &inputPath, const QString &outputPath) const
{
    transformFile<CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption>(m_key, m_iv, inputPath, outputPath);
}
