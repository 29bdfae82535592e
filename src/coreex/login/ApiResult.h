#pragma once

#include "vyncoreex_global.h"

#include <QString>

namespace OstrelCloudAPI {

// The result of one request: code 0 is success; message is for the user otherwise.
class VYNCOREEX_EXPORT ApiResult
{
public:
    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }

private:
    int m_code = 0;
    QString m_message;
};

} // namespace OstrelCloudAPI
