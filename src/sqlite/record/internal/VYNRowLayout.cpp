#include "VYNRowLayout.h"

#include <QSqlField>

void VYNRowLayout::appendEmpty(const QString &name, int type, bool generated)
{
    QSqlField field(name, QVariant::Type(type));
    field.setGenerated(generated);
    m_empty.append(field);
}
