#include "etenderpageentifyschema.h"

namespace etenderpageentifyschema {

bool bNeedConvertToNegativeNum(VYNItemType type)
{
    switch (type) {
    case etQuantity:
    case etRate:
    case etAmount:
    case etCarriedForward:
    case etBroughtForward:
    case etBreakdown14:
    case etBreakdown16:
    case etTownHouse19:
    case etTownHouse20:
    case etSubAmount:
    case etTotalAmount:
        return true;
    default:
        return false;
    }
}

bool isHeader(VYNItemType type)
{
    return (type >= etItemNo && type <= etPageNo) || type == etTownHouse19 || type == etTownHouse20
           || type == etSubAmount || type == etTotalAmount || type == etCustom;
}

QSet<VYNItemType> getBillItemHeaderSet()
{
    return {etItemNo, etDescription, etUnit, etQuantity, etRate, etAmount, etSubAmount, etTotalAmount};
}

QList<VYNItemType> getBreakdownAllTypeList()
{
    return {etBreakdown12, etBreakdown13, etBreakdown15, etBreakdown14, etBreakdown16, etBreakdownDataArea};
}

QList<VYNItemType> getBreakdownHeaderTypeList()
{
    return {etBreakdown12, etBreakdown13, etBreakdown15, etBreakdown14, etBreakdown16};
}

bool isBreakdownType(const VYNItemType &type)
{
    return type >= etBreakdownDataArea && type <= etBreakdown16;
}

bool isBreakdownHeaderType(const VYNItemType &type)
{
    return type >= etBreakdown12 && type <= etBreakdown16;
}

VYNHeaderDataType headerDataType(VYNItemType type)
{
    switch (type) {
    case etQuantity:
    case etRate:
    case etAmount:
    case etBreakdown14:
    case etBreakdown16:
    case etSubAmount:
    case etTotalAmount:
        return hdNumber;
    default:
        return hdText;
    }
}

int getItemTypeMaxCount(VYNItemType type)
{
    switch (type) {
    case etNone:
        return 0;
    case etQuantity:
    case etAmount:
    case etCarriedForward:
        return 254;
    default:
        return 1;
    }
}

bool unNeedSaveSchema(VYNItemType type)
{
    return type == etNoSchema17 || type == etNoSchema18;
}

bool isMidlineHorizontalContain(const QRectF &area, const QRectF &box)
{
    const int midline = static_cast<int>(box.top() + box.height() / 2);
    return area.top() <= midline && midline <= area.bottom();
}

} // namespace etenderpageentifyschema
