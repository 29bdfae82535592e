#include "kvdcrypt.h"

#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>

#include <string>

namespace {

const auto toBytes = [](const QByteArray &a) { return reinterpret_cast<const CryptoPP::byte *>(a.constData()); };

QByteArray encipher(const QByteArray &data, const QByteArray &key)
{
    QByteArray iv(CryptoPP::DES::BLOCKSIZE, Qt::Uninitialized);
    CryptoPP::AutoSeededRandomPool random;
    random.GenerateBlock(reinterpret_cast<CryptoPP::byte *>(iv.data()), size_t(iv.size()));
    CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption cipher(toBytes(key), size_t(key.size()), toBytes(iv));
    std::string out;
    CryptoPP::StringSource(toBytes(data), size_t(data.size()), true,
                           new CryptoPP::StreamTransformationFilter(cipher, new CryptoPP::StringSink(out),
                                                                    CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING));
    return QByteArray(iv + QByteArray(out.data(), int(out.size()))).toBase64();
}

QByteArray decipher(const QByteArray &text, const QByteArray &key)
{
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &bytes = decoded.decoded;
    const int block = CryptoPP::DES::BLOCKSIZE;
    if (!decoded || bytes.size() < 2 * block || bytes.size() % block != 0)
        return QByteArray();
    const QByteArray iv = bytes.left(block);
    const QByteArray body = bytes.mid(block);
    CryptoPP::CBC_Mode<CryptoPP::DES>::Decryption cipher(toBytes(key), size_t(key.size()), toBytes(iv));
    std::string out;
    CryptoPP::StringSource(toBytes(body), size_t(body.size()), true,
                           new CryptoPP::StreamTransformationFilter(cipher, new CryptoPP::StringSink(out),
                                                                    CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING));
    return QByteArray(out.data(), int(out.size()));
}

} // namespace

QByteArray DESEncrypt(const QByteArray &data, const QByteArray &key, KVDCryptDirection direction)
{
    if (key.size() != int(CryptoPP::DES::DEFAULT_KEYLENGTH))
        return QByteArray();
    try {
        return direction == kcdEncrypt ? encipher(data, key) : decipher(data, key);
    } catch (const CryptoPP::Exception &) {
        // A wrong key shows as bad padding.
        return QByteArray();
    }
}
