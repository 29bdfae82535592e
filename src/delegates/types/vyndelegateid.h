#pragma once

// The ids under which a project's registry makes and keeps its delegates.
namespace vyndelegateid {
enum VYNDelegateId : int {
    BillElement = 1, // IVYNBillElementDelegate and IVYNETenderDelegate
    BillItem = 2,
    SummaryItem = 3,
    PricingItem = 4,
    BasePricingItem = 5,
    PricingElement = 6,
    JOV = 7,
    SubCon = 8,
    CellStyle = 9,
    EtenderReport = 10,
    EtenderReportStyle = 11,
    Manual = 12,
    RefBillItem = 13,
    SORAnalysisPricingItem = 14,
    SORItemReferenceMark = 15
};
} // namespace vyndelegateid
