#pragma once

#include "VYNXLSCell.h"
#include "vyncommon_global.h"

#include <QList>
#include <QString>

class VYNXLSSheet;

// A row of a VYNXLSSheet; parent and child rows all belong to the sheet.
class VYNCOMMON_EXPORT VYNXLSRow
{
public:
    VYNXLSRow(VYNXLSSheet *sheet, int row, const QString &flag);
    ~VYNXLSRow();

    int row() const;
    // The row number of cell references such as "A12".
    int displayRow() const;
    QString &rowFlag();
    VYNXLSSheet *sheet() const;
    VYNXLSCell cells(int col);
    // The cell in the column of the header of that name.
    VYNXLSCell cellByName(const QString &name);
    void appendChildRow(VYNXLSRow *child);
    VYNXLSRow *child(int index) const;
    QList<VYNXLSRow *> childs() const;
    int count() const;
    void setParentRow(VYNXLSRow *parent);
    VYNXLSRow *parentRow() const;

private:
    Q_DISABLE_COPY(VYNXLSRow)

    VYNXLSSheet *m_sheet;
    int m_row;
    QString m_flag;
    VYNXLSRow *m_parent = nullptr;
    QList<VYNXLSRow *> m_children;
};
