#include "etenderpageentifyschema.h"

namespace etenderpageentifyschema {

bool bNeedConvertToNegativeNum(VYNItemType type)
{
    switch (static_cast<int>(type)) {
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 14:
    case 16:
    case 19:
    case 20:
    case 25:
    case 26:
        return true;
    default:
        return false;
    }
}

bool isHeader(VYNItemType type)
{
    const int value = static_cast<int>(type);
    return (value >= 0 && value <= 6) || value == 19 || value == 20 || value == 25 || value == 26 || value == 27;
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
    switch (static_cast<int>(type)) {
    case 3:
    case 4:
    case 5:
    case 14:
    case 16:
    case 25:
    case 26:
        return hdNumber;
    default:
        return hdText;
    }
}

int getItemTypeMaxCount(VYNItemType type)
{
    switch (static_cast<int>(type)) {
    case -1:
        return 0;
    case 3:
    case 5:
    case 8:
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
