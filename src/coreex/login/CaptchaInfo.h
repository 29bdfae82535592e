#pragma once

#include "vyncoreex_global.h"

#include "ApiResult.h"

#include <QByteArray>
#include <QString>

namespace OstrelCloudAPI {

// The captcha picture and the key that the following sign-up sends back.
class VYNCOREEX_EXPORT CaptchaInfo : public ApiResult
{
public:
    QByteArray image() const { return m_image; }
    void setImage(const QByteArray &image) { m_image = image; }
    QString signUpKey() const { return m_signUpKey; }
    void setSignUpKey(const QString &key) { m_signUpKey = key; }

    // Without the stored login proxy. A transport error gives its network error
    // number and text; no answer in time gives 4.
    void requestCaptcha();

private:
    QByteArray m_image;
    QString m_signUpKey;
};

} // namespace OstrelCloudAPI
