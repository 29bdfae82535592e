#pragma once

#include "kvdcrypt_global.h"

#include <QByteArray>

enum KVDCryptDirection { kcdEncrypt = 0, kcdDecrypt = 1 };

// DES with an 8-byte key. Enciphering gives Base64 text (no zero byte, zero
// terminated like every QByteArray) of a random 8-byte IV followed by the data
// in CBC mode with PKCS #7 padding. Deciphering takes such a text back to the
// data; empty for a wrong key length or a text that does not decipher.
KVDCRYPT_EXPORT QByteArray DESEncrypt(const QByteArray &data, const QByteArray &key, KVDCryptDirection direction);
