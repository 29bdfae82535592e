#include "VYNUser.h"

#include "VYNRole.h"

#include <QImage>

VYNUser::VYNUser() = default;

VYNUser::VYNUser(const QString &name, const QString &email)
    : m_name(name)
    , m_email(email)
{
}

VYNUser::VYNUser(const VYNUser &other)
    : m_name(other.m_name)
    , m_email(other.m_email)
    , m_password(other.m_password)
    , m_picture(other.m_picture ? std::make_unique<QImage>(*other.m_picture) : nullptr)
    , m_role(other.m_role)
    , m_version(other.m_version)
{
}

VYNUser &VYNUser::operator=(const VYNUser &other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_email = other.m_email;
    m_password = other.m_password;
    setPicture(other.m_picture ? new QImage(*other.m_picture) : nullptr);
    m_role = other.m_role;
    m_version = other.m_version;
    return *this;
}

VYNUser::~VYNUser() = default;

QString VYNUser::name() const
{
    return m_name;
}

void VYNUser::setName(const QString &name)
{
    m_name = name;
}

QString VYNUser::email() const
{
    return m_email;
}

void VYNUser::setEmail(const QString &email)
{
    m_email = email;
}

QString VYNUser::password() const
{
    return m_password;
}

void VYNUser::setPassword(const QString &password)
{
    m_password = password;
}

QImage *VYNUser::picture() const
{
    return m_picture.get();
}

bool VYNUser::setPicture(QImage *picture)
{
    if (picture != m_picture.get())
        m_picture.reset(picture);
    return true;
}

VYNRole *VYNUser::role() const
{
    return m_role;
}

bool VYNUser::setRole(VYNRole *role)
{
    if (m_role)
        m_role->takeMember(this);
    m_role = role;
    if (m_role)
        m_role->enterMember(this);
    return true;
}

VYNUser::VYNUserVersion VYNUser::version() const
{
    return m_version;
}

void VYNUser::setVersion(const VYNUserVersion &version)
{
    m_version = version;
}

bool VYNUser::useConstructorVersion() const
{
    return m_version == ConstructorVersion;
}

bool VYNUser::useConsultantVersion() const
{
    return m_version == ConsultantVersion;
}

VYNUser *VYNUser::fromJson(VYNRole *role, const QJsonObject &object)
{
    auto *user = new VYNUser(object.value(QLatin1String("Name")).toString(),
                             object.value(QLatin1String("Email")).toString());
    const QString picture = object.value(QLatin1String("Picture")).toString();
    if (!picture.isEmpty()) {
        auto image = std::make_unique<QImage>();
        image->loadFromData(picture.toLatin1());
        user->setPicture(image.release());
    }
    user->m_role = role;
    return user;
}
