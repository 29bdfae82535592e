#include "CaptchaInfo.h"

#include "OstrelCloudAPI.h"
#include "VYNLog.h"
#include "internal/cloudrequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace OstrelCloudAPI {

void CaptchaInfo::requestCaptcha()
{
    setCode(0);
    setMessage(QString());
    const QString url = serviceUrl(QStringLiteral("/v3/api/captcha"));
    if (url.isEmpty()) {
        VYN_LOG_WARN(QStringLiteral("Captcha not requested: ") + noServiceText());
        setCode(4);
        setMessage(noServiceText());
        return;
    }
    auto manager = std::make_unique<QNetworkAccessManager>();
    std::unique_ptr<QNetworkReply> reply(
        manager->get(cloudrequest::request(url, "application/x-www-form-urlencoded")));
    if (!cloudrequest::waitFor(reply.get())) {
        setCode(4);
        setMessage(timeoutText());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        setCode(int(reply->error()));
        setMessage(reply->errorString());
        return;
    }
    m_image = reply->readAll();
    m_signUpKey = QString::fromUtf8(reply->rawHeader("Signup-Key"));
}

} // namespace OstrelCloudAPI
