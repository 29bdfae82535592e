#include "VYNLocalAccountUsers.h"

#include "kvdcommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cryptopp/misc.h>
#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>

namespace {

const QString UsersKey = QStringLiteral("users");
const QString NameKey = QStringLiteral("name");
const QString SaltKey = QStringLiteral("salt");
const QString IterationsKey = QStringLiteral("iterations");
const QString HashKey = QStringLiteral("hash");

// Slow on purpose; each user keeps the count it was hashed with, so it can be raised later.
const unsigned Iterations = 600000;
const int SaltSize = 16;
const int HashSize = 32;

QByteArray pbkdf2(const QString &password, const QByteArray &salt, unsigned iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray derived(HashSize, Qt::Uninitialized);
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> kdf;
    kdf.DeriveKey(reinterpret_cast<CryptoPP::byte *>(derived.data()), derived.size(), 0,
                  reinterpret_cast<const CryptoPP::byte *>(secret.constData()), secret.size(),
                  reinterpret_cast<const CryptoPP::byte *>(salt.constData()), salt.size(), iterations);
    return derived;
}

// A missing file is an empty list; a file that is not ours is an error.
bool readUsers(const QString &fileName, QJsonArray &users)
{
    users = QJsonArray();
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || !document.object().value(UsersKey).isArray())
        return false;
    users = document.object().value(UsersKey).toArray();
    return true;
}

QJsonObject findUser(const QJsonArray &users, const QString &name)
{
    const QString wanted = name.toLower();
    for (const QJsonValue &value : users) {
        const QJsonObject user = value.toObject();
        if (user.value(NameKey).toString().toLower() == wanted)
            return user;
    }
    return QJsonObject();
}

} // namespace

QString VYNLocalAccountUsers::defaultFileName()
{
    const QString documents = getCommonDocumentsPath();
    if (documents.isEmpty())
        return QString();
    return documents + QStringLiteral("Veltrane/ZUR ED/Client/Local/AccountUsers.json");
}

VYNLocalAccountUsers::VYNLocalAccountUsers(const QString &fileName)
    : m_fileName(fileName)
{
}

bool VYNLocalAccountUsers::addUser(const QString &name, const QString &password, QString *error)
{
    if (name.trimmed().isEmpty() || password.isEmpty()) {
        *error = QStringLiteral("A user needs a name and a password.");
        return false;
    }
    if (m_fileName.isEmpty()) {
        *error = QStringLiteral("There is no local data folder.");
        return false;
    }
    QJsonArray users;
    if (!readUsers(m_fileName, users)) {
        *error = QStringLiteral("The users file %1 cannot be read.").arg(m_fileName);
        return false;
    }
    if (!findUser(users, name).isEmpty()) {
        *error = QStringLiteral("The user %1 exists already.").arg(name);
        return false;
    }

    const QString folder = QFileInfo(m_fileName).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder)
            || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner)) {
            *error = QStringLiteral("The folder %1 cannot be made.").arg(folder);
            return false;
        }
    }

    QByteArray salt(SaltSize, Qt::Uninitialized);
    CryptoPP::AutoSeededRandomPool random;
    random.GenerateBlock(reinterpret_cast<CryptoPP::byte *>(salt.data()), salt.size());
    QJsonObject user;
    user.insert(NameKey, name);
    user.insert(SaltKey, QString::fromLatin1(salt.toBase64()));
    user.insert(IterationsKey, static_cast<qint64>(Iterations));
    user.insert(HashKey, QString::fromLatin1(pbkdf2(password, salt, Iterations).toBase64()));
    users.append(user);

    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("The users file %1 cannot be written.").arg(m_fileName);
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QJsonObject root;
    root.insert(UsersKey, users);
    file.write(QJsonDocument(root).toJson());
    if (!file.commit()) {
        *error = QStringLiteral("The users file %1 cannot be written.").arg(m_fileName);
        return false;
    }
    return true;
}

VYNLocalAccountUsers::Check VYNLocalAccountUsers::check(const QString &name, const QString &password,
                                                         QString *storedName) const
{
    storedName->clear();
    QJsonArray users;
    if (!readUsers(m_fileName, users))
        return Unreadable;
    const QJsonObject user = findUser(users, name);
    if (user.isEmpty())
        return Refused;
    const QByteArray salt = QByteArray::fromBase64(user.value(SaltKey).toString().toLatin1());
    const QByteArray stored = QByteArray::fromBase64(user.value(HashKey).toString().toLatin1());
    const qint64 iterations = user.value(IterationsKey).toVariant().toLongLong();
    if (salt.isEmpty() || stored.size() != HashSize || iterations < 1 || iterations > 0x7fffffff)
        return Unreadable;
    const QByteArray derived = pbkdf2(password, salt, static_cast<unsigned>(iterations));
    if (!CryptoPP::VerifyBufsEqual(reinterpret_cast<const CryptoPP::byte *>(derived.constData()),
                                   reinterpret_cast<const CryptoPP::byte *>(stored.constData()), HashSize))
        return Refused;
    *storedName = user.value(NameKey).toString();
    return Accepted;
}
