#pragma once

#include "IVYNRecord.h"

#include <QSet>

#include <memory>

class IVYNBillItemDelegate;
class VYNBillElementDelegate;
class VYNBillElementRowMover;

// One move of a bill element next to another: its row in "BillElement", its
// parent and kind, and through the row mover its head and summary rows.
class VYNBillElementMover
{
public:
    VYNBillElementMover(VYNBillElementDelegate *elements, IVYNBillItemDelegate *items);
    ~VYNBillElementMover();

    bool move(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after);

private:
    // Blanks the head row's amounts so that they are worked out again.
    void clearCachedAmounts(const IVYNRecordPtr &headItem);
    IVYNRecordPtr elementHeadItem(const IVYNRecordPtr &record);
    void setItemKindTree(const IVYNRecordPtr &record, int kind, QSet<int> &seen);
    IVYNRecordList childPages(const IVYNRecordPtr &record);

    VYNBillElementDelegate *m_elements;
    IVYNBillItemDelegate *m_items;
    std::unique_ptr<VYNBillElementRowMover> m_rowMover;
};
