#include "VYNAbstractCellsInfo.h"

#include "VYNAbstractCellInfo.h"

VYNAbstractCellsInfo::~VYNAbstractCellsInfo() { clear(); }

void VYNAbstractCellsInfo::append(VYNAbstractCellInfo *cell)
{
    if (!cell)
        return;
    m_cells.append(cell);
    m_fieldNames.insert(cell->fieldName());
}

VYNAbstractCellInfo *VYNAbstractCellsInfo::append(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    auto *cell = new VYNAbstractCellInfo(record, fieldName);
    append(cell);
    return cell;
}

VYNAbstractCellInfo *VYNAbstractCellsInfo::at(int index) const { return m_cells.value(index, nullptr); }
int VYNAbstractCellsInfo::count() const { return m_cells.count(); }
bool VYNAbstractCellsInfo::isEmpty() const { return m_cells.isEmpty(); }
QSet<QString> VYNAbstractCellsInfo::fieldNames() const { return m_fieldNames; }

void VYNAbstractCellsInfo::clear()
{
    qDeleteAll(m_cells);
    m_cells.clear();
    m_fieldNames.clear();
}
