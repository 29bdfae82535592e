#include "vynnetworklogtext.h"

#include <QRegularExpression>

namespace vynnetworklogtext {

namespace {

const QString Masked = QStringLiteral("xxxxx");
const int ElideLength = 300;

} // namespace

QString mask(const QString &text)
{
    QString result = text;

    // JSON: a string value (escapes included) or a bare scalar after the key.
    static const QRegularExpression jsonSecret(
        QStringLiteral("(\"(?:password|access_token)\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}\\]\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    result.replace(jsonSecret, QStringLiteral("\\1\"") + Masked + QStringLiteral("\""));

    // Form body: the caller may repeat the password inside another field, so
    // every occurrence of its value goes.
    static const QRegularExpression formPassword(QStringLiteral("(?:^|&)password=([^&]*)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = formPassword.globalMatch(text);
    while (it.hasNext()) {
        const QString value = it.next().captured(1);
        if (!value.isEmpty())
            result.replace(value, Masked);
    }
    return result;
}

QString elide(const QString &text)
{
    return text.size() > ElideLength ? text.left(ElideLength) + QStringLiteral("...") : text;
}

} // namespace vynnetworklogtext
