#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

class IVYNRecord;
class IVYNSQLiteModel;
class IVYNTable;

// The local data folder of the local back end and its server database, shared
// by the library's services.
namespace VYNLocalStore {

// The registered name of the local server database model.
QString serverDatabaseName();

// The local data folder, ending with "/"; made with owner-only rights on first use.
QString dataFolder();

// Where a server file name lies in the local data folder: its last component
// after "/" or "\". Empty for a name that is refused (empty, ".", "..", NUL,
// leaving the folder, a symlink).
QString storePath(const QString &serverFile);

// The local server database, attached on first use with its tables made when
// missing; null, logged once, when it cannot be opened.
IVYNSQLiteModel *serverDatabase();

// One key per column of the row, holding the column's value.
QJsonObject rowToJson(IVYNTable *table, const std::shared_ptr<IVYNRecord> &row);
// Sets every column that a key names (the row's key and position excepted);
// other keys are ignored and columns without a key keep their value. False
// when the database refused a value.
bool writeJsonToRow(IVYNTable *table, const std::shared_ptr<IVYNRecord> &row, const QJsonObject &object);
// The first row whose column holds the text; null when none does.
std::shared_ptr<IVYNRecord> findRow(IVYNTable *table, const QString &column, const QString &value);

bool beginWrite(IVYNSQLiteModel *model);
bool endWrite(IVYNSQLiteModel *model, const QString &tableName, bool ownTransaction, bool succeeded);

// Runs body inside a transaction of the model; commits when body answers true,
// otherwise rolls back and reloads the table so its records match the file.
template <typename Body>
bool inTransaction(IVYNSQLiteModel *model, const QString &tableName, Body body)
{
    if (!model)
        return false;
    const bool own = beginWrite(model);
    bool succeeded = false;
    try {
        succeeded = body();
    } catch (...) {
        succeeded = false;
    }
    return endWrite(model, tableName, own, succeeded);
}

} // namespace VYNLocalStore
