#include "VYNCWFileService.h"

#include <QCryptographicHash>
#include <QFile>

VYNCWFileService::~VYNCWFileService() = default;

QString VYNCWFileService::md5(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}
