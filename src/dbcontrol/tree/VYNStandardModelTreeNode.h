#pragma once

#include "VYNCustomTreeNode.h"

#include <QVector>

#include <memory>

class IVYNRecord;

// A node over one record; it shares ownership of the record.
class VYNDBCONTROL_EXPORT VYNStandardModelTreeNode : public VYNCustomTreeNode
{
public:
    VYNStandardModelTreeNode();
    VYNStandardModelTreeNode(std::shared_ptr<IVYNRecord> record, VYNStandardModelTreeNode *parent);

    std::shared_ptr<IVYNRecord> getMasterRec();
    void setMasterRec(const std::shared_ptr<IVYNRecord> &record);
    bool isCompareViewRecord();
    void setCompareViewRecord(bool compare);
    VYNStandardModelTreeNode *createChild(std::shared_ptr<IVYNRecord> record);
    int getIndexByasce(int recno);

    VYNCustomTreeNode *clone() override;

protected:
    int BinSearch(const QVector<int> &values, int low, int high, int value);

    std::shared_ptr<IVYNRecord> m_masterRecord;
    bool m_compareViewRecord = false;
};
