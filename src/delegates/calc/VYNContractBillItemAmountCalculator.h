#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNBillItemAmountCalculator.h"

// The amount calculator of post-contract projects: percentage items and parent
// items take their contract rates and amounts from "ContractBillItem".
class VYNBUSINESSDELEGATES_EXPORT VYNContractBillItemAmountCalculator : public VYNBillItemAmountCalculator
{
public:
    using VYNBillItemAmountCalculator::VYNBillItemAmountCalculator;

    // Sum of the counted direct children's rounded "ContractAmount".
    double calcChildrenContractAmount(const IVYNRecordPtr &billItem) override;
    // The base item's value in the column times the item's rounded "ContractRate"; 0 without a contract row.
    double calcBaseItemAmountExpandCol(const FieldData &cell, VYNGetFieldValueType valueType) override;
};
