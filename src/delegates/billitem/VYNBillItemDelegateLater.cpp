// Operations of the bill item interface whose work is not built yet: each logs and gives the failure value.
#include "VYNBillItemDelegate.h"

#include "VYNLog.h"

#include <QFont>

namespace {

void notBuilt(const char *operation)
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillItemDelegate::%1 is not built yet").arg(QLatin1String(operation)));
}

} // namespace

bool VYNBillItemDelegate::setItemType(IVYNRecordPtr, int)
{
    notBuilt("setItemType");
    return false;
}

bool VYNBillItemDelegate::canSetItemType(IVYNRecordPtr, int, QString &)
{
    notBuilt("canSetItemType");
    return false;
}

void VYNBillItemDelegate::setRateType(IVYNRecordPtr, const int &, const QString &)
{
    notBuilt("setRateType");
}

void VYNBillItemDelegate::refreshAmountOnlyNetAmount(const IVYNRecordPtr &)
{
    notBuilt("refreshAmountOnlyNetAmount");
}

QPair<int, int> VYNBillItemDelegate::applyBreakdownFormulas(const IVYNRecordPtr &, const IVYNRecordList &)
{
    notBuilt("applyBreakdownFormulas");
    return QPair<int, int>();
}

bool VYNBillItemDelegate::recalcForFloatFormatingType(floatformating::VYNItemType)
{
    notBuilt("recalcForFloatFormatingType");
    return false;
}

bool VYNBillItemDelegate::recalcItemForFloatFormating(floatformating::VYNItemType, const IVYNRecordPtr &)
{
    notBuilt("recalcItemForFloatFormating");
    return false;
}

bool VYNBillItemDelegate::recalcForFloatFormatingTypes(const QList<floatformating::VYNItemType> &)
{
    notBuilt("recalcForFloatFormatingTypes");
    return false;
}

QString VYNBillItemDelegate::fieldNameOfHeaderType(int, bool, bool)
{
    notBuilt("fieldNameOfHeaderType");
    return QString();
}

QString VYNBillItemDelegate::fieldNameOfHeaderTypeWithAmount(int, bool)
{
    notBuilt("fieldNameOfHeaderTypeWithAmount");
    return QString();
}

QVariant VYNBillItemDelegate::amountExpandColumnTotal(std::shared_ptr<IVYNTableView>, int)
{
    notBuilt("amountExpandColumnTotal");
    return QVariant();
}

QString VYNBillItemDelegate::tradeDescriptionOf(int)
{
    notBuilt("tradeDescriptionOf");
    return QString();
}

void VYNBillItemDelegate::applyFactorToField(IVYNFieldPtr, double, bool)
{
    notBuilt("applyFactorToField");
}

QString VYNBillItemDelegate::tradeCodeOf(int)
{
    notBuilt("tradeCodeOf");
    return QString();
}

QString VYNBillItemDelegate::tradeSortKeyOf(int)
{
    notBuilt("tradeSortKeyOf");
    return QString();
}

QString VYNBillItemDelegate::tradeUnitOf(const IVYNRecordPtr &)
{
    notBuilt("tradeUnitOf");
    return QString();
}

void VYNBillItemDelegate::ensureDescriptionLine(const IVYNRecordPtr &, const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    notBuilt("ensureDescriptionLine");
}

void VYNBillItemDelegate::setFloatFormatingOfField(const VYNBillItemFieldData &, const VYNFloatFormating &)
{
    notBuilt("setFloatFormatingOfField");
}

void VYNBillItemDelegate::carryExpandDetailsOnMove(const IVYNRecordPtr &, int)
{
    notBuilt("carryExpandDetailsOnMove");
}

IVYNRecordPtr VYNBillItemDelegate::mergeBillItems(const IVYNRecordList &)
{
    notBuilt("mergeBillItems");
    return IVYNRecordPtr();
}

bool VYNBillItemDelegate::splitByPageLines(const IVYNRecordPtr &)
{
    notBuilt("splitByPageLines");
    return false;
}

QStringList VYNBillItemDelegate::expandColumnDescriptions(const IVYNRecordPtr &)
{
    notBuilt("expandColumnDescriptions");
    return QStringList();
}

bool VYNBillItemDelegate::isQtyExpandDetail(const IVYNRecordPtr &)
{
    notBuilt("isQtyExpandDetail");
    return false;
}

void VYNBillItemDelegate::updateItemFrom(VYNItemUpdateRequest &)
{
    notBuilt("updateItemFrom");
}

void VYNBillItemDelegate::createPCSupplyRateBreakdown(int, const QString &)
{
    notBuilt("createPCSupplyRateBreakdown");
}

IVYNRecordPtr VYNBillItemDelegate::addBreakdownLine(int, int, const QString &, const QString &, const QString &, int)
{
    notBuilt("addBreakdownLine");
    return IVYNRecordPtr();
}

void VYNBillItemDelegate::removeBreakdownLines(const IVYNRecordList &)
{
    notBuilt("removeBreakdownLines");
}

void VYNBillItemDelegate::hideBreakdownColumn(int, const QString &)
{
    notBuilt("hideBreakdownColumn");
}

void VYNBillItemDelegate::unhideBreakdownColumns(int)
{
    notBuilt("unhideBreakdownColumns");
}

QString VYNBillItemDelegate::breakdownTotalText(int)
{
    notBuilt("breakdownTotalText");
    return QString();
}

QString VYNBillItemDelegate::breakdownToolTipHtml(int, QFont *, bool)
{
    notBuilt("breakdownToolTipHtml");
    return QString();
}

QVariant VYNBillItemDelegate::expandCellValue(const VYNBillItemFieldData &, int)
{
    notBuilt("expandCellValue");
    return QVariant();
}

void VYNBillItemDelegate::setExpandColumnFormula(const IVYNRecordPtr &, const QString &)
{
    notBuilt("setExpandColumnFormula");
}

void VYNBillItemDelegate::recalcBillFields(const IVYNRecordPtr &, const QStringList &, bool)
{
    notBuilt("recalcBillFields");
}

void VYNBillItemDelegate::recalcAfterExpandColumnRemoved(const IVYNRecordPtr &, int, bool)
{
    notBuilt("recalcAfterExpandColumnRemoved");
}

IVYNRecordPtr VYNBillItemDelegate::findQtyDetail(int, int, int)
{
    notBuilt("findQtyDetail");
    return IVYNRecordPtr();
}

IVYNRecordList VYNBillItemDelegate::qtyDetailsOfSourceKind(const VYNJovLinkKey &)
{
    notBuilt("qtyDetailsOfSourceKind");
    return IVYNRecordList();
}

bool VYNBillItemDelegate::sameExpandColumnsOfKind(const IVYNRecordPtr &, const IVYNRecordPtr &, int)
{
    notBuilt("sameExpandColumnsOfKind");
    return false;
}

bool VYNBillItemDelegate::sameExpandColumns(const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    notBuilt("sameExpandColumns");
    return false;
}

void VYNBillItemDelegate::copyRateBuildUp(const IVYNRecordPtr &, const IVYNRecordPtr &)
{
    notBuilt("copyRateBuildUp");
}

bool VYNBillItemDelegate::hasReferenceError()
{
    notBuilt("hasReferenceError");
    return false;
}

bool VYNBillItemDelegate::mergeETenderPageLines(const IVYNRecordPtr &, const IVYNRecordList &)
{
    notBuilt("mergeETenderPageLines");
    return false;
}

IVYNRecordList VYNBillItemDelegate::eTenderPageRows(const IVYNRecordPtr &)
{
    notBuilt("eTenderPageRows");
    return IVYNRecordList();
}

void VYNBillItemDelegate::updateETenderPageCellBounds(const IVYNRecordPtr &)
{
    notBuilt("updateETenderPageCellBounds");
}

IVYNRecordPtr VYNBillItemDelegate::eTenderPageCell(const IVYNRecordPtr &, int)
{
    notBuilt("eTenderPageCell");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::obtainETenderPageRow(const IVYNRecordPtr &)
{
    notBuilt("obtainETenderPageRow");
    return IVYNRecordPtr();
}

IVYNRecordPtr VYNBillItemDelegate::obtainETenderPageCell(const IVYNRecordPtr &, int)
{
    notBuilt("obtainETenderPageCell");
    return IVYNRecordPtr();
}

bool VYNBillItemDelegate::createSubtotalsForIds(const QList<int> &)
{
    notBuilt("createSubtotalsForIds");
    return false;
}

bool VYNBillItemDelegate::createSubtotalsFor(const IVYNRecordList &)
{
    notBuilt("createSubtotalsFor");
    return false;
}

bool VYNBillItemDelegate::createAllSubtotals()
{
    notBuilt("createAllSubtotals");
    return false;
}

bool VYNBillItemDelegate::removeAllSubtotals()
{
    notBuilt("removeAllSubtotals");
    return false;
}

IVYNRecordPtr VYNBillItemDelegate::createSubtotalRow(const IVYNRecordPtr &)
{
    notBuilt("createSubtotalRow");
    return IVYNRecordPtr();
}

void VYNBillItemDelegate::removeSubtotalRows(const IVYNRecordPtr &)
{
    notBuilt("removeSubtotalRows");
}

void VYNBillItemDelegate::moveSubtotalToEnd(const IVYNRecordPtr &)
{
    notBuilt("moveSubtotalToEnd");
}

bool VYNBillItemDelegate::canSetUnitText(IVYNFieldPtr, const QString &)
{
    notBuilt("canSetUnitText");
    return false;
}

void VYNBillItemDelegate::applyUnitRulesWhenNoQty(const IVYNRecordPtr &)
{
    notBuilt("applyUnitRulesWhenNoQty");
}

void VYNBillItemDelegate::applyUnitRules(IVYNFieldPtr, const QString &)
{
    notBuilt("applyUnitRules");
}

void VYNBillItemDelegate::pasteCellDetail(const IVYNRecordPtr &, const IVYNRecordPtr &, const QString &)
{
    notBuilt("pasteCellDetail");
}

void VYNBillItemDelegate::setPrintToReport(const IVYNRecordList &, bool, bool)
{
    notBuilt("setPrintToReport");
}

void VYNBillItemDelegate::resetPrintToReport(const IVYNRecordPtr &)
{
    notBuilt("resetPrintToReport");
}

QVariant VYNBillItemDelegate::copyValueOfExpandCell(const VYNBillItemFieldData &)
{
    notBuilt("copyValueOfExpandCell");
    return QVariant();
}

QStringList VYNBillItemDelegate::customTradeCodes(bool, bool)
{
    notBuilt("customTradeCodes");
    return QStringList();
}

QStringList VYNBillItemDelegate::customElementCodes(bool, bool)
{
    notBuilt("customElementCodes");
    return QStringList();
}
