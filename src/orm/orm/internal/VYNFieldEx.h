#pragma once

#include "vynorm_global.h"

#include "IVYNFieldEx.h"
#include "VYNField.h"

#include <QSqlField>

// A field of the record model, marked as one of this layer.
class VYNORM_EXPORT VYNFieldEx : public VYNField, public IVYNFieldEx
{
public:
    VYNFieldEx(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);
    // The field name is the QSqlField's.
    VYNFieldEx(const std::shared_ptr<IVYNRecord> &record, const QSqlField &field);
    ~VYNFieldEx() override;
};
