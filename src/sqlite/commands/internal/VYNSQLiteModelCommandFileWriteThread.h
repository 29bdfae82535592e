#pragma once

#include "vynsqlite_global.h"

#include <QThread>

class VYNSQLiteModelCommandFileWriter;

// Runs the writer's loop; the writer wakes it and joins it (see VYNSQLiteModelCommandFileWriter).
class VYNSQLITE_EXPORT VYNSQLiteModelCommandFileWriteThread : public QThread
{
    Q_OBJECT

public:
    explicit VYNSQLiteModelCommandFileWriteThread(VYNSQLiteModelCommandFileWriter *writer);
    ~VYNSQLiteModelCommandFileWriteThread() override;

protected:
    void run() override;

private:
    VYNSQLiteModelCommandFileWriter *const m_writer;
};
