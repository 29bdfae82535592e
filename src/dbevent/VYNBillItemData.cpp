#include "VYNBillItemData.h"

#include "IVYNRecord.h"
#include "IVYNTable.h"
#include "vynrecordtable.h"

VYNBillItemData::VYNBillItemData(IVYNSQLiteModel *model, QSet<int> *disabledBillElements)
    : m_disabledBillElements(disabledBillElements)
{
    Q_UNUSED(model)
}

VYNBillItemData::~VYNBillItemData() = default;

void VYNBillItemData::setDisableBillElementIDs(QSet<int> *disabledBillElements)
{
    m_disabledBillElements = disabledBillElements;
}

QString VYNBillItemData::keyOf(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    return QStringLiteral("%1_%2_%3").arg(vynrecordtable::tableNameOf(record), fieldName).arg(record ? record->id() : 0);
}

void VYNBillItemData::disableCalc(std::shared_ptr<IVYNRecord> record, const QString &fieldName)
{
    if (record)
        m_disabledFields.insert(keyOf(record, fieldName));
}

void VYNBillItemData::enableCalc(std::shared_ptr<IVYNRecord> record, const QString &fieldName)
{
    if (record)
        m_disabledFields.remove(keyOf(record, fieldName));
}

bool VYNBillItemData::needCalcField(std::shared_ptr<IVYNRecord> record, const QString &fieldName) const
{
    return !record || !m_disabledFields.contains(keyOf(record, fieldName));
}

bool VYNBillItemData::needCalcBillItem(std::shared_ptr<IVYNRecord> record) const
{
    if (!record || !m_disabledBillElements)
        return true;
    return !m_disabledBillElements->contains(record->asInteger(QStringLiteral("BillElementID"), true));
}
