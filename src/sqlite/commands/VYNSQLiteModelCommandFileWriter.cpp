#include "VYNSQLiteModelCommandFileWriter.h"

#include "IVYNSQLiteModelCommand.h"
#include "VYNSQLiteModelCommandCenter.h"
#include "VYNSQLiteModelCommandFileReader.h"
#include "VYNSQLiteModelCommandFileWriteThread.h"

#include "VYNLog.h"

#include <QDataStream>
#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

VYNSQLiteModelCommandFileWriter::VYNSQLiteModelCommandFileWriter(VYNSQLiteModelCommandCenter *center,
                                                                 const QString &fileName)
    : m_center(center)
    , m_thread(nullptr)
{
    setFileName(fileName);
    m_thread = new VYNSQLiteModelCommandFileWriteThread(this);
    m_thread->start();
}

VYNSQLiteModelCommandFileWriter::~VYNSQLiteModelCommandFileWriter()
{
    m_thread->requestStop();
    while (m_thread->hasWriter() && !m_thread->wait(1))
        QThread::msleep(1);
    m_thread->wait();
    delete m_thread;

    QMutexLocker locker(&m_mutex);
    if (m_ownsFile && !m_fileName.isEmpty())
        QFile::remove(m_fileName);
    m_fileName.clear();
}

void VYNSQLiteModelCommandFileWriter::setFileName(const QString &fileName)
{
    QMutexLocker locker(&m_mutex);
    if (m_ownsFile && !m_fileName.isEmpty())
        QFile::remove(m_fileName);
    m_fileName = fileName;
    m_ownsFile = false;
    m_reportedFailure = false;
}

QString VYNSQLiteModelCommandFileWriter::fileName()
{
    QMutexLocker locker(&m_mutex);
    return m_fileName;
}

void VYNSQLiteModelCommandFileWriter::waitWritten()
{
    while ((m_dirty || m_writing) && m_thread->hasWriter())
        QThread::msleep(10);
}

void VYNSQLiteModelCommandFileWriter::NofifyUndoRedoChanged(IVYNSQLiteModelCommandCenter *center)
{
    m_dirty = true;
}

QByteArray VYNSQLiteModelCommandFileWriter::serialize(VYNSQLiteModelCommandCenter *center)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    QMutexLocker locker(&center->m_mutex);
    const QVector<IVYNSQLiteModelCommand *> undo = center->m_undoStack;
    const QVector<IVYNSQLiteModelCommand *> redo = center->m_redoStack;
    stream << VYNSQLiteModelCommandFileReader::Magic << qint32(1) << qint32(0) << qint32(undo.size())
           << qint32(redo.size());
    for (IVYNSQLiteModelCommand *command : undo)
        command->saveToStream(stream);
    for (IVYNSQLiteModelCommand *command : redo)
        command->saveToStream(stream);
    return bytes;
}

void VYNSQLiteModelCommandFileWriter::writeLogFile()
{
    QMutexLocker locker(&m_mutex);
    m_writing = true;
    m_dirty = false;
    const QByteArray bytes = serialize(m_center);
    if (!m_fileName.isEmpty()) {
        // Written beside the target and renamed over it: a crash never leaves half a log.
        QSaveFile file(m_fileName);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        if (written) {
            m_ownsFile = true;
        } else if (!m_reportedFailure) {
            m_reportedFailure = true;
            VYN_LOG_ERROR(QStringLiteral("Cannot write the command log [%1]: %2").arg(m_fileName, file.errorString()));
        }
    }
    m_writing = false;
}
