#pragma once

#include "vyndbcontrol_global.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class IVYNRecord;
class VYNAbstractCellInfo;

// An ordered set of copied cells. It owns its cells, so it is passed by
// pointer and never copied.
class VYNDBCONTROL_EXPORT VYNAbstractCellsInfo
{
public:
    VYNAbstractCellsInfo() = default;
    VYNAbstractCellsInfo(const VYNAbstractCellsInfo &) = delete;
    VYNAbstractCellsInfo &operator=(const VYNAbstractCellsInfo &) = delete;
    virtual ~VYNAbstractCellsInfo();

    // Takes ownership of the cell.
    void append(VYNAbstractCellInfo *cell);
    VYNAbstractCellInfo *append(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);
    VYNAbstractCellInfo *at(int index) const;
    int count() const;
    bool isEmpty() const;
    QSet<QString> fieldNames() const;
    void clear();

private:
    QList<VYNAbstractCellInfo *> m_cells;
    QSet<QString> m_fieldNames;
};
