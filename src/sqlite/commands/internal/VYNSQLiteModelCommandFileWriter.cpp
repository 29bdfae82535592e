#include "VYNSQLiteModelCommandFileWriter.h"

#include "IVYNSQLiteModelCommand.h"
#include "VYNSQLiteModelCommandCenter.h"
#include "VYNSQLiteModelCommandFileReader.h"
#include "VYNSQLiteModelCommandFileWriteThread.h"

#include "VYNLog.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

namespace {

// Changes that follow one another within this time go into one write.
constexpr int kGatherMs = 10;

} // namespace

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
    stop();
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

void VYNSQLiteModelCommandFileWriter::markDirty()
{
    QMutexLocker state(&m_stateMutex);
    m_dirty = true;
    m_changed.wakeOne();
}

void VYNSQLiteModelCommandFileWriter::waitWritten()
{
    QMutexLocker state(&m_stateMutex);
    // A waiter cuts the gathering short.
    ++m_flushWaiters;
    m_changed.wakeOne();
    while ((m_dirty || m_writing) && m_running)
        m_idle.wait(&m_stateMutex);
    --m_flushWaiters;
}

void VYNSQLiteModelCommandFileWriter::stop()
{
    {
        QMutexLocker state(&m_stateMutex);
        m_stopping = true;
        m_changed.wakeOne();
    }
    m_thread->wait();
}

void VYNSQLiteModelCommandFileWriter::writeLoop()
{
    QMutexLocker state(&m_stateMutex);
    for (;;) {
        while (!m_dirty && !m_stopping)
            m_changed.wait(&m_stateMutex);
        if (!m_dirty)
            break;
        const QDeadlineTimer gather(kGatherMs);
        while (!m_stopping && m_flushWaiters == 0 && !gather.hasExpired())
            m_changed.wait(&m_stateMutex, gather);
        // Cleared before the history is copied: a change notified during the write gets a write of its own.
        m_dirty = false;
        m_writing = true;
        state.unlock();
        writeLogFile();
        state.relock();
        m_writing = false;
        m_idle.wakeAll();
    }
    m_running = false;
    m_idle.wakeAll();
}

void VYNSQLiteModelCommandFileWriter::NofifyUndoRedoChanged(IVYNSQLiteModelCommandCenter *center)
{
    markDirty();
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
}
