#pragma once

#include "VYNCWUser.h"

#include <QJsonObject>

// The cloud service keeps no roles for the program: every operation succeeds
// at once, and the role list holds only what callers add.
class VYNCloudCWUserImpl : public VYNCWUser
{
    Q_OBJECT

public:
    VYNCloudCWUserImpl();
    ~VYNCloudCWUserImpl() override;

    bool updateRoles() override;
    bool syncToLocal() override;
    QString reservedText() override;
    int keepActive() override;
    bool reservedRequest(QString &text, int value) override;

public slots:
    void onNotify(const QJsonObject &msg);
};
