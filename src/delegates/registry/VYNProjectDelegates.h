#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegates.h"
#include "VYNBusinessDelegates.h"

#include <QString>

#include <memory>

// The delegates of one open project, made by id on their first request and
// kept until the registry is destroyed; it also binds the project's
// "ProjectInfo" row and installs the calculated bill item fields.
class VYNBUSINESSDELEGATES_EXPORT VYNProjectDelegates : public VYNBusinessDelegates, public IVYNProjectDelegates
{
public:
    // An empty GUID binds the table's only row, else the row with ID 1.
    VYNProjectDelegates(IVYNSQLiteModel *model, const QString &projectGuid, bool createNow, bool installCalculators);
    ~VYNProjectDelegates() override;

    IVYNBillElementDelegate *billElementDelegate() override;
    IVYNETenderDelegate *eTenderDelegate() override;
    IVYNBillItemDelegate *billItemDelegate() override;
    IVYNSummaryIemDelegate *summaryItemDelegate() override;
    IVYNPricingItemDelegate *pricingItemDelegate() override;
    IVYNBasePricingItemDelegate *basePricingItemDelegate() override;
    IVYNPricingElementDelegate *pricingElementDelegate() override;
    VYNJOVDelegate *jovDelegate() override;
    IVYNManualDelegate *manualDelegate() override;
    VYNSubConDelegate *subConDelegate() override;
    IVYNCellStyleDelegate *cellStyleDelegate() override;
    IVYNEtenderReportStyleDelegate *etenderReportStyleDelegate() override;
    IVYNEtenderReportDelegate *etenderReportDelegate() override;
    IVYNRefBillItemDelegate *refBillItemDelegate() override;
    IVYNRecordPtr projectInfoRecord() override;
    IVYNRecordPtr tenderDocumentInfoRecord() override;
    IVYNRecordPtr contractProjectDetailInfoRecord() override;
    IVYNSORAnalysisPricingItemDelegate *sorAnalysisPricingItemDelegate() override;
    IVYNSORItemReferenceMarkDelegate *sorItemReferenceMarkDelegate() override;
    bool isSameModel(IVYNProjectDelegates *other) override;
    IVYNSQLiteModel *model() override;

protected:
    VYNBusinessDelegate *createDelegate(int id) override;

private:
    void bindProjectInfo(const QString &projectGuid);
    void installFieldCalculators();
    // Takes this registry's calculators off the model's fields, so that a model
    // outliving the registry never calls into it.
    void uninstallFieldCalculators();
    IVYNRecordPtr firstRecordOf(const QString &tableName, IVYNRecordPtr &cache);
    template<typename T>
    T *delegateAs(int id);

    IVYNRecordPtr m_projectInfo;
    IVYNRecordPtr m_tenderDocumentInfo;
    IVYNRecordPtr m_contractProjectDetailInfo;
};
