#include "VYNSQLiteModelCommandFileWriteThread.h"

#include "VYNSQLiteModelCommandFileWriter.h"

VYNSQLiteModelCommandFileWriteThread::VYNSQLiteModelCommandFileWriteThread(VYNSQLiteModelCommandFileWriter *writer)
    : m_writer(writer)
{
}

VYNSQLiteModelCommandFileWriteThread::~VYNSQLiteModelCommandFileWriteThread() = default;

void VYNSQLiteModelCommandFileWriteThread::run()
{
    while (m_writer.load() && !m_stop) {
        VYNSQLiteModelCommandFileWriter *writer = m_writer.load();
        if (writer->isDirty())
            writer->writeLogFile();
        if (m_stop)
            break;
        QThread::msleep(10);
    }
    m_writer = nullptr;
}
