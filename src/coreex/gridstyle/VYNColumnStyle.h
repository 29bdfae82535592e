#pragma once

#include "vyncoreex_global.h"

#include "VYNColumnInfo.h"

#include <QString>

class VYNCustomItem;

// One column of a grid style: its look, its group and its data binding.
class VYNCOREEX_EXPORT VYNColumnStyle
{
public:
    // Takes only the keys the item holds, and builds the binding from the same item.
    explicit VYNColumnStyle(VYNCustomItem &item);
    virtual ~VYNColumnStyle();

    VYNColumnStyle(const VYNColumnStyle &) = delete;
    VYNColumnStyle &operator=(const VYNColumnStyle &) = delete;

    bool visible() const;
    void setVisible(bool visible);
    int width() const;
    void setWidth(int width);
    int groupID() const;
    void setGroupID(int groupID);
    bool groupHeader() const;
    void setGroupHeader(bool groupHeader);
    QString color() const;
    int sortOrder() const;
    void setSortOrder(int sortOrder);
    QString mark() const;
    void setMark(const QString &mark);
    bool needSave() const;
    void setNeedSave(bool needSave);
    bool isRealCol() const;
    void setRealCol(bool realCol);
    bool attachColumn() const;
    void setAttachColumn(bool attachColumn);
    VYNColumnInfo *columnInfo() const;

    int columnType() const;
    QString fieldName() const;
    QString horzTableName() const;
    int horzTablePrimaryKeyID() const;
    void setHorzTablePrimaryKeyID(int id) const;
    QString crossTableName() const;
    QString crossTablePointMasterTableFKName() const;
    QString crossTablePointHorzTableFKName() const;
    QString crossTableFieldName() const;
    QString groupTableName() const;
    QString groupDetailTableName() const;
    bool isNormalColumn() const;
    bool isExpandColumn() const;
    bool isVirtualColumn() const;
    QString onlyName() const;

    // A column in no group shares a group with nothing, itself included.
    bool isInSameGroup(const VYNColumnStyle *other) const;

private:
    bool m_visible = false;
    int m_width = 0;
    int m_groupID = 0;
    bool m_groupHeader = false;
    QString m_color;
    QString m_font;
    VYNColumnInfo *m_columnInfo = nullptr;
    QString m_mark;
    bool m_attachColumn = false;
    bool m_needSave = true;
    bool m_realCol = true;
    int m_sortOrder = -1;
};
