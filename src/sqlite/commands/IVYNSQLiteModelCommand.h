#pragma once

#include "vynsqlite_global.h"

#include <QString>

class QDataStream;
class IVYNSQLiteModel;

// An undoable change of a record model. Commands act only through the model's
// public table and record operations, never through SQL of their own.
class VYNSQLITE_EXPORT IVYNSQLiteModelCommand
{
public:
    IVYNSQLiteModelCommand() = default;
    IVYNSQLiteModelCommand(const IVYNSQLiteModelCommand &) = default;
    IVYNSQLiteModelCommand(IVYNSQLiteModelCommand &&) = default;
    IVYNSQLiteModelCommand &operator=(const IVYNSQLiteModelCommand &) = default;
    IVYNSQLiteModelCommand &operator=(IVYNSQLiteModelCommand &&) = default;
    virtual ~IVYNSQLiteModelCommand() = default;

    QString description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

    virtual int count() = 0;
    virtual bool add(IVYNSQLiteModelCommand *command) = 0;
    virtual IVYNSQLiteModelCommand *get(int index) = 0;
    virtual bool undo(IVYNSQLiteModel *model) = 0;
    virtual bool redo(IVYNSQLiteModel *model) = 0;
    virtual unsigned int cmdID() = 0;
    // Writes the stream form, kind number first.
    virtual void saveToStream(QDataStream &stream) = 0;
    // Called on a prototype after the kind number was read: a new command of this kind.
    virtual IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) = 0;

private:
    QString m_description;
};
