#include "VYNHttpHeaderMap.h"

#include "VYNHttp.h"

qint64 VYNHttpHeaderMap::contentLength(const QMap<QString, QString> &headers)
{
    const auto it = headers.constFind(QLatin1String(VYNHttp::CONTENT_LENGTH_HEADER));
    if (it == headers.constEnd())
        return 0;
    bool ok = false;
    const qint64 value = it.value().toLongLong(&ok, 10);
    return ok ? value : 0;
}
