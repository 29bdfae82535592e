#pragma once

#include "IVYNRecord.h"

class VYNBillElementDelegate;
class VYNBillExpandColumns;

// One split of a bill after a record: the elements (or pages) after it move to
// a new bill behind the old one, with the old bill's expand columns, in one
// transaction that is taken back whole when a step fails. Made for one split.
class VYNBillSplitter
{
public:
    VYNBillSplitter(VYNBillElementDelegate &elements, VYNBillExpandColumns &columns);

    bool split(const IVYNRecordPtr &record, IVYNRecordPtr &newBill, IVYNRecordPtr &newElement);

private:
    // Whether anything of the bill follows the record.
    bool hasRecordsAfter(const IVYNRecordPtr &record);
    int nextSiblingRecno(const IVYNRecordPtr &record);
    // False when one of the moves was refused.
    bool moveFollowingSiblings(const IVYNRecordPtr &record, const IVYNRecordPtr &anchor);

    VYNBillElementDelegate &m_elements;
    VYNBillExpandColumns &m_columns;
};
