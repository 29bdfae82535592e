#pragma once

#include "vyncoreex_global.h"

#include "VYNProxyInfo.h"

#include <QString>

// The only reader and writer of the group "LoginProxy" of the login configuration
// file. Account and password are kept DES-enciphered, as lower-case hexadecimal,
// under the key of the setting "LoginProxyKey".
class VYNCOREEX_EXPORT VYNLoginProxyConfig
{
public:
    // The login configuration file of the program.
    VYNLoginProxyConfig();
    explicit VYNLoginProxyConfig(const QString &loginConfigFile);

    VYNProxyInfo load() const;
    // True only when every write succeeded; type 0 writes only "Type".
    bool save(const VYNProxyInfo &info) const;

    QString readString(const QString &key) const;
    int readInt(const QString &key) const;
    bool writeString(const QString &key, const QString &text) const;

    static QString encryptText(const QString &text);
    // Empty for a value that does not decipher under the key.
    static QString decryptText(const QString &text);

private:
    QString m_path;
};
