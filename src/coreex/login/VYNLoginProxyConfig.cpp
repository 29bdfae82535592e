#include "VYNLoginProxyConfig.h"

#include "VYNAppInfo.h"
#include "VYNIniFile.h"
#include "VYNLog.h"
#include "kvdcrypt.h"
#include "winapi.h"

namespace {

const QString Group = QStringLiteral("LoginProxy");

QByteArray proxyKey()
{
    static_assert(sizeof(VYN_LOGIN_PROXY_KEY) == 9, "the login proxy key is 8 characters long");
    static const QByteArray builtIn(VYN_LOGIN_PROXY_KEY);
    const QByteArray value = winapi::readRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN"),
                                                       QStringLiteral("LoginProxyKey"))
                                 .toString()
                                 .toUtf8();
    if (value.isEmpty())
        return builtIn;
    if (value.size() != 8) {
        VYN_LOG_WARN(QStringLiteral("The setting LoginProxyKey is not 8 bytes long; the built-in key is used"));
        return builtIn;
    }
    return value;
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

VYNProxyInfo readLoginProxyInfo(const QString &loginConfigFile)
{
    return VYNLoginProxyConfig(loginConfigFile).load();
}

VYNLoginProxyConfig::VYNLoginProxyConfig()
    : m_path(VYNAppInfo::getInstance()->loginConfigFile())
{
}

VYNLoginProxyConfig::VYNLoginProxyConfig(const QString &loginConfigFile)
    : m_path(loginConfigFile)
{
}

VYNProxyInfo VYNLoginProxyConfig::load() const
{
    VYNProxyInfo info;
    const int type = readInt(QStringLiteral("Type"));
    if (type != 1 && type != 2)
        return info;
    info.proxyType = type;
    info.proxyIP = readString(QStringLiteral("IP"));
    info.proxyPort = readString(QStringLiteral("Port"));
    const int port = info.proxyPort.toInt();
    if (port > 65535 || port < 0)
        info.proxyPort.clear();
    info.proxyAccount = decryptText(readString(QStringLiteral("Account")));
    info.proxyPassword = decryptText(readString(QStringLiteral("Password")));
    return info;
}

bool VYNLoginProxyConfig::save(const VYNProxyInfo &info) const
{
    if (!writeString(QStringLiteral("Type"), QString::number(info.proxyType)))
        return false;
    if (info.proxyType == 0)
        return true;
    return writeString(QStringLiteral("IP"), info.proxyIP) && writeString(QStringLiteral("Port"), info.proxyPort)
           && writeString(QStringLiteral("Account"), encryptText(info.proxyAccount))
           && writeString(QStringLiteral("Password"), encryptText(info.proxyPassword));
}

QString VYNLoginProxyConfig::readString(const QString &key) const
{
    if (m_path.isEmpty())
        return QString();
    return VYNIniFile(m_path).value(Group, key);
}

int VYNLoginProxyConfig::readInt(const QString &key) const
{
    return readString(key).toInt();
}

bool VYNLoginProxyConfig::writeString(const QString &key, const QString &text) const
{
    if (m_path.isEmpty())
        return false;
    return VYNIniFile(m_path).setValue(Group, key, text);
}

QString VYNLoginProxyConfig::encryptText(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // The cipher hands out Base64; the file keeps the raw bytes as hexadecimal.
    const QByteArray cipher = DESEncrypt(text.toUtf8(), proxyKey(), kcdEncrypt);
    return QString::fromLatin1(QByteArray::fromBase64(cipher).toHex());
}

QString VYNLoginProxyConfig::decryptText(const QString &text)
{
    // A trailing single digit is not used; a pair that is no number gives 0.
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    for (int i = 0; i + 1 < text.size(); i += 2) {
        const int high = hexDigit(text.at(i));
        const int low = hexDigit(text.at(i + 1));
        bytes.append(char(high < 0 || low < 0 ? 0 : high * 16 + low));
    }
    if (bytes.isEmpty())
        return QString();
    QByteArray plain = DESEncrypt(bytes.toBase64(), proxyKey(), kcdDecrypt);
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}
