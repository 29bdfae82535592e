#pragma once

#include "VYNCWUser.h"

#include <QJsonObject>

// Roles and users are only those the login builds. Unlike the cloud user
// manager it does not bring the messenger along.
class VYNLocalCWUserImpl : public VYNCWUser
{
    Q_OBJECT

public:
    VYNLocalCWUserImpl();
    ~VYNLocalCWUserImpl() override;

    bool updateRoles() override;
    bool syncToLocal() override;
    QString reservedText() override;
    int keepActive() override;
    bool reservedRequest(QString &text, int value) override;

public slots:
    void onNotify(const QJsonObject &msg);
};
