#include "VYNPasswordMgr.h"

#include "VYNLog.h"
#include "kvdcrypt.h"
#include "winapi.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

static_assert(sizeof(VYN_PASSWORD_FILE_KEY) == 9, "the password file key is 8 characters long");

namespace {

const QLatin1String GuidKey("projectGuid");
const QLatin1String PasswordKey("projectPassword");

QByteArray upToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace

VYNPasswordMgr::VYNPasswordMgr(const QString &fileName)
    : m_fileName(fileName)
    , m_content(getContentFromFile())
{
}

VYNPasswordMgr::~VYNPasswordMgr() = default;

QString VYNPasswordMgr::password() const
{
    return getVYNPasswordFileAttr().password;
}

QString VYNPasswordMgr::projectGuid() const
{
    return getVYNPasswordFileAttr().projectGuid;
}

bool VYNPasswordMgr::isValid(const QString &projectGuid) const
{
    const VYNPasswordFileAttr attr = getVYNPasswordFileAttr();
    return attr.valid && attr.projectGuid == projectGuid;
}

bool VYNPasswordMgr::isValid() const
{
    return getVYNPasswordFileAttr().valid;
}

bool VYNPasswordMgr::setPassword(const QString &password)
{
    return change(password, getVYNPasswordFileAttr().projectGuid);
}

bool VYNPasswordMgr::SetProjectGuid(const QString &projectGuid)
{
    return change(getVYNPasswordFileAttr().password, projectGuid);
}

bool VYNPasswordMgr::generatePasswordFile(const QString &fileName, const QString &projectGuid,
                                          const QString &password)
{
    if (fileName.isEmpty())
        return false;
    return writeFile(fileName, contentOf(password, projectGuid));
}

bool VYNPasswordMgr::change(const QString &password, const QString &projectGuid)
{
    const QString content = contentOf(password, projectGuid);
    if (!setContentToFile(content))
        return false;
    m_content = content;
    return true;
}

VYNPasswordFileAttr VYNPasswordMgr::getVYNPasswordFileAttr() const
{
    VYNPasswordFileAttr attr;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(m_content.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return attr;
    const QJsonObject object = document.object();
    if (!object.contains(GuidKey) || !object.contains(PasswordKey))
        return attr;
    attr.valid = true;
    if (object.value(GuidKey).isString())
        attr.projectGuid = object.value(GuidKey).toString();
    if (object.value(PasswordKey).isString())
        attr.password = object.value(PasswordKey).toString();
    return attr;
}

QString VYNPasswordMgr::contentOf(const QString &password, const QString &projectGuid)
{
    QJsonObject object;
    object.insert(PasswordKey, password);
    object.insert(GuidKey, projectGuid);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool VYNPasswordMgr::setContentToFile(const QString &content)
{
    // A manager without a file keeps its content in memory only.
    if (m_fileName.isEmpty())
        return true;
    return writeFile(m_fileName, content);
}

bool VYNPasswordMgr::writeFile(const QString &fileName, const QString &content)
{
    const QByteArray cipher = DESEncrypt(content.toUtf8(), fileKey(), kcdEncrypt);
    QSaveFile file(fileName);
    const bool written = !cipher.isEmpty() && file.open(QIODevice::WriteOnly)
                         && file.write(cipher) == cipher.size() && file.commit();
    if (!written)
        VYN_LOG_ERROR(QStringLiteral("Cannot write the password file %1").arg(fileName));
    return written;
}

QString VYNPasswordMgr::getContentFromFile() const
{
    QFile file(m_fileName);
    if (m_fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray cipher = upToZero(file.readAll());
    if (cipher.isEmpty())
        return QString();
    return QString::fromUtf8(upToZero(DESEncrypt(cipher, fileKey(), kcdDecrypt)));
}

QByteArray VYNPasswordMgr::fileKey()
{
    static const QByteArray builtIn(VYN_PASSWORD_FILE_KEY);
    const QByteArray key = winapi::readRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN"),
                                                     QStringLiteral("ProjectPasswordKey"))
                               .toString()
                               .toUtf8();
    if (key.isEmpty())
        return builtIn;
    if (key.size() != 8) {
        VYN_LOG_WARN(QStringLiteral("The setting ProjectPasswordKey is not 8 bytes long; the built-in key is used"));
        return builtIn;
    }
    return key;
}
