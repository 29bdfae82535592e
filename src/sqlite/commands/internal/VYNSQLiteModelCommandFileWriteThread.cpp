#include "VYNSQLiteModelCommandFileWriteThread.h"

#include "VYNSQLiteModelCommandFileWriter.h"

VYNSQLiteModelCommandFileWriteThread::VYNSQLiteModelCommandFileWriteThread(VYNSQLiteModelCommandFileWriter *writer)
    : m_writer(writer)
{
}

VYNSQLiteModelCommandFileWriteThread::~VYNSQLiteModelCommandFileWriteThread() = default;

void VYNSQLiteModelCommandFileWriteThread::run()
{
    m_writer->writeLoop();
}
