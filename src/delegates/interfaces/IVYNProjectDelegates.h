#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNRecord.h"

class IVYNSQLiteModel;
class IVYNBillElementDelegate;
class IVYNETenderDelegate;
class IVYNBillItemDelegate;
class IVYNSummaryIemDelegate;
class IVYNPricingItemDelegate;
class IVYNBasePricingItemDelegate;
class IVYNPricingElementDelegate;
class VYNJOVDelegate;
class IVYNManualDelegate;
class VYNSubConDelegate;
class IVYNCellStyleDelegate;
class IVYNEtenderReportStyleDelegate;
class IVYNEtenderReportDelegate;
class IVYNRefBillItemDelegate;
class IVYNSORAnalysisPricingItemDelegate;
class IVYNSORItemReferenceMarkDelegate;

// The delegates of one open project, by interface. Each accessor makes its
// delegate on the first request and gives null when the delegate does not
// implement the interface. The registry owns its delegates; callers never
// delete one.
class VYNBUSINESSDELEGATES_EXPORT IVYNProjectDelegates
{
public:
    IVYNProjectDelegates() = default;
    IVYNProjectDelegates(const IVYNProjectDelegates &) = default;
    IVYNProjectDelegates &operator=(const IVYNProjectDelegates &) = default;
    virtual ~IVYNProjectDelegates() = default;

    virtual IVYNBillElementDelegate *billElementDelegate() = 0;
    virtual IVYNETenderDelegate *eTenderDelegate() = 0;
    virtual IVYNBillItemDelegate *billItemDelegate() = 0;
    virtual IVYNSummaryIemDelegate *summaryItemDelegate() = 0;
    virtual IVYNPricingItemDelegate *pricingItemDelegate() = 0;
    virtual IVYNBasePricingItemDelegate *basePricingItemDelegate() = 0;
    virtual IVYNPricingElementDelegate *pricingElementDelegate() = 0;
    virtual VYNJOVDelegate *jovDelegate() = 0;
    virtual IVYNManualDelegate *manualDelegate() = 0;
    virtual VYNSubConDelegate *subConDelegate() = 0;
    virtual IVYNCellStyleDelegate *cellStyleDelegate() = 0;
    virtual IVYNEtenderReportStyleDelegate *etenderReportStyleDelegate() = 0;
    virtual IVYNEtenderReportDelegate *etenderReportDelegate() = 0;
    virtual IVYNRefBillItemDelegate *refBillItemDelegate() = 0;
    virtual IVYNRecordPtr projectInfoRecord() = 0;
    virtual IVYNRecordPtr tenderDocumentInfoRecord() = 0;
    virtual IVYNRecordPtr contractProjectDetailInfoRecord() = 0;
    virtual IVYNSORAnalysisPricingItemDelegate *sorAnalysisPricingItemDelegate() = 0;
    virtual IVYNSORItemReferenceMarkDelegate *sorItemReferenceMarkDelegate() = 0;
    virtual bool isSameModel(IVYNProjectDelegates *other) = 0;
    virtual IVYNSQLiteModel *model() = 0;
};


// A new registry for the project's model; the caller owns it. An empty GUID
// binds the project's only "ProjectInfo" row; createNow makes the common
// delegates at once and installCalculators the calculated bill item fields.
extern "C" VYNBUSINESSDELEGATES_EXPORT IVYNProjectDelegates *CreateProjectDelegates(IVYNSQLiteModel *model,
                                                                                   const QString &projectGuid,
                                                                                   bool createNow,
                                                                                   bool installCalculators);
