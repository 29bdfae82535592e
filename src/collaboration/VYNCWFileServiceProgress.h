#pragma once

#include "vyncollaboration_global.h"

#include <QObject>

// Turns the transport's progress callbacks into signals of one direction.
class VYNCOLLABORATION_EXPORT VYNCWFileServiceProgress : public QObject
{
    Q_OBJECT

public:
    VYNCWFileServiceProgress(bool download, QObject *parent);
    ~VYNCWFileServiceProgress() override;

    // The callback handed to the transport with a progress object as context.
    static void progress(void *context, qint64 done, qint64 total);
    void emitSignal(qint64 done, qint64 total);

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void uploadProgress(qint64 bytesSent, qint64 bytesTotal);

private:
    bool m_download;
};
