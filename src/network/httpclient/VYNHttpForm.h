#pragma once

#include "vynhttpclient_global.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>

// A multipart form: text parts, then file parts, each kept once per name in name order.
class VYNHTTPCLIENT_EXPORT VYNHttpForm
{
public:
    VYNHttpForm() = default;
    VYNHttpForm(const VYNHttpForm &) = default;
    VYNHttpForm &operator=(const VYNHttpForm &) = default;
    virtual ~VYNHttpForm();

    // The content goes out up to its first zero byte.
    void addPart(const QString &name, const QByteArray &content);
    // fileName is the name the server is told; the content is read from filePath during the transfer.
    void addFile(const QString &name, const QString &fileName, const QString &filePath);

    const QMap<QString, QByteArray> &getParts() const { return m_parts; }
    // Part name to (file name sent, local path).
    const QMap<QString, QPair<QString, QString>> &getFileParts() const { return m_fileParts; }

private:
    QMap<QString, QByteArray> m_parts;
    QMap<QString, QPair<QString, QString>> m_fileParts;
};
