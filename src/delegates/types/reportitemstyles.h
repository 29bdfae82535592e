#pragma once

#include "vynbusinessdelegates_global.h"

#include "billitem.h"
#include "itemBreakdown.h"

#include <QList>
#include <QString>

// Rows of a report and their item styles.
namespace reportitemstyles {

// Values not named here are stored and compared as numbers only.
enum VYNReportItemType : int {
    riNone = -1,
    riBillHead = 1,
    riElementHead = 2,
    riHeading1 = 3,
    riHeading2 = 4,
    riHeading3 = 5,
    riHeading4 = 6,
    riBillItem = 7,
    riBillSubItem = 8,
    riNote = 9,
    riUnitRateSubItem = 10,
    riBreakdown = 16,
    riBreakdown0 = 17,
    riBreakdown1 = 18,
    riBreakdown2 = 19,
    riFSCustom0 = 20, // 20 to 23: the custom area of the final summary page
    riFSCustom1 = 21,
    riFSCustom2 = 22,
    riFSCustom3 = 23,
    riAmountUnits0 = 24, // 24 to 26: the amount-units area
    riAmountUnits1 = 25,
    riAmountUnits2 = 26,
};

VYNBUSINESSDELEGATES_EXPORT billitem::VYNItemType toBillItemType(VYNReportItemType type);
VYNBUSINESSDELEGATES_EXPORT bool isHeading(VYNReportItemType type);
VYNBUSINESSDELEGATES_EXPORT bool isBreakDown(VYNReportItemType type);
// 17 gives 0, 19 gives 2, every other value 1.
VYNBUSINESSDELEGATES_EXPORT itemBreakdown::VYNItemType toBreakDownItemType(VYNReportItemType type);
VYNBUSINESSDELEGATES_EXPORT VYNReportItemType toReportItemType(itemBreakdown::VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT bool isFSPageCustomAreaItem(VYNReportItemType type);
// 24, 25, 26: one list for the whole process.
VYNBUSINESSDELEGATES_EXPORT const QList<VYNReportItemType> &reportAmountUnitsAreaItemTypes();
VYNBUSINESSDELEGATES_EXPORT bool isAmountUnitsAreaItem(VYNReportItemType type);
// The identifier of a custom-area item of the final summary page; empty for other types.
VYNBUSINESSDELEGATES_EXPORT QString fsPageItemTypeGUID(int index, const VYNReportItemType &type);

} // namespace reportitemstyles
