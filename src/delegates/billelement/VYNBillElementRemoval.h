#pragma once

#include "IVYNRecord.h"

#include <QSet>

class VYNBillElementDelegate;

// Removing bill elements with everything below them. While a removal runs,
// the IDs of the elements going away are kept where others can see them.
class VYNBillElementRemoval
{
public:
    explicit VYNBillElementRemoval(VYNBillElementDelegate &elements);

    // The elements being removed and all their descendants; empty between removals.
    QSet<int> *removingIds();
    void remove(const IVYNRecordList &records);

private:
    void collectRemovedIds(const IVYNRecordPtr &record);

    VYNBillElementDelegate &m_elements;
    QSet<int> m_removingIds;
};
