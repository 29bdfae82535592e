#pragma once

#include "vynsqlite_global.h"

#include "IVYNSQLiteModelCommand.h"

#include <QVector>

// One undo step: the commands of one user action, owned, in the order they were made.
class VYNSQLITE_EXPORT VYNSQLiteModelGroupCommand : public IVYNSQLiteModelCommand
{
public:
    static constexpr unsigned int ID = 10;

    VYNSQLiteModelGroupCommand() = default;
    VYNSQLiteModelGroupCommand(const VYNSQLiteModelGroupCommand &) = delete;
    VYNSQLiteModelGroupCommand &operator=(const VYNSQLiteModelGroupCommand &) = delete;
    ~VYNSQLiteModelGroupCommand() override;

    int count() override;
    bool add(IVYNSQLiteModelCommand *command) override;
    IVYNSQLiteModelCommand *get(int index) override;
    // Children from the last to the first; their results are not looked at.
    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override { return ID; }
    // Custom commands (kind 1000 and above) are left out of the stream form.
    void saveToStream(QDataStream &stream) override;
    IVYNSQLiteModelCommand *restoreFromStream(QDataStream &stream) override;

    // Deletes and drops the children from index on.
    void truncate(int index);

private:
    QVector<IVYNSQLiteModelCommand *> m_children;
};
