#include "VYNProjectDelegates.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNBillElementDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNCellStyleDelegate.h"
#include "IVYNETenderDelegate.h"
#include "IVYNEtenderReportDelegate.h"
#include "IVYNEtenderReportStyleDelegate.h"
#include "IVYNFieldSchema.h"
#include "IVYNManualDelegate.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNRefBillItemDelegate.h"
#include "IVYNSORAnalysisPricingItemDelegate.h"
#include "IVYNSORItemReferenceMarkDelegate.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSummaryIemDelegate.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNBasePricingItemDelegate.h"
#include "VYNBillElementDelegate.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemFieldCalCulator.h"
#include "VYNBusinessDelegate.h"
#include "VYNContractBillItemDelegate.h"
#include "VYNJOVDelegate.h"
#include "VYNManualDelegate.h"
#include "VYNManualQtyFieldCalCulator.h"
#include "VYNPricingElementDelegate.h"
#include "VYNPricingItemDelegate.h"
#include "VYNSqlCondition.h"
#include "VYNSubConDelegate.h"
#include "projectinfo.h"
#include "vyndelegateid.h"

#include "VYNLog.h"

#include <QStringList>

VYNProjectDelegates::VYNProjectDelegates(IVYNSQLiteModel *model, const QString &projectGuid, bool createNow,
                                         bool installCalculators)
    : VYNBusinessDelegates(model)
{
    bindProjectInfo(projectGuid);
    if (installCalculators)
        installFieldCalculators();
    if (createNow) {
        billElementDelegate();
        billItemDelegate();
        summaryItemDelegate();
        pricingElementDelegate();
        basePricingItemDelegate();
        pricingItemDelegate();
        refBillItemDelegate();
    }
}

VYNProjectDelegates::~VYNProjectDelegates()
{
    uninstallFieldCalculators();
    m_contractProjectDetailInfo.reset();
    m_tenderDocumentInfo.reset();
    m_projectInfo.reset();
}

void VYNProjectDelegates::bindProjectInfo(const QString &projectGuid)
{
    IVYNTable *table = VYNBusinessDelegates::model() ? VYNBusinessDelegates::model()->findTable(QStringLiteral("ProjectInfo"))
                                                     : nullptr;
    if (!table)
        return;
    if (!projectGuid.isEmpty())
        m_projectInfo = table->findByCondition(VYNSqlCondition(QStringLiteral("ProjectGuid"), projectGuid));
    else if (table->recordsCount() == 1)
        m_projectInfo = table->firstRecord();
    else
        m_projectInfo = table->findByID(1);
}

void VYNProjectDelegates::installFieldCalculators()
{
    IVYNSQLiteModel *db = VYNBusinessDelegates::model();
    IVYNTable *billItems = db ? db->findTable(QStringLiteral("BillItem")) : nullptr;
    if (!billItems) {
        VYN_LOG_ERROR(QStringLiteral("The project has no BillItem table; no calculated fields were installed"));
        return;
    }
    IVYNTableSchema *schema = billItems->getTableSchema();
    const QStringList virtualFields{
        QStringLiteral("VirtualColumnMaterialRate"),       QStringLiteral("VirtualColumnLaborRate"),
        QStringLiteral("VirtualColumnEquipRate"),          QStringLiteral("VirtualColumnOtherRate"),
        QStringLiteral("VirtualColumnAllInRate"),          QStringLiteral("VirtualColumnMaterialRateAmount"),
        QStringLiteral("VirtualColumnLaborRateAmount"),    QStringLiteral("VirtualColumnEquipRateAmount"),
        QStringLiteral("VirtualColumnOtherRateAmount")};
    for (const QString &name : virtualFields)
        schema->addCalcField(name, QVariant::Int);
    schema->addCalcField(QStringLiteral("SORCode"), QVariant::String);
    schema->addCalcField(QStringLiteral("TradeQty"), QVariant::Int);

    const auto install = [this](IVYNTableSchema *target, const QString &name, bool nullCalculated, int attr) {
        IVYNFieldSchema *field = target ? target->findFieldSchema(name) : nullptr;
        if (!field) {
            VYN_LOG_ERROR(QStringLiteral("No field %1 for its calculator").arg(name));
            return;
        }
        auto *calculator = new VYNBillItemFieldCalCulator(this, name);
        if (nullCalculated)
            field->setNullCalculator(calculator, VYNFieldAttrType(attr));
        else
            field->setCalculator(calculator, VYNFieldAttrType(attr));
    };
    for (const char *name : {"Rate", "Qty", "NetAmount", "AdjRatio", "AdjRate"})
        install(schema, QString::fromLatin1(name), true, faNormal);
    install(schema, QStringLiteral("AdjAmount"), false, faNormal);
    install(schema, QStringLiteral("MarkupRatio"), true, faNormal);
    install(schema, QStringLiteral("MarkupRate"), true, faNormal);
    install(schema, QStringLiteral("Amount"), false, faNormal);
    for (const QString &name : virtualFields)
        install(schema, name, false, faVirtual);
    install(schema, QStringLiteral("SORCode"), false, faVirtual);
    install(schema, QStringLiteral("TradeQty"), false, faVirtual);

    if (IVYNTable *contract = db->findTable(QStringLiteral("ContractBillItem"))) {
        IVYNTableSchema *contractSchema = contract->getTableSchema();
        for (const char *name : {"ContractRate", "ContractAmount"}) {
            if (contractSchema->findFieldSchema(QString::fromLatin1(name)))
                install(contractSchema, QString::fromLatin1(name), true, faNormal);
        }
    }
    IVYNTable *values = db->findTable(QStringLiteral("BEExpandColumnDetail"));
    install(values ? values->getTableSchema() : nullptr, QStringLiteral("Value"), true, faNormal);
    IVYNTable *rates = db->findTable(QStringLiteral("BERateExpandColumnDetail"));
    install(rates ? rates->getTableSchema() : nullptr, QStringLiteral("Rate"), true, faNormal);

    if (IVYNTable *manual = db->findTable(QStringLiteral("ManualQtyDetail"))) {
        if (IVYNFieldSchema *field = manual->getTableSchema()->findFieldSchema(QStringLiteral("Value")))
            field->setNullCalculator(new VYNManualQtyFieldCalCulator(this, QStringLiteral("Value")), faNormal);
    }
}

void VYNProjectDelegates::uninstallFieldCalculators()
{
    IVYNSQLiteModel *db = VYNBusinessDelegates::model();
    if (!db)
        return;
    const QStringList tables{QStringLiteral("BillItem"), QStringLiteral("ContractBillItem"),
                             QStringLiteral("BEExpandColumnDetail"), QStringLiteral("BERateExpandColumnDetail"),
                             QStringLiteral("ManualQtyDetail")};
    for (const QString &name : tables) {
        IVYNTable *table = db->findTable(name);
        IVYNTableSchema *schema = table ? table->getTableSchema() : nullptr;
        if (!schema)
            continue;
        for (int i = 0; i < schema->fieldCount(false); ++i) {
            IVYNFieldSchema *field = schema->getFieldSchema(i);
            IVYNFieldCalculator *calculator = field ? field->getCalculator() : nullptr;
            if (!calculator)
                continue;
            const auto *billItemCalculator = dynamic_cast<VYNBillItemFieldCalCulator *>(calculator);
            const auto *manualCalculator = dynamic_cast<VYNManualQtyFieldCalCulator *>(calculator);
            const bool ours = (billItemCalculator && billItemCalculator->projectDelegates() == this)
                              || (manualCalculator && manualCalculator->projectDelegates() == this);
            if (!ours)
                continue;
            if (field->getFieldType() == ftNullCalc)
                field->setNullCalculator(nullptr, field->getFieldAttrType());
            else
                field->setCalculator(nullptr, field->getFieldAttrType());
        }
    }
}

template<typename T>
T *VYNProjectDelegates::delegateAs(int id)
{
    return dynamic_cast<T *>(delegate(id));
}

VYNBusinessDelegate *VYNProjectDelegates::createDelegate(int id)
{
    switch (id) {
    case vyndelegateid::BillElement:
        return new VYNBillElementDelegate(VYNBusinessDelegates::model(), this);
    case vyndelegateid::JOV:
        return new VYNJOVDelegate(VYNBusinessDelegates::model(), this);
    case vyndelegateid::BillItem: {
        auto *billItems = VYNProjectDelegate::projectTypeOf(m_projectInfo) == projectinfo::ptContract
                              ? new VYNContractBillItemDelegate(VYNBusinessDelegates::model(), this)
                              : new VYNBillItemDelegate(VYNBusinessDelegates::model(), this);
        billItems->createAmountCalculator();
        return billItems;
    }
    case vyndelegateid::PricingItem:
        return new VYNPricingItemDelegate(VYNBusinessDelegates::model(), this);
    case vyndelegateid::BasePricingItem:
        return new VYNBasePricingItemDelegate(VYNBusinessDelegates::model(), this);
    case vyndelegateid::PricingElement:
        return new VYNPricingElementDelegate(VYNBusinessDelegates::model(), this);
    case vyndelegateid::Manual:
        return new VYNManualDelegate(VYNBusinessDelegates::model(), this);
    case vyndelegateid::SubCon:
        return new VYNSubConDelegate(VYNBusinessDelegates::model(), this);
    case vyndelegateid::SummaryItem:
    case vyndelegateid::CellStyle:
    case vyndelegateid::EtenderReport:
    case vyndelegateid::EtenderReportStyle:
    case vyndelegateid::RefBillItem:
    case vyndelegateid::SORAnalysisPricingItem:
    case vyndelegateid::SORItemReferenceMark:
        VYN_LOG_ERROR(QStringLiteral("The project delegate %1 is not built yet").arg(id));
        return nullptr;
    default:
        return VYNBusinessDelegates::createDelegate(id);
    }
}

IVYNBillElementDelegate *VYNProjectDelegates::billElementDelegate()
{
    return delegateAs<IVYNBillElementDelegate>(vyndelegateid::BillElement);
}

IVYNETenderDelegate *VYNProjectDelegates::eTenderDelegate()
{
    return delegateAs<IVYNETenderDelegate>(vyndelegateid::BillElement);
}

IVYNBillItemDelegate *VYNProjectDelegates::billItemDelegate()
{
    return delegateAs<IVYNBillItemDelegate>(vyndelegateid::BillItem);
}

IVYNSummaryIemDelegate *VYNProjectDelegates::summaryItemDelegate()
{
    return delegateAs<IVYNSummaryIemDelegate>(vyndelegateid::SummaryItem);
}

IVYNPricingItemDelegate *VYNProjectDelegates::pricingItemDelegate()
{
    return delegateAs<IVYNPricingItemDelegate>(vyndelegateid::PricingItem);
}

IVYNBasePricingItemDelegate *VYNProjectDelegates::basePricingItemDelegate()
{
    return delegateAs<IVYNBasePricingItemDelegate>(vyndelegateid::BasePricingItem);
}

IVYNPricingElementDelegate *VYNProjectDelegates::pricingElementDelegate()
{
    return delegateAs<IVYNPricingElementDelegate>(vyndelegateid::PricingElement);
}

VYNJOVDelegate *VYNProjectDelegates::jovDelegate()
{
    return delegateAs<VYNJOVDelegate>(vyndelegateid::JOV);
}

IVYNManualDelegate *VYNProjectDelegates::manualDelegate()
{
    return delegateAs<IVYNManualDelegate>(vyndelegateid::Manual);
}

VYNSubConDelegate *VYNProjectDelegates::subConDelegate()
{
    return delegateAs<VYNSubConDelegate>(vyndelegateid::SubCon);
}

IVYNCellStyleDelegate *VYNProjectDelegates::cellStyleDelegate()
{
    return delegateAs<IVYNCellStyleDelegate>(vyndelegateid::CellStyle);
}

IVYNEtenderReportStyleDelegate *VYNProjectDelegates::etenderReportStyleDelegate()
{
    return delegateAs<IVYNEtenderReportStyleDelegate>(vyndelegateid::EtenderReportStyle);
}

IVYNEtenderReportDelegate *VYNProjectDelegates::etenderReportDelegate()
{
    return delegateAs<IVYNEtenderReportDelegate>(vyndelegateid::EtenderReport);
}

IVYNRefBillItemDelegate *VYNProjectDelegates::refBillItemDelegate()
{
    return delegateAs<IVYNRefBillItemDelegate>(vyndelegateid::RefBillItem);
}

IVYNSORAnalysisPricingItemDelegate *VYNProjectDelegates::sorAnalysisPricingItemDelegate()
{
    return delegateAs<IVYNSORAnalysisPricingItemDelegate>(vyndelegateid::SORAnalysisPricingItem);
}

IVYNSORItemReferenceMarkDelegate *VYNProjectDelegates::sorItemReferenceMarkDelegate()
{
    return delegateAs<IVYNSORItemReferenceMarkDelegate>(vyndelegateid::SORItemReferenceMark);
}

IVYNRecordPtr VYNProjectDelegates::projectInfoRecord()
{
    return m_projectInfo;
}

IVYNRecordPtr VYNProjectDelegates::firstRecordOf(const QString &tableName, IVYNRecordPtr &cache)
{
    if (!cache && VYNBusinessDelegates::model()) {
        if (IVYNTable *table = VYNBusinessDelegates::model()->findTable(tableName))
            cache = table->firstRecord();
    }
    return cache;
}

IVYNRecordPtr VYNProjectDelegates::tenderDocumentInfoRecord()
{
    return firstRecordOf(QStringLiteral("TenderDocumentInfo"), m_tenderDocumentInfo);
}

IVYNRecordPtr VYNProjectDelegates::contractProjectDetailInfoRecord()
{
    return firstRecordOf(QStringLiteral("ContractProjectDetailInfo"), m_contractProjectDetailInfo);
}

bool VYNProjectDelegates::isSameModel(IVYNProjectDelegates *other)
{
    return other && other->model() == VYNBusinessDelegates::model();
}

IVYNSQLiteModel *VYNProjectDelegates::model()
{
    return VYNBusinessDelegates::model();
}

IVYNProjectDelegates *CreateProjectDelegates(IVYNSQLiteModel *model, const QString &projectGuid, bool createNow,
                                             bool installCalculators)
{
    return new VYNProjectDelegates(model, projectGuid, createNow, installCalculators);
}
