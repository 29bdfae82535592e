#include "SignUpInfo.h"

#include "OstrelCloudAPI.h"
#include "VYNLog.h"
#include "internal/cloudrequest.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace OstrelCloudAPI {

namespace {
const int UnknownErrorCode = 10000;
const int TimeoutCode = 4;
} // namespace

SignUpInfo::SignUpInfo()
    : m_returnTo(serviceUrl(QStringLiteral("/info")))
    , m_locale(QStringLiteral("en"))
{
}

QJsonObject SignUpInfo::toJson() const
{
    QJsonObject body;
    body.insert(QStringLiteral("identity"), m_identity);
    body.insert(QStringLiteral("password"), m_password);
    body.insert(QStringLiteral("captcha"), m_captcha);
    body.insert(QStringLiteral("returnTo"), m_returnTo);
    body.insert(QStringLiteral("locale"), m_locale);
    body.insert(QStringLiteral("name"), m_name);
    body.insert(QStringLiteral("enterprise"), m_enterprise);
    body.insert(QStringLiteral("agreeGDPR"), true);
    body.insert(QStringLiteral("agreeAgreement"), true);
    return body;
}

void SignUpInfo::signUp(const VYNProxyInfo &proxy)
{
    setCode(0);
    setMessage(QString());
    const QString url = serviceUrl(QStringLiteral("/api/signup"));
    if (url.isEmpty()) {
        VYN_LOG_WARN(QStringLiteral("Sign-up not sent: ") + noServiceText());
        setCode(TimeoutCode);
        setMessage(noServiceText());
        return;
    }
    QNetworkRequest request = cloudrequest::request(url, "application/json");
    request.setRawHeader("Signup-Key", m_signUpKey.toLocal8Bit());
    auto manager = std::make_unique<QNetworkAccessManager>();
    manager->setProxy(toNetworkProxy(proxy));
    std::unique_ptr<QNetworkReply> reply(manager->post(request, QJsonDocument(toJson()).toJson(QJsonDocument::Indented)));
    if (!cloudrequest::waitFor(reply.get())) {
        setCode(TimeoutCode);
        setMessage(timeoutText());
        return;
    }
    if (reply->error() == QNetworkReply::NoError)
        return;
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 406) {
        // A refusal without a readable code is still a failure.
        const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
        const QJsonValue member = answer.object().value(QStringLiteral("code"));
        const int value = member.isDouble() ? member.toInt() : UnknownErrorCode;
        setCode(value == 0 ? UnknownErrorCode : value);
        setMessage(errorText(code()));
        return;
    }
    setCode(TimeoutCode);
    setMessage(timeoutText());
}

} // namespace OstrelCloudAPI
