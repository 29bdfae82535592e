#include "VYNFieldEx.h"

VYNFieldEx::VYNFieldEx(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
    : VYNField(record, fieldName)
{
}

VYNFieldEx::VYNFieldEx(const std::shared_ptr<IVYNRecord> &record, const QSqlField &field)
    : VYNField(record, field.name())
{
}

VYNFieldEx::~VYNFieldEx() = default;
