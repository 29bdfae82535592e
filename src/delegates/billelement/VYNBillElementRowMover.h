#pragma once

#include "IVYNRecord.h"

class IVYNBillItemDelegate;
class VYNBillElementDelegate;

// The head-row and summary-row side of one move of a bill element, and the
// expand-column values of bill items that change bill. Made for one move.
class VYNBillElementRowMover
{
public:
    VYNBillElementRowMover(VYNBillElementDelegate *elements, IVYNBillItemDelegate *items);

    bool moveHeadItem(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, int movedBillId, int anchorBillId,
                      bool after);
    bool moveSummaryItem(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after);
    // Points the expand-column values of the element's items (or of its children's) at
    // the bill's columns of the same description and type.
    void remapExpandColumnValues(const IVYNRecordPtr &element, int billId);

    // Where table move puts a record so that it stands right after (or before) the anchor.
    static int targetPosition(int from, int anchor, bool after);

private:
    void remapElementItems(const IVYNRecordPtr &element, int billId);
    void remapDetailTable(const IVYNRecordList &items, const QString &detailTable, int billId);
    static bool moveRow(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after);

    VYNBillElementDelegate *m_elements;
    IVYNBillItemDelegate *m_items;
};
