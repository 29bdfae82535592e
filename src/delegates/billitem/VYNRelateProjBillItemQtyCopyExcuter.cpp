#include "VYNRelateProjBillItemQtyCopyExcuter.h"

#include "VYNLog.h"

bool VYNRelateProjBillItemQtyCopyExcuter::copyWithDetails(const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("Copying a quantity with its sources between related projects is not built yet"));
    return false;
}

bool VYNRelateProjBillItemQtyCopyExcuter::copyQtySources(const IVYNRecordPtr &, const IVYNRecordPtr &,
                                                         const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    VYN_LOG_ERROR(QStringLiteral("Copying quantity sources between related projects is not built yet"));
    return false;
}
