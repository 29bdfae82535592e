#include "VYNCWFileServiceProgress.h"

VYNCWFileServiceProgress::VYNCWFileServiceProgress(bool download, QObject *parent)
    : QObject(parent)
    , m_download(download)
{
}

VYNCWFileServiceProgress::~VYNCWFileServiceProgress() = default;

void VYNCWFileServiceProgress::progress(void *context, qint64 done, qint64 total)
{
    if (context)
        static_cast<VYNCWFileServiceProgress *>(context)->emitSignal(done, total);
}

void VYNCWFileServiceProgress::emitSignal(qint64 done, qint64 total)
{
    if (m_download)
        emit downloadProgress(done, total);
    else
        emit uploadProgress(done, total);
}
