#pragma once

#include "vyncoreex_global.h"

#include "ApiResult.h"
#include "VYNProxyInfo.h"

#include <QJsonObject>
#include <QString>

namespace OstrelCloudAPI {

// One sign-up request and its result.
class VYNCOREEX_EXPORT SignUpInfo : public ApiResult
{
public:
    SignUpInfo();

    QString identity() const { return m_identity; }
    void setIdentity(const QString &identity) { m_identity = identity; }
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    QString name() const { return m_name; }
    bool enterprise() const { return m_enterprise; }
    QString captcha() const { return m_captcha; }
    void setCaptcha(const QString &captcha) { m_captcha = captcha; }
    QString returnTo() const { return m_returnTo; }
    QString locale() const { return m_locale; }
    QString signUpKey() const { return m_signUpKey; }
    void setSignUpKey(const QString &key) { m_signUpKey = key; }

    QJsonObject toJson() const;
    // Code 0 when created; a refusal (406) gives the service's code and its message;
    // a 406 without a readable code gives 10000; anything else gives 4.
    void signUp(const VYNProxyInfo &proxy);

private:
    QString m_identity;
    QString m_password;
    QString m_name;
    bool m_enterprise = false;
    QString m_captcha;
    QString m_returnTo;
    QString m_locale;
    QString m_signUpKey;
};

} // namespace OstrelCloudAPI
