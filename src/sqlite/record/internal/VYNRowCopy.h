#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace vynrowblock {
struct Block;
}

// A row as an undo step keeps it: either a record's compact values, copied as
// they are, or a row as Qt's SQL classes lay it out. Both read back as the same
// QSqlRecord; the compact form is only turned into one when a step is undone or
// redone, since most steps are never undone. Never changed once made, so the
// log writer may read it while the model goes on.
class VYNRowCopy
{
public:
    VYNRowCopy() = default;
    // Implicit: steps made from a stored or streamed row keep taking a QSqlRecord.
    VYNRowCopy(const QSqlRecord &row);
    // Copies the block's values.
    static VYNRowCopy ofBlock(const vynrowblock::Block *block);
    VYNRowCopy(const VYNRowCopy &other);
    VYNRowCopy(VYNRowCopy &&other) noexcept;
    VYNRowCopy &operator=(VYNRowCopy other) noexcept;
    ~VYNRowCopy();

    // The row as the record's rowCopy() gives it: same names, types, flags and values.
    QSqlRecord record() const;
    int count() const;
    QString fieldName(int index) const;
    QVariant value(int index) const;
    // Null when the row has no field of that name.
    QVariant value(const QString &name) const;

private:
    vynrowblock::Block *m_block = nullptr;
    QSqlRecord *m_row = nullptr;
};

// Two pointers: moved in memory as they are.
Q_DECLARE_TYPEINFO(VYNRowCopy, Q_MOVABLE_TYPE);
