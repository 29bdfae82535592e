#pragma once

#include <QString>
#include <QtGlobal>

// The proxy handed to each call of the object-storage library; built from the
// network object's proxy, always with the scheme "http".
struct VYNAwsProxyConfig
{
    QString scheme;
    QString host;
    qint32 port = 0;
    QString user;
    QString password;
};
