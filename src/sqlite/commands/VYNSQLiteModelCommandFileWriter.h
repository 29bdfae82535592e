#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModelCommandCenterNotifier.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>

class VYNSQLiteModelCommandCenter;
class VYNSQLiteModelCommandFileWriteThread;

// Mirrors the whole undo and redo history of a command centre into its log
// file, from a background thread. Each write replaces the file atomically, and
// a file already on the disk is left alone until this writer has something to
// write, so a log left by a crash survives until it is read.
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
    void markDirty() { m_dirty = true; }
    bool isDirty() const { return m_dirty; }

    void NofifyUndoRedoChanged(IVYNSQLiteModelCommandCenter *center) override;
    // Called by the thread.
    void writeLogFile();

    // The file's bytes for a history.
    static QByteArray serialize(VYNSQLiteModelCommandCenter *center);

private:
    VYNSQLiteModelCommandCenter *m_center;
    VYNSQLiteModelCommandFileWriteThread *m_thread;
    QString m_fileName;
    bool m_ownsFile = false;
    bool m_reportedFailure = false;
    std::atomic<bool> m_dirty{false};
    std::atomic<bool> m_writing{false};
    QMutex m_mutex;
};
