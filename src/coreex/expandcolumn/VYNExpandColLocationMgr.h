#pragma once

#include "vyncoreex_global.h"

#include <QMap>
#include <QString>

// Remembers after which grid column each expand column is to stand until the
// frame writes these locations into the database.
class VYNCOREEX_EXPORT VYNExpandColLocationMgr
{
public:
    VYNExpandColLocationMgr();
    ~VYNExpandColLocationMgr();

    // Replaces an earlier location of the same expand column.
    void appendExpandColLocation(int expandColumnId, QString location);
    // Takes the entry out; empty when there is none.
    QString getExpandColLocation(int expandColumnId);
    bool hasExpandColLocation(int expandColumnId);
    void clearExpandColLocation();

private:
    QMap<int, QString> m_locations;
};
