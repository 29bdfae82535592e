#pragma once

#include "kvdtableview_global.h"

#include <QColor>
#include <QString>

class KVDEditDataPrivate;

// One thing a user did in a grid, as handed to and received from a
// cooperative office.
class KVDTABLEVIEW_EXPORT KVDEditData
{
public:
    enum EDIT_TYPE : quint16 {
        ET_NONE = 0,
        ET_SELECT = 1,
        ET_UNSELECT = 2,
        ET_BEGIN_EDIT = 3,
        ET_END_EDIT = 4,
        ET_RANGE_FILL = 5,
        ET_RANGE_FILL_END = 6,
        ET_COLUMN_RESIZE = 7,
        ET_ROW_RESIZE = 8,
    };

    KVDEditData();
    KVDEditData(EDIT_TYPE type, const QString &editor);
    KVDEditData(const KVDEditData &other);
    KVDEditData &operator=(const KVDEditData &other);
    virtual ~KVDEditData();

    EDIT_TYPE getType() const;
    void setType(EDIT_TYPE type);
    QString getEditor() const;
    void setEditor(const QString &editor);
    QColor getThemeColor() const;
    void setThemeColor(const QColor &color);

protected:
    KVDEditData(KVDEditDataPrivate &d, EDIT_TYPE type, const QString &editor);

    KVDEditDataPrivate *d_ptr;
};
