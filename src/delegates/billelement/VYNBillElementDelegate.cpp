#include "VYNBillElementDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSubConDelegate.h"
#include "IVYNTable.h"
#include "VYNBillData.h"
#include "VYNBillExpandColumnData.h"
#include "VYNBillItemColumnOrderDelegate.h"
#include "VYNETenderCellStyle.h"
#include "VYNParseArithmetic.h"

#include "VYNLog.h"

#include <QCoreApplication>

namespace {

void notBuiltYet(const char *operation)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillElementDelegate::%1 is not built yet").arg(QLatin1String(operation)));
}

} // namespace

VYNBillElementDelegate::VYNBillElementDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
    std::unique_ptr<VYNBillItemColumnOrderDelegate> columnOrder(new VYNBillItemColumnOrderDelegate(model, owner));
    std::unique_ptr<VYNBillData> billData(new VYNBillData(model));
    std::unique_ptr<VYNBillExpandColumnData> expandColumns(new VYNBillExpandColumnData(model, billData.get()));
    std::unique_ptr<QSet<int>> removing(new QSet<int>);
    m_columnOrderDelegate = columnOrder.release();
    m_billData = billData.release();
    m_billExpandColumnData = expandColumns.release();
    m_removingElementIds = removing.release();
}

VYNBillElementDelegate::~VYNBillElementDelegate()
{
    delete m_columnOrderDelegate;
    m_eTenderAmountObjects.clear();
    clearFSSectionKeys();
    m_fsSectionGroups.clear();
    delete m_billExpandColumnData;
    delete m_billData;
    m_removingElementIds->clear();
    delete m_removingElementIds;
}

void VYNBillElementDelegate::onProjectInfoChanged()
{
    const IVYNRecordPtr root = getRootElement();
    const IVYNRecordPtr info = projectInfoRecord();
    if (root && info)
        root->setAsString(QStringLiteral("Description"), info->asString(QStringLiteral("ProjectName")));
}

IVYNBillItemDelegate *VYNBillElementDelegate::billItems() const
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->billItemDelegate() : nullptr;
}

IVYNTable *VYNBillElementDelegate::table(const QString &name)
{
    return findTable(name);
}

bool VYNBillElementDelegate::isStored(const IVYNRecordPtr &record)
{
    return record && record->table() && record->id() > 0 && record->table()->findByID(record->id()) == record;
}

int VYNBillElementDelegate::integer(const IVYNRecordPtr &record, const QString &field)
{
    return record ? record->asInteger(field, true) : 0;
}

int VYNBillElementDelegate::expandColumnIdOfName(const QString &columnName)
{
    QString tableName;
    int id = -1;
    QString field;
    VYNParseArithmetic::parseVar(columnName, tableName, id, field);
    return id;
}

IVYNBillItemColumnOrderDelegate *VYNBillElementDelegate::columnOrderDelegate()
{
    return m_columnOrderDelegate;
}

// ---------------------------------------------------------------- later issues

void VYNBillElementDelegate::applyExpandColumns(const IVYNRecordPtr &, const IVYNRecordList &, const IVYNRecordList &,
                                                VYNApplyExpandColMode, bool)
{
    notBuiltYet("applyExpandColumns");
}

bool VYNBillElementDelegate::copyExpandColumns(const IVYNRecordPtr &, const IVYNRecordList &, const IVYNRecordPtr &,
                                               bool)
{
    notBuiltYet("copyExpandColumns");
    return false;
}

bool VYNBillElementDelegate::compareBillExpandColumns(const IVYNRecordPtr &, const IVYNRecordPtr &, bool &,
                                                      QSet<int> &)
{
    notBuiltYet("compareBillExpandColumns");
    return false;
}

bool VYNBillElementDelegate::isSameBillExpandColumns(const IVYNRecordPtr &, const IVYNRecordPtr &, bool)
{
    notBuiltYet("isSameBillExpandColumns");
    return false;
}

bool VYNBillElementDelegate::isSameBillExpandColumnsOfType(const IVYNRecordPtr &, const IVYNRecordPtr &, const int &,
                                                           bool)
{
    notBuiltYet("isSameBillExpandColumnsOfType");
    return false;
}

IVYNRecordPtr VYNBillElementDelegate::getBillAncestor(const IVYNRecordPtr &record)
{
    IVYNSubConDelegate *subcons = subConDelegateInterface();
    return record && subcons ? subcons->getTopLevelRecord(record) : IVYNRecordPtr();
}

QMap<int, IVYNRecordList> VYNBillElementDelegate::groupBySubConTopRecord(const IVYNRecordList &records)
{
    QMap<int, IVYNRecordList> groups;
    IVYNSubConDelegate *subcons = subConDelegateInterface();
    if (!subcons)
        return groups;
    for (const IVYNRecordPtr &record : records) {
        if (const IVYNRecordPtr top = subcons->getTopLevelRecord(record))
            groups[top->id()].append(record);
    }
    return groups;
}

QString VYNBillElementDelegate::getAreaTypeName(const VYNETenderAreaNameParam &)
{
    notBuiltYet("getAreaTypeName");
    return QString();
}

void VYNBillElementDelegate::setPageTemplate(int, int, int, const QString &, bool)
{
    notBuiltYet("setPageTemplate");
}

bool VYNBillElementDelegate::isTemplatePage(const IVYNRecordPtr &)
{
    notBuiltYet("isTemplatePage");
    return false;
}

bool VYNBillElementDelegate::isTemplateNameExist(const QString &)
{
    notBuiltYet("isTemplateNameExist");
    return false;
}

QString VYNBillElementDelegate::checkTemplateName(const QString &)
{
    notBuiltYet("checkTemplateName");
    return tr("Templates are not available yet");
}

QString VYNBillElementDelegate::getTemplateName(int, int, int)
{
    notBuiltYet("getTemplateName");
    return QString();
}

void VYNBillElementDelegate::applyTemplate(VYNETenderTemplateApplyParam &)
{
    notBuiltYet("applyTemplate");
}

bool VYNBillElementDelegate::hasBreakdownDataArea(int, int, int)
{
    notBuiltYet("hasBreakdownDataArea");
    return false;
}

IVYNETenderDelegate::VYNTemplateMap VYNBillElementDelegate::getTemplates()
{
    notBuiltYet("getTemplates");
    return VYNTemplateMap();
}

IVYNRecordPtr VYNBillElementDelegate::getXlsTenderCellDetail(int id)
{
    IVYNTable *cells = table(QStringLiteral("XLSTenderCellDetail"));
    return cells ? cells->findByID(id) : IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::getETenderByFileName(const QString &)
{
    notBuiltYet("getETenderByFileName");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::getOrCreateXlsTenderCellDetail(int, const QString &, int, int, const QString &)
{
    notBuiltYet("getOrCreateXlsTenderCellDetail");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNBillElementDelegate::addBillItemQtyXlsDetail(int, int, int, bool)
{
    notBuiltYet("addBillItemQtyXlsDetail");
    return IVYNRecordPtr();
}

bool VYNBillElementDelegate::removeBillItemQtyXlsDetails(int, int)
{
    notBuiltYet("removeBillItemQtyXlsDetails");
    return false;
}

IVYNRecordList VYNBillElementDelegate::getCellBillItemQtyXlsDetails(int, const QString &, int, int)
{
    notBuiltYet("getCellBillItemQtyXlsDetails");
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getCellLinkedPricingItems(int, const QString &, int, int)
{
    notBuiltYet("getCellLinkedPricingItems");
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getCellBillItems(int, const QString &, int, int)
{
    notBuiltYet("getCellBillItems");
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getCellPricingBillItems(int, const QString &, int, int)
{
    notBuiltYet("getCellPricingBillItems");
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getSheetQtyLinkedCells(int, const QString &)
{
    notBuiltYet("getSheetQtyLinkedCells");
    return IVYNRecordList();
}

IVYNRecordList VYNBillElementDelegate::getSheetRateLinkedCells(int, const QString &)
{
    notBuiltYet("getSheetRateLinkedCells");
    return IVYNRecordList();
}

void VYNBillElementDelegate::copyBillItemQtyXlsDetails(int, int, int, int)
{
    notBuiltYet("copyBillItemQtyXlsDetails");
}

IVYNRecordList VYNBillElementDelegate::getBillItemQtyXlsDetails(int, int)
{
    notBuiltYet("getBillItemQtyXlsDetails");
    return IVYNRecordList();
}

bool VYNBillElementDelegate::removeBillItemQtyXlsDetail(int)
{
    notBuiltYet("removeBillItemQtyXlsDetail");
    return false;
}

void VYNBillElementDelegate::bindPageToElement(const IVYNRecordPtr &, const IVYNRecordPtr &, bool)
{
    // The page binder of the quantity copiers places the page among the pages.
    notBuiltYet("bindPageToElement");
}

bool VYNBillElementDelegate::hasBreakdownDataAreaAt(const IVYNRecordPtr &, const QRectF &)
{
    notBuiltYet("hasBreakdownDataAreaAt");
    return false;
}

IVYNRecordList VYNBillElementDelegate::setBreakdownTemplates(const QStringList &, const IVYNRecordPtr &)
{
    notBuiltYet("setBreakdownTemplates");
    return IVYNRecordList();
}

void VYNBillElementDelegate::removeBreakdownTemplates(const IVYNRecordPtr &)
{
    notBuiltYet("removeBreakdownTemplates");
}

bool VYNBillElementDelegate::isPagesEmptyPrice(const IVYNRecordList &, const IVYNRecordPtr &)
{
    notBuiltYet("isPagesEmptyPrice");
    return false;
}

bool VYNBillElementDelegate::isPageEmptyPrice(const IVYNRecordPtr &, bool &, const IVYNRecordPtr &, bool)
{
    notBuiltYet("isPageEmptyPrice");
    return false;
}

bool VYNBillElementDelegate::isSummariesEmptyPrice(const IVYNRecordList &, const IVYNRecordPtr &)
{
    notBuiltYet("isSummariesEmptyPrice");
    return false;
}

bool VYNBillElementDelegate::isSummaryLinkEmptyPrice(const IVYNRecordPtr &, bool &, const IVYNRecordPtr &)
{
    notBuiltYet("isSummaryLinkEmptyPrice");
    return false;
}

QString VYNBillElementDelegate::getPagesEmptyPriceText(const IVYNRecordList &, const IVYNRecordPtr &)
{
    notBuiltYet("getPagesEmptyPriceText");
    return QString();
}

QString VYNBillElementDelegate::getPageEmptyPriceText(const IVYNRecordPtr &, bool &, const IVYNRecordPtr &, bool)
{
    notBuiltYet("getPageEmptyPriceText");
    return QString();
}

QString VYNBillElementDelegate::getEmptyPriceText(const IVYNRecordPtr &, const IVYNRecordPtr &, bool)
{
    notBuiltYet("getEmptyPriceText");
    return QString();
}

QMap<int, VYNETenderCellStyle> VYNBillElementDelegate::getCellStyles()
{
    notBuiltYet("getCellStyles");
    return QMap<int, VYNETenderCellStyle>();
}

VYNETenderCellStyle VYNBillElementDelegate::getCellStyle(int)
{
    notBuiltYet("getCellStyle");
    return VYNETenderCellStyle();
}

void VYNBillElementDelegate::setCellStyle(int, const VYNETenderCellStyle &)
{
    notBuiltYet("setCellStyle");
}

IVYNRecordPtr VYNBillElementDelegate::getCellStyleRecord(int)
{
    notBuiltYet("getCellStyleRecord");
    return IVYNRecordPtr();
}
