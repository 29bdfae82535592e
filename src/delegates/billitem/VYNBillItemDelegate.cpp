#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNBillItemData.h"
#include "VYNBillItemEmptyPriceData.h"
#include "VYNExpandColDetailData.h"
#include "VYNPDFPageData.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNGraph.h"

#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNUser.h"

#include "VYNLog.h"
#include "kvdcommon.h"
#include "vynappswitch.h"
#include "vynnames.h"
#include "vynrecordtable.h"

#include <QCoreApplication>
#include <QStringList>

using vynnames::isSameName;
using vynrecordtable::tableNameOf;

namespace {

// Projects that carry no pricing items of their own.
const char *const kFixedProjectGuids[] = {"{fb614a65-ea1d-4fa3-800d-22569335a873}",
                                          "{ca29577c-c28a-49c7-a42e-1b57df2a5abf}"};

} // namespace

VYNBillItemDelegate::VYNBillItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
    m_projectKind = projectKind();
    // Looked up once: the question comes with every changed quantity, rate and amount.
    eTenderPageTable = findTable(QStringLiteral("ETenderPage"));
    expandColumnTable = findTable(QStringLiteral("BEExpandColumn"));
    loadProjectSettings();
    registerEventHandler();
    createCalcCaches();
}

VYNBillItemDelegate::~VYNBillItemDelegate()
{
    unRegisterEventHandler();
    destroyCalcCaches();
    delete amountCalculator;
    amountCalculator = nullptr;
}

void VYNBillItemDelegate::createAmountCalculator()
{
    setAmountCalculator(new VYNBillItemAmountCalculator(this, projectDelegatesInterface()));
}

void VYNBillItemDelegate::setAmountCalculator(VYNBillItemAmountCalculator *calculator)
{
    if (calculator == amountCalculator)
        return;
    delete amountCalculator;
    amountCalculator = calculator;
    if (!amountCalculator)
        return;
    // Formula values are worked out once per column and item until a change drops them.
    amountCalculator->setExpandColCache(
        [this](VYNGetFieldValueType valueType, int expandColumnId, int billItemId, const std::function<double()> &compute) {
            return amountExpandColumnData ? amountExpandColumnData->getValue(valueType, expandColumnId, billItemId, compute)
                                          : compute();
        });
}

IVYNBillElementDelegate *VYNBillItemDelegate::billElements()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->billElementDelegate() : nullptr;
}

IVYNPricingItemDelegate *VYNBillItemDelegate::pricingItems()
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->pricingItemDelegate() : nullptr;
}

IVYNTable *VYNBillItemDelegate::billItemTable()
{
    return findTable(QStringLiteral("BillItem"));
}

bool VYNBillItemDelegate::applicationFlag(const char *name)
{
    return vynappswitch::isOn(name);
}

void VYNBillItemDelegate::setApplicationFlag(const char *name, bool on)
{
    vynappswitch::setOn(name, on);
}

bool VYNBillItemDelegate::isReplaying()
{
    IVYNSQLiteModel *db = model();
    IVYNSQLiteModelCommandCenter *center = db ? db->commandCenter() : nullptr;
    return center && center->undoRedoState() != None;
}

void VYNBillItemDelegate::loadProjectSettings()
{
    if (IVYNBillElementDelegate *elements = billElements()) {
        if (const IVYNRecordPtr root = elements->getProjectRootElement(projectGuid())) {
            for (int kind : {6, 7}) {
                const IVYNRecordList columns = elements->getExpandColumns(root, kind);
                if (!columns.isEmpty() && columns.first())
                    projectExpandColumns.insert(kind, columns.first());
            }
        }
    }
    readDatabaseVersionFlag();
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    consultantMode = user && user->version() == VYNUser::ConsultantVersion;
}

void VYNBillItemDelegate::readDatabaseVersionFlag()
{
    newDatabaseLayout = false;
    IVYNTable *info = findTable(QStringLiteral("DatabaseInfo"));
    const IVYNRecordPtr first = info ? info->firstRecord() : IVYNRecordPtr();
    if (!first)
        return;
    const QStringList parts = first->asString(QStringLiteral("DBVersion")).split(QLatin1Char('.'));
    // A version without a fourth part is read as an old layout.
    if (parts.size() < 4)
        return;
    bool ok = false;
    const int layout = parts.at(3).toInt(&ok, 10);
    newDatabaseLayout = ok && layout >= 39;
}

void VYNBillItemDelegate::registerEventHandler()
{
    if (billItemEventHandler)
        return;
    billItemEventHandler =
        VYNDBEventHandlerFactory::createEventHandler(model(), this, VYNDBEventHandlerFactory::BillItem, VYNDBEventHandlerFactory::BillItemDelegate);
    const QString guid = projectGuid();
    for (const char *fixed : kFixedProjectGuids) {
        if (guid.compare(QLatin1String(fixed), Qt::CaseInsensitive) == 0)
            return;
    }
    pricingItemEventHandler = VYNDBEventHandlerFactory::createEventHandler(
        model(), this, VYNDBEventHandlerFactory::BillItem, VYNDBEventHandlerFactory::BillItemPricingItem);
}

void VYNBillItemDelegate::unRegisterEventHandler()
{
    delete billItemEventHandler;
    billItemEventHandler = nullptr;
    delete pricingItemEventHandler;
    pricingItemEventHandler = nullptr;
}

void VYNBillItemDelegate::createCalcCaches()
{
    IVYNBillElementDelegate *elements = billElements();
    billItemData = new VYNBillItemData(model(), elements ? elements->deletingElementIds() : nullptr);
    m_pdfPageData = new VYNPDFPageData(model());
    m_emptyPriceData = new VYNBillItemEmptyPriceData(model(), m_pdfPageData);
    amountExpandColumnData = new VYNAmountExpandColDetailData(model(), gfvDisplayText);
    expandColumnData = new VYNExpandColDetailData(model(), billItemData);
    expandColumnData->initGetExpandTypeFunction([this](int expandColumnId) { return expandColumnKindById(expandColumnId); });
    expandColumnData->initCanInputValueFunction(
        [this](const IVYNRecordPtr &item, const IVYNRecordPtr &column, const IVYNRecordPtr &detail) {
            return canInputExpandValue(item, column, detail);
        });
    amountGraph = new VYNGraph;
}

void VYNBillItemDelegate::destroyCalcCaches()
{
    // A cache that points at another goes first.
    delete expandColumnData;
    expandColumnData = nullptr;
    delete billItemData;
    billItemData = nullptr;
    delete m_emptyPriceData;
    m_emptyPriceData = nullptr;
    delete m_pdfPageData;
    m_pdfPageData = nullptr;
    delete amountExpandColumnData;
    amountExpandColumnData = nullptr;
    delete amountGraph;
    amountGraph = nullptr;
}

bool VYNBillItemDelegate::takeNegativeValueFlag()
{
    const double value = strToFloatDef(lastValueText, 0.0);
    lastValueText.clear();
    return value < 0;
}

VYNPDFPageData *VYNBillItemDelegate::pdfPageData()
{
    return m_pdfPageData;
}

VYNBillItemEmptyPriceData *VYNBillItemDelegate::emptyPriceData()
{
    return m_emptyPriceData;
}

VYNExpandColDetailData *VYNBillItemDelegate::expandColDetailData()
{
    return expandColumnData;
}

// Table observer ------------------------------------------------------------------------------

void VYNBillItemDelegate::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                  const QString &fieldName)
{
    if (m_projectKind == 5 || m_projectKind == 3 || !record)
        return;
    const QString table = tableNameOf(record);
    if (isSameName(table, QStringLiteral("BillItemQtyDetail"))) {
        onQtyDetailChanged(record);
        return;
    }
    if (isSameName(table, QStringLiteral("ItemBreakdown"))) {
        if (isSameName(fieldName, QStringLiteral("RateExpr")) || isSameName(fieldName, QStringLiteral("PercentageExpr")))
            onItemBreakdownChanged(record);
        return;
    }
    onFieldUpdated(record->findField(fieldName));
    if ((isSameName(fieldName, QStringLiteral("BillElementID")) || isSameName(fieldName, QStringLiteral("ItemPID")))
        && record->hasField(QStringLiteral("RateType"))
        && record->asInteger(QStringLiteral("RateType"), true) == billitem::rtFixedAmount)
        clearDependentNetAmounts(record, true);
}

void VYNBillItemDelegate::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString table = tableNameOf(record);
    if (isSameName(table, QStringLiteral("BillItem")))
        afterBillItemInserted(record);
    else if (isSameName(table, QStringLiteral("BillItemQtyDetail")))
        onQtyDetailChanged(record);
    else if (isSameName(table, QStringLiteral("ItemBreakdown")))
        onItemBreakdownInserted(record);
}

void VYNBillItemDelegate::onItemBreakdownInserted(const IVYNRecordPtr &line)
{
    onItemBreakdownChanged(line);
    const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
    const IVYNRecordPtr owner = line ? line->masterRecord(QStringLiteral("BillItemID")) : IVYNRecordPtr();
    const IVYNRecordPtr parent = owner ? owner->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    // A new total line of a split item under a heading re-prices the siblings that use its unit.
    if (parent && itemType(parent, false) == billitem::biHeading && line->asInteger(QStringLiteral("ItemType"), true) == 2)
        recalcChildrenWithApplyUnit(parent);
}

void VYNBillItemDelegate::recalcChildrenWithApplyUnit(const IVYNRecordPtr &parent)
{
    for (const IVYNRecordPtr &child : childItems(parent)) {
        if (child->asString(QStringLiteral("Unit")) == applyUnit)
            recalcItemRate(child);
    }
}

void VYNBillItemDelegate::applySplitItemUnit(const IVYNRecordPtr &item)
{
    if (!item || item->asInteger(QStringLiteral("ItemType"), true) != 9)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (!parent || itemType(parent, false) != billitem::biHeading)
        return;
    const IVYNRecordList splits = splitItemsIn(childItems(parent));
    if (splits.size() != 1)
        return;
    if (const IVYNRecordPtr total = itemBreakdownOfType2(splits.first()->id())) {
        applyUnit = total->asString(QStringLiteral("ApplyUnit"));
        recalcChildrenWithApplyUnit(parent);
    }
}

void VYNBillItemDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    const QString table = tableNameOf(record);
    if (isSameName(table, QStringLiteral("BillItem")))
        afterBillItemDeleted(record);
    else if (isSameName(table, QStringLiteral("BillItemQtyDetail")))
        onQtyDetailChanged(record);
    else if (isSameName(table, QStringLiteral("ItemBreakdown")))
        onItemBreakdownChanged(record);
    else if (isSameName(table, QStringLiteral("SCItem")))
        onSubcontractItemDeleted(record);
}

void VYNBillItemDelegate::doAfterMoveRecordEvent(const IVYNTable *table, int from, int to)
{
    Q_UNUSED(from)
    if (!table || !isSameName(table->getTableName(), QStringLiteral("BillItem")))
        return;
    const IVYNRecordPtr moved = const_cast<IVYNTable *>(table)->getRecord(to);
    if (!moved)
        return;
    const int type = moved->asInteger(QStringLiteral("RateType"), true);
    if (type == billitem::rtFixedAmount)
        clearDependentNetAmounts(moved, false);
    else if (type == billitem::rtProvisionalPrice)
        clearNetAmount(moved);
}

void VYNBillItemDelegate::doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                   const QString &fieldName, QVariant newValue, bool &accept)
{
    Q_UNUSED(newValue)
    Q_UNUSED(accept)
    if (!record || !isSameName(tableNameOf(record), QStringLiteral("BillItem")))
        return;
    const bool moves = isSameName(fieldName, QStringLiteral("BillElementID")) || isSameName(fieldName, QStringLiteral("ItemPID"));
    if (moves && record->asInteger(QStringLiteral("RateType"), true) == billitem::rtFixedAmount)
        clearDependentNetAmounts(record, false);
    // The siblings a split item priced are re-priced while it still sits under its old parent.
    if (isSameName(fieldName, QStringLiteral("ItemPID")))
        applySplitItemUnit(record);
}

void VYNBillItemDelegate::onQtyDetailChanged(const IVYNRecordPtr &detail)
{
    if (m_projectKind == 5 || m_projectKind == 3 || !detail || isReplaying())
        return;
    static const QStringList takeoffWords{QStringLiteral("JOVQTY"), QStringLiteral("MXDQTY"),
                                          QStringLiteral("KTLQTY")};
    const auto namesTakeoff = [](const QString &expr) {
        for (const QString &word : takeoffWords) {
            if (expr.contains(word, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    const IVYNRecordPtr item = findBillItemById(detail->asInteger(QStringLiteral("BillItemID"), true));
    const IVYNRecordPtr expandDetail =
        findRecordById(QStringLiteral("BEExpandColumnDetail"), detail->asInteger(QStringLiteral("BEQtyExpandDetailID"), true));
    if (expandDetail) {
        const QString expr = expandDetail->asString(QStringLiteral("ValueExpr"));
        if (namesTakeoff(expr))
            setExpandValueFromText(expandDetail->findField(QStringLiteral("Value")), expr);
        return;
    }
    if (!item)
        return;
    const QString expr = item->asString(QStringLiteral("QtyExpr"));
    if (namesTakeoff(expr))
        setQtyFromText(item->findField(QStringLiteral("Qty")), expr);
}

void VYNBillItemDelegate::onItemBreakdownChanged(const IVYNRecordPtr &line)
{
    if (!line)
        return;
    const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
    if (line->asInteger(QStringLiteral("ItemType"), true) == 2)
        applyUnit = line->asString(QStringLiteral("ApplyUnit"));
    const IVYNRecordPtr owner = line->masterRecord(QStringLiteral("BillItemID"));
    const IVYNRecordPtr parent = owner ? owner->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    const int type = parent ? itemType(parent, false) : -1;
    if (type != 1 && type != 4)
        return;
    setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), true);
    if (!isReplaying())
        removePricingItemRelations(parent);
}

void VYNBillItemDelegate::afterBillItemInserted(const IVYNRecordPtr &item)
{
    if (m_projectKind == 3 || m_projectKind == 5 || isReplaying() || !item)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (!parent)
        return;
    const int type = itemType(item, false);
    switch (type) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
        setAmountFromText(parent->findField(QStringLiteral("Amount")), QString());
        resetField(parent, QStringLiteral("AdjAmount"));
        setNetAmountFromText(parent->findField(QStringLiteral("NetAmount")), QString());
        if (type == 4)
            item->setAsVariant(QStringLiteral("ElementCodeID"), parent->asVariant(QStringLiteral("ElementCodeID")));
        break;
    case 2:
    case 9: {
        const vynappswitch::Scope batch(vynappswitch::BatchExpandColumn, false);
        setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    }
    default:
        break;
    }
}

void VYNBillItemDelegate::afterBillItemDeleted(const IVYNRecordPtr &item)
{
    if (m_projectKind == 3 || m_projectKind == 5 || isReplaying() || !item)
        return;
    if (item->asInteger(QStringLiteral("RateType"), true) == billitem::rtFixedAmount)
        clearDependentNetAmounts(item, false);
    // Amount values cached for the row go with it, whether or not it had a parent.
    if (amountExpandColumnData)
        amountExpandColumnData->removeAmountExpandColCache(item);
    // The deleted row still names its parent.
    const IVYNRecordPtr parent = findBillItemById(item->asInteger(QStringLiteral("ItemPID"), true));
    if (!parent)
        return;
    const int type = item->asInteger(QStringLiteral("ItemType"), true) == 4 ? 1 : item->asInteger(QStringLiteral("ItemType"), true);
    const int parentType = itemType(parent, false);
    const int deletedType = (type == 1 && (parentType == 1 || parentType == 4)) ? 4 : type;
    switch (deletedType) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
        resetField(parent, QStringLiteral("Amount"));
        resetField(parent, QStringLiteral("AdjAmount"));
        resetField(parent, QStringLiteral("NetAmount"));
        if (const IVYNRecordPtr special = rootKind7ValueRow(parent))
            resetField(special, QStringLiteral("Value"));
        break;
    case 2:
        setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    case 9:
        if (parentType == 0)
            recalcItemRate(parent);
        else if (parentType == 1 || parentType == 4)
            setRateExpr(parent->findField(QStringLiteral("Rate")), QString(), QString(), false);
        break;
    default:
        break;
    }
    if ((deletedType == 1 || deletedType == 4) && (parentType == 1 || parentType == 4) && childItemKind(parent) != 1)
        adjustFieldsToItemType(parent);
}

void VYNBillItemDelegate::resetField(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (record && record->hasField(fieldName))
        record->setIsNull(fieldName);
}
