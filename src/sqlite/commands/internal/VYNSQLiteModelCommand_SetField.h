#pragma once

#include "vynsqlite_global.h"

#include "VYNSQLiteModelSimpleCommand.h"

#include <QString>
#include <QVariant>

// A value written to a field of a stored record.
class VYNSQLITE_EXPORT VYNSQLiteModelCommand_SetField : public VYNSQLiteModelSimpleCommand
{
public:
    static constexpr unsigned int ID = 15;

    VYNSQLiteModelCommand_SetField() = default;
    VYNSQLiteModelCommand_SetField(const QString &tableName, int id, const QString &fieldName,
                                   const QVariant &oldValue, const QVariant &newValue);

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override { return ID; }
    void saveToStream(QDataStream &stream) override;
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override;

    QString tableName() const { return m_tableName; }
    int id() const { return m_id; }
    QString fieldName() const { return m_fieldName; }
    QVariant oldValue() const { return m_oldValue; }
    QVariant newValue() const { return m_newValue; }

private:
    bool apply(IVYNSQLiteModel *model, const QVariant &value);

    QString m_tableName;
    qint32 m_id = -1;
    QString m_fieldName;
    QVariant m_oldValue;
    QVariant m_newValue;
};
