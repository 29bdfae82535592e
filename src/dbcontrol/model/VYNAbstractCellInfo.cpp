#include "VYNAbstractCellInfo.h"

VYNAbstractCellInfo::VYNAbstractCellInfo(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
    : m_record(record)
    , m_fieldName(fieldName)
{
}

VYNAbstractCellInfo::~VYNAbstractCellInfo() = default;

std::shared_ptr<IVYNRecord> VYNAbstractCellInfo::record() const { return m_record; }
QString VYNAbstractCellInfo::fieldName() const { return m_fieldName; }
