#pragma once

#include <QSqlError>
#include <QString>
#include <QVariant>

#include <string>

struct sqlite3;
struct sqlite3_stmt;

// One SQLite statement prepared once on the model's connection and run many
// times, its parameters bound as Qt's SQLite driver binds them, so that what
// reaches the database is the same as through QSqlQuery.
class VYNStatement
{
public:
    VYNStatement(sqlite3 *connection, const QString &sql);
    ~VYNStatement();
    VYNStatement(const VYNStatement &) = delete;
    VYNStatement &operator=(const VYNStatement &) = delete;

    bool isValid() const { return m_statement != nullptr; }
    // Parameters count from 0.
    void bind(int index, const QVariant &value);
    void bindInt(int index, int value);
    // Runs the statement to its end (or its first row, kept for value()).
    bool exec();
    bool hasRow() const { return m_hasRow; }
    qint64 int64Value(int column) const;
    // Ends a run that returned rows and lets the bound texts go.
    void finish();
    const QSqlError &lastError() const { return m_error; }

    // The error Qt's driver reports for a failed step or preparation.
    static QSqlError stepError(sqlite3 *connection, int result);
    static QSqlError prepareError(sqlite3 *connection, int result);

private:
    void bindText(int position, const QString &text);

    sqlite3 *m_connection;
    sqlite3_stmt *m_statement = nullptr;
    bool m_hasRow = false;
    QSqlError m_error;
    std::string m_text;
};
