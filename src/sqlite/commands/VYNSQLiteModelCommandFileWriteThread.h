#pragma once

#include "vynsqlite_global.h"

#include <QThread>

#include <atomic>

class VYNSQLiteModelCommandFileWriter;

// Rewrites the command log within about 10 ms of each change of the history.
class VYNSQLITE_EXPORT VYNSQLiteModelCommandFileWriteThread : public QThread
{
    Q_OBJECT

public:
    explicit VYNSQLiteModelCommandFileWriteThread(VYNSQLiteModelCommandFileWriter *writer);
    ~VYNSQLiteModelCommandFileWriteThread() override;

    void requestStop() { m_stop = true; }
    // Whether the loop still runs with its writer.
    bool hasWriter() const { return m_writer.load() != nullptr; }

protected:
    void run() override;

private:
    std::atomic<VYNSQLiteModelCommandFileWriter *> m_writer;
    std::atomic<bool> m_stop{false};
};
