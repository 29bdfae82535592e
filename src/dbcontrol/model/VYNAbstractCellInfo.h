#pragma once

#include "vyndbcontrol_global.h"

#include <QString>

#include <memory>

class IVYNRecord;

// One copied or pasted cell: the record of its row and the field of its column.
class VYNDBCONTROL_EXPORT VYNAbstractCellInfo
{
public:
    VYNAbstractCellInfo() = default;
    VYNAbstractCellInfo(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);
    virtual ~VYNAbstractCellInfo();

    std::shared_ptr<IVYNRecord> record() const;
    QString fieldName() const;
    // False once the record has been deleted from its table.
    bool isValid() const;
    // Writes the source cell's value into this cell's field.
    void copyFrom(VYNAbstractCellInfo *source);

private:
    std::shared_ptr<IVYNRecord> m_record;
    QString m_fieldName;
};
