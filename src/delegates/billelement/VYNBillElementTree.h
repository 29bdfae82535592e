#pragma once

#include "IVYNRecord.h"

#include <memory>

class IVYNSQLiteModel;
class VYNBillData;
class VYNBillElementDelegate;

// The tree of "BillElement" rows as the bill element delegate walks it: the
// bill above any element, kept by the bill data cache that follows the table,
// and the neighbours of an element among its siblings.
class VYNBillElementTree
{
public:
    VYNBillElementTree(VYNBillElementDelegate &elements, IVYNSQLiteModel *model);
    VYNBillElementTree(const VYNBillElementTree &) = delete;
    VYNBillElementTree &operator=(const VYNBillElementTree &) = delete;
    ~VYNBillElementTree();

    // The cache behind billOf, which the expand column cache reads too.
    VYNBillData *billData() const;
    // The bill that holds the element (the element itself for a bill); null for the root.
    IVYNRecordPtr billOf(const IVYNRecordPtr &record) const;
    // The "BillItem" type of the element's head row; -1 for the root and unknown types.
    int headItemTypeOf(const IVYNRecordPtr &element) const;
    // The children of a row in row order; none for a null record.
    static IVYNRecordList childrenOf(const IVYNRecordPtr &record);
    // The sibling right before the element; null for the first one and for the root.
    IVYNRecordPtr previousSibling(const IVYNRecordPtr &element) const;
    // The last page element of a bill: of the bill itself for preliminaries, else of its elements.
    IVYNRecordPtr lastPageElementOfBill(const IVYNRecordPtr &bill) const;

private:
    VYNBillElementDelegate &m_elements;
    std::unique_ptr<VYNBillData> m_billData;
};
