#include "VYNAbstractCellInfo.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"

VYNAbstractCellInfo::VYNAbstractCellInfo(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
    : m_record(record)
    , m_fieldName(fieldName)
{
}

VYNAbstractCellInfo::~VYNAbstractCellInfo() = default;

std::shared_ptr<IVYNRecord> VYNAbstractCellInfo::record() const { return m_record; }
QString VYNAbstractCellInfo::fieldName() const { return m_fieldName; }

bool VYNAbstractCellInfo::isValid() const
{
    if (!m_record)
        return false;
    IVYNTable *table = m_record->table();
    return table && table->findByID(m_record->id()) != nullptr;
}

void VYNAbstractCellInfo::copyFrom(VYNAbstractCellInfo *source)
{
    if (!source || !source->m_record || !m_record)
        return;
    m_record->setAsVariant(m_fieldName, source->m_record->asVariant(source->m_fieldName));
}
