#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModelCommandCenterNotifier.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

class VYNSQLiteModelCommandCenter;
class VYNSQLiteModelCommandFileWriteThread;

// Mirrors the whole undo and redo history of a command centre into its log
// file, from a background thread. Each write replaces the file atomically, and
// a file already on the disk is left alone until this writer has something to
// write, so a log left by a crash survives until it is read.
//
// Threads: the model's thread calls the public operations; the write thread runs
// writeLoop and writeLogFile.
// m_stateMutex guards m_dirty, m_writing, m_stopping, m_running and m_flushWaiters
// (both threads); m_changed wakes the write thread, m_idle wakes waitWritten.
// m_mutex guards m_fileName, m_ownsFile and m_reportedFailure (both threads);
// writeLogFile holds it and then the centre's mutex, never m_stateMutex.
class VYNSQLITE_EXPORT VYNSQLiteModelCommandFileWriter : public IVYNSQLiteModelCommandCenterNotifier
{
public:
    VYNSQLiteModelCommandFileWriter(VYNSQLiteModelCommandCenter *center, const QString &fileName);
    VYNSQLiteModelCommandFileWriter(const VYNSQLiteModelCommandFileWriter &) = delete;
    VYNSQLiteModelCommandFileWriter &operator=(const VYNSQLiteModelCommandFileWriter &) = delete;
    // Stops the thread and removes the file this writer wrote.
    ~VYNSQLiteModelCommandFileWriter() override;

    // Moves the log to another path; the file this writer wrote is removed.
    void setFileName(const QString &fileName);
    QString fileName();
    // Waits until the latest history is on the disk.
    void waitWritten();
    // Writes what is still pending and ends the write thread; later changes are not written.
    void stop();
    void markDirty();

    void NofifyUndoRedoChanged(IVYNSQLiteModelCommandCenter *center) override;
    // Called by the thread.
    void writeLogFile();

    // The file's bytes for a history.
    static QByteArray serialize(VYNSQLiteModelCommandCenter *center);

private:
    friend class VYNSQLiteModelCommandFileWriteThread;
    // The write thread's body: sleeps until a change or a stop, and before ending
    // writes whatever was notified.
    void writeLoop();

    VYNSQLiteModelCommandCenter *const m_center;
    VYNSQLiteModelCommandFileWriteThread *m_thread;

    QMutex m_mutex;
    QString m_fileName;
    bool m_ownsFile = false;
    bool m_reportedFailure = false;

    QMutex m_stateMutex;
    QWaitCondition m_changed;
    QWaitCondition m_idle;
    bool m_dirty = false;
    bool m_writing = false;
    bool m_stopping = false;
    bool m_running = true;
    int m_flushWaiters = 0;
};
