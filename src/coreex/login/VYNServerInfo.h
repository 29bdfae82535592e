#pragma once

#include <QString>

// One server found by the search or typed by hand, as the login page keeps it.
struct VYNServerInfo
{
    QString hostName;
    QString computerName;
    QString hostIp;
    QString hostPort;
    // Show and keep the host name rather than the address.
    bool useHostName = false;
};
