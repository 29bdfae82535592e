#pragma once

#include <QAtomicInt>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

// The fields of a record's row by position: name, type, whether a statement writes
// it, and the value a position has while the row holds nothing of its own there.
// A table keeps one for the rows it reads and one per field set of its new records.
class VYNRowLayout
{
public:
    void append(const QString &name, int type, bool generated, const QVariant &absent)
    {
        m_positions.insert(name, m_names.size());
        m_names.append(name);
        m_types.append(type);
        m_generated.append(generated);
        m_absent.append(absent);
        appendEmpty(name, type, generated);
    }

    int count() const { return m_names.size(); }
    int words() const { return (m_names.size() + 63) / 64; }
    const QString &name(int position) const { return m_names.at(position); }
    int type(int position) const { return m_types.at(position); }
    bool generated(int position) const { return m_generated.at(position); }
    const QVariant &absent(int position) const { return m_absent.at(position); }
    int indexOf(const QString &name) const { return m_positions.value(name, -1); }

    // An empty row of these fields, as Qt's SQL classes lay it out; made once and
    // shared by the copies.
    QSqlRecord emptyRecord() const { return m_empty; }

    // Rows and the table share a layout; a record may outlive its table.
    void ref() const { m_ref.ref(); }
    void deref() const
    {
        if (!m_ref.deref())
            delete this;
    }

private:
    void appendEmpty(const QString &name, int type, bool generated);

    QVector<QString> m_names;
    QVector<int> m_types;
    QVector<bool> m_generated;
    QVector<QVariant> m_absent;
    QHash<QString, int> m_positions;
    QSqlRecord m_empty;
    mutable QAtomicInt m_ref{0};
};
