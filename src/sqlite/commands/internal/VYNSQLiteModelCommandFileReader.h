#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModelCommandFile.h"

#include <QVector>

class IVYNSQLiteModelCommand;

// A command log file read into memory; owns the steps it loaded.
class VYNSQLITE_EXPORT VYNSQLiteModelCommandFileReader : public IVYNSQLiteModelCommandFile
{
public:
    VYNSQLiteModelCommandFileReader() = default;
    VYNSQLiteModelCommandFileReader(const VYNSQLiteModelCommandFileReader &) = delete;
    VYNSQLiteModelCommandFileReader &operator=(const VYNSQLiteModelCommandFileReader &) = delete;
    ~VYNSQLiteModelCommandFileReader() override;

    // False for a file that does not open or lacks the magic; a file cut short
    // gives the complete steps before the cut.
    bool loadFromFile(const QString &path) override;

    QVector<IVYNSQLiteModelCommand *> getUndoCmds() const { return m_undoCommands; }
    QVector<IVYNSQLiteModelCommand *> getRedoCmds() const { return m_redoCommands; }
    int getUndoCMDCount() const { return m_undoCommands.size(); }
    int getRedoCMDCount() const { return m_redoCommands.size(); }

    static const QString Magic;

private:
    void clear();

    QVector<IVYNSQLiteModelCommand *> m_redoCommands;
    QVector<IVYNSQLiteModelCommand *> m_undoCommands;
};
