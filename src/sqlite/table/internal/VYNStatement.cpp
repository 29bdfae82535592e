#include "VYNStatement.h"

#include <QCoreApplication>
#include <QDateTime>

#include <sqlite3.h>

namespace {

QString connectionMessage(sqlite3 *connection)
{
    return connection ? QString(reinterpret_cast<const QChar *>(sqlite3_errmsg16(connection))) : QString();
}

} // namespace

// SQLite keeps texts as UTF-8, so a text handed over as UTF-16 is translated, on a
// fresh allocation, at every step; encoded here into a reused buffer it is only copied.
// A text with surrogates goes as UTF-16, so that SQLite alone decides what a lone one becomes.
void VYNStatement::bindText(int position, const QString &text)
{
    const int size = text.size();
    m_text.resize(size_t(size) * 3);
    char *out = &m_text[0];
    const ushort *in = text.utf16();
    for (int i = 0; i < size; ++i) {
        const ushort c = in[i];
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c < 0xE000) {
            sqlite3_bind_text16(m_statement, position, in, int(size * sizeof(QChar)), SQLITE_TRANSIENT);
            return;
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    sqlite3_bind_text(m_statement, position, m_text.data(), int(out - m_text.data()), SQLITE_TRANSIENT);
}

VYNStatement::VYNStatement(sqlite3 *connection, const QString &sql)
    : m_connection(connection)
{
    if (!connection)
        return;
    const int result = sqlite3_prepare16_v2(connection, sql.utf16(), int((sql.size() + 1) * sizeof(QChar)),
                                            &m_statement, nullptr);
    if (result != SQLITE_OK) {
        m_error = prepareError(connection, result);
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

VYNStatement::~VYNStatement()
{
    sqlite3_finalize(m_statement);
}

QSqlError VYNStatement::stepError(sqlite3 *connection, int result)
{
    return QSqlError(QCoreApplication::translate("QSQLiteResult", "Unable to fetch row"),
                     connectionMessage(connection), QSqlError::ConnectionError, QString::number(result));
}

QSqlError VYNStatement::prepareError(sqlite3 *connection, int result)
{
    return QSqlError(QCoreApplication::translate("QSQLiteResult", "Unable to execute statement"),
                     connectionMessage(connection), QSqlError::StatementError, QString::number(result));
}

void VYNStatement::bind(int index, const QVariant &value)
{
    const int position = index + 1;
    if (value.isNull()) {
        sqlite3_bind_null(m_statement, position);
        return;
    }
    switch (value.userType()) {
    case QMetaType::QByteArray: {
        const auto *bytes = static_cast<const QByteArray *>(value.constData());
        sqlite3_bind_blob(m_statement, position, bytes->constData(), bytes->size(), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        sqlite3_bind_int(m_statement, position, value.toInt());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(m_statement, position, value.toDouble());
        break;
    case QMetaType::UInt:
    case QMetaType::LongLong:
        sqlite3_bind_int64(m_statement, position, value.toLongLong());
        break;
    case QMetaType::QDateTime:
        bindText(position, value.toDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")));
        break;
    case QMetaType::QTime:
        bindText(position, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
        break;
    case QMetaType::QString:
        bindText(position, *static_cast<const QString *>(value.constData()));
        break;
    default:
        bindText(position, value.toString());
        break;
    }
}

void VYNStatement::bindInt(int index, int value)
{
    sqlite3_bind_int(m_statement, index + 1, value);
}

bool VYNStatement::exec()
{
    m_hasRow = false;
    if (!m_statement)
        return false;
    int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        m_hasRow = true;
        return true;
    }
    if (result == SQLITE_DONE) {
        sqlite3_reset(m_statement);
        return true;
    }
    // As the driver does: the generic error takes its specific code from the reset.
    if (result == SQLITE_ERROR) {
        result = sqlite3_reset(m_statement);
        m_error = stepError(m_connection, result);
    } else {
        m_error = stepError(m_connection, result);
        sqlite3_reset(m_statement);
    }
    return false;
}

qint64 VYNStatement::int64Value(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

void VYNStatement::finish()
{
    m_hasRow = false;
    if (m_statement)
        sqlite3_reset(m_statement);
}
