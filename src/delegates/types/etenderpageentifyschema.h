#pragma once

#include "vynbusinessdelegates_global.h"

#include <QList>
#include <QRectF>
#include <QSet>

// Entities recognised on an electronic tender page ("ETenderPageEntifySchema").
namespace etenderpageentifyschema {

// Values run from -1 (none) to 27; the unnamed ones are stored and compared as numbers.
enum VYNItemType : int {
    etNone = -1,
    etItemNo = 0,
    etDescription = 1,
    etUnit = 2,
    etQuantity = 3,
    etRate = 4,
    etAmount = 5,
    etPageNo = 6,
    etCarriedForward = 8,
    etBroughtForward = 9,
    etBreakdownDataArea = 11,
    etBreakdown12 = 12,
    etBreakdown13 = 13,
    etBreakdown14 = 14,
    etBreakdown15 = 15,
    etBreakdown16 = 16,
    etNoSchema17 = 17,
    etNoSchema18 = 18,
    etTownHouse19 = 19,
    etTownHouse20 = 20,
    etTownHouse21 = 21,
    etTownHouse22 = 22,
    etTownHouse24 = 24,
    etSubAmount = 25,
    etTotalAmount = 26,
    etCustom = 27,
};

enum VYNHeaderDataType : int {
    hdText = 0,
    hdNumber = 1,
};

// Whether cells of the entity type show negative numbers in the negative-number format.
VYNBUSINESSDELEGATES_EXPORT bool bNeedConvertToNegativeNum(VYNItemType type);

VYNBUSINESSDELEGATES_EXPORT bool isHeader(VYNItemType type);
// 0, 1, 2, 3, 4, 5, 25, 26; a new set on every call.
VYNBUSINESSDELEGATES_EXPORT QSet<VYNItemType> getBillItemHeaderSet();
// 12, 13, 15, 14, 16, 11 in this order; a new list on every call.
VYNBUSINESSDELEGATES_EXPORT QList<VYNItemType> getBreakdownAllTypeList();
// 12, 13, 15, 14, 16 in this order.
VYNBUSINESSDELEGATES_EXPORT QList<VYNItemType> getBreakdownHeaderTypeList();
VYNBUSINESSDELEGATES_EXPORT bool isBreakdownType(const VYNItemType &type);
VYNBUSINESSDELEGATES_EXPORT bool isBreakdownHeaderType(const VYNItemType &type);
VYNBUSINESSDELEGATES_EXPORT VYNHeaderDataType headerDataType(VYNItemType type);
// How many entities of the type a page may have: 254, 1, or 0 for none.
VYNBUSINESSDELEGATES_EXPORT int getItemTypeMaxCount(VYNItemType type);
VYNBUSINESSDELEGATES_EXPORT bool unNeedSaveSchema(VYNItemType type);
// Whether the box's horizontal midline (truncated to a whole number) lies
// within the area's vertical extent, both ends included.
VYNBUSINESSDELEGATES_EXPORT bool isMidlineHorizontalContain(const QRectF &area, const QRectF &box);

} // namespace etenderpageentifyschema
