#pragma once

#include <QMap>
#include <QString>

namespace VYNHttpHeaderMap {

// The exact "content-length" header as a decimal number; 0 when absent or not a number.
qint64 contentLength(const QMap<QString, QString> &headers);

} // namespace VYNHttpHeaderMap
