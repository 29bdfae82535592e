#include "VYNNoRelateProjBillItemQtyCopyExcuter.h"

bool VYNNoRelateProjBillItemQtyCopyExcuter::copyWithDetails(const IVYNRecordPtr &source, const IVYNRecordPtr &target)
{
    return copyQtyValue(source, target);
}
