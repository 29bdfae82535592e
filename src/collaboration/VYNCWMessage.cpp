#include "VYNCWMessage.h"

VYNCWMessage::VYNCWMessage() = default;

VYNCWMessage::~VYNCWMessage() = default;

bool VYNCWMessage::stopMsg()
{
    return true;
}

void VYNCWMessage::setBrokerURI(const QString &uri)
{
    m_brokerURI = uri;
}

void VYNCWMessage::setUserName(const QString &userName)
{
    m_userName = userName;
}

void VYNCWMessage::setPassword(const QString &password)
{
    m_password = password;
}

void VYNCWMessage::setTopic(const QString &topic)
{
    m_topic = topic;
}
