#include "VYNRowLayout.h"

#include <QSqlField>

QSqlRecord VYNRowLayout::emptyRecord() const
{
    QSqlRecord row;
    for (int i = 0; i < m_names.size(); ++i) {
        QSqlField field(m_names.at(i), QVariant::Type(m_types.at(i)));
        field.setGenerated(m_generated.at(i));
        row.append(field);
    }
    return row;
}
