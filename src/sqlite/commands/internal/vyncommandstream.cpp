#include "vyncommandstream.h"

#include "VYNSQLiteModelCommand_AddRecord.h"
#include "VYNSQLiteModelCommand_BatchRemoveRecords.h"
#include "VYNSQLiteModelCommand_ClearCalculatorField.h"
#include "VYNSQLiteModelCommand_ClearCalculatorFields.h"
#include "VYNSQLiteModelCommand_MoveRecord.h"
#include "VYNSQLiteModelCommand_RemoveRecord.h"
#include "VYNSQLiteModelCommand_SetField.h"
#include "VYNSQLiteModelGroupCommand.h"
#include "VYNRowCopy.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSqlField>

#include <memory>

namespace {

// One prototype of each built-in kind, made on first use and kept for the process.
const QMap<quint32, IVYNSQLiteModelCommand *> &prototypes()
{
    static const QMap<quint32, IVYNSQLiteModelCommand *> table = [] {
        QMap<quint32, IVYNSQLiteModelCommand *> map;
        const auto add = [&map](IVYNSQLiteModelCommand *command) { map.insert(command->cmdID(), command); };
        add(new VYNSQLiteModelGroupCommand);
        add(new VYNSQLiteModelCommand_RemoveRecord);
        add(new VYNSQLiteModelCommand_BatchRemoveRecords);
        add(new VYNSQLiteModelCommand_AddRecord);
        add(new VYNSQLiteModelCommand_MoveRecord);
        add(new VYNSQLiteModelCommand_SetField);
        add(new VYNSQLiteModelCommand_ClearCalculatorField);
        add(new VYNSQLiteModelCommand_ClearCalculatorFields);
        return map;
    }();
    return table;
}

} // namespace

IVYNSQLiteModelCommand *readCommand(QDataStream &stream)
{
    quint32 kind = 0;
    stream >> kind;
    if (stream.status() != QDataStream::Ok)
        return nullptr;
    IVYNSQLiteModelCommand *prototype = prototypes().value(kind, nullptr);
    return prototype ? prototype->restoreFromStream(stream) : nullptr;
}

namespace vyncommandstream {

namespace {

// A byte array with its bytes. Logs written before it held the byte array's type
// number alone (read back as null), so it takes a number of its own and a bare
// byte-array number still reads as before.
constexpr qint32 BytesWithData = 0x40000000 | QVariant::ByteArray;

} // namespace

void writeValue(QDataStream &stream, const QVariant &value)
{
    qint32 type = value.isNull() ? 0 : qint32(value.type());
    if (type == QVariant::ByteArray) {
        // A blob replayed from the log must come back whole, not as null.
        stream << BytesWithData << value.toByteArray();
        return;
    }
    stream << type;
    switch (type) {
    case QVariant::Bool:
        stream << value.toBool();
        break;
    case QVariant::Int:
    case QVariant::UInt:
        stream << qint32(value.toInt());
        break;
    case QVariant::LongLong:
    case QVariant::ULongLong:
        stream << qint64(value.toLongLong());
        break;
    case QVariant::Double:
        stream << value.toDouble();
        break;
    case QVariant::Char:
        stream << value.toChar();
        break;
    case QVariant::String:
        stream << value.toString();
        break;
    case QVariant::Date:
        stream << value.toDate();
        break;
    case QVariant::DateTime:
        stream << value.toDateTime();
        break;
    default:
        break;
    }
}

QVariant readValue(QDataStream &stream)
{
    qint32 type = 0;
    stream >> type;
    switch (type) {
    case QVariant::Bool: {
        bool value = false;
        stream >> value;
        return QVariant(value);
    }
    case QVariant::Int:
    case QVariant::UInt: {
        qint32 value = 0;
        stream >> value;
        return QVariant(int(value));
    }
    case QVariant::LongLong:
    case QVariant::ULongLong: {
        qint64 value = 0;
        stream >> value;
        return QVariant(qlonglong(value));
    }
    case QVariant::Double: {
        double value = 0;
        stream >> value;
        return QVariant(value);
    }
    case QVariant::Char: {
        QChar value;
        stream >> value;
        return QVariant(value);
    }
    case QVariant::String: {
        QString value;
        stream >> value;
        return QVariant(value);
    }
    case QVariant::Date: {
        QDate value;
        stream >> value;
        return QVariant(value);
    }
    case QVariant::DateTime: {
        QDateTime value;
        stream >> value;
        return QVariant(value);
    }
    case BytesWithData: {
        QByteArray value;
        stream >> value;
        return QVariant(value);
    }
    default:
        return QVariant();
    }
}

void writeRow(QDataStream &stream, const QSqlRecord &row)
{
    stream << qint32(row.count());
    for (int i = 0; i < row.count(); ++i) {
        stream << row.fieldName(i);
        writeValue(stream, row.value(i));
    }
}

void writeRow(QDataStream &stream, const VYNRowCopy &row)
{
    const int count = row.count();
    stream << qint32(count);
    for (int i = 0; i < count; ++i) {
        stream << row.fieldName(i);
        writeValue(stream, row.value(i));
    }
}

QSqlRecord readRow(QDataStream &stream)
{
    QSqlRecord row;
    qint32 count = 0;
    stream >> count;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        stream >> name;
        const QVariant value = readValue(stream);
        QSqlField field(name, value.type());
        field.setValue(value);
        row.append(field);
    }
    return row;
}

} // namespace vyncommandstream
