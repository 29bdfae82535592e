#include "VYNBillItemDelegatePrivate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNAmountExpandColDetailData.h"
#include "VYNBillItemAmountCalculator.h"
#include "VYNBillItemData.h"
#include "VYNBillItemDelegate.h"
#include "VYNBillItemEmptyPriceData.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNDBEventHandler.h"
#include "VYNExpandColDetailData.h"
#include "VYNLog.h"
#include "VYNPDFPageData.h"
#include "VYNUser.h"

#include <QStringList>

VYNBillItemDelegatePrivate::VYNBillItemDelegatePrivate(VYNBillItemDelegate &q)
    : q(q)
    , projectKind(projectinfo::VYNProjectKind(q.projectKind()))
    , eTenderPageTable(q.findTable(QStringLiteral("ETenderPage")))
    , expandColumns(*this)
    , fieldRules(q, *this)
    , textEntry(q, *this)
    , rollUp(q, *this)
    , cascade(q, *this)
    , rowEvents(q, *this)
    , expandRecalc(q, *this)
    , calculated(q, *this)
    , cells(q, *this)
{
}

VYNBillItemDelegatePrivate::~VYNBillItemDelegatePrivate() = default;

IVYNBillElementDelegate *VYNBillItemDelegatePrivate::billElements()
{
    IVYNProjectDelegates *registry = q.projectDelegatesInterface();
    return registry ? registry->billElementDelegate() : nullptr;
}

IVYNPricingItemDelegate *VYNBillItemDelegatePrivate::pricingItems()
{
    IVYNProjectDelegates *registry = q.projectDelegatesInterface();
    return registry ? registry->pricingItemDelegate() : nullptr;
}

IVYNETenderDelegate *VYNBillItemDelegatePrivate::eTenders()
{
    IVYNProjectDelegates *registry = q.projectDelegatesInterface();
    return registry ? registry->eTenderDelegate() : nullptr;
}

IVYNSubConDelegate *VYNBillItemDelegatePrivate::subcontracts()
{
    return q.subConDelegateInterface();
}

IVYNTable *VYNBillItemDelegatePrivate::billItemTable()
{
    return q.findTable(QStringLiteral("BillItem"));
}

bool VYNBillItemDelegatePrivate::resolveItemSchema()
{
    if (itemSchemaTable)
        return true;
    IVYNTable *table = billItemTable();
    IVYNTableSchema *schema = table ? table->getTableSchema() : nullptr;
    if (!schema)
        return false;
    static const char *const names[ItemFieldCount] = {"ItemType",
                                                      "RateType",
                                                      "ItemPID",
                                                      "IsNotUsed",
                                                      "ReferenceStatus",
                                                      "QtyDecimal",
                                                      "QtyFormulaMode",
                                                      "RateDecimal",
                                                      "RateFormulaMode",
                                                      "MarkupRateDecimal",
                                                      "MarkupRateFormulaMode",
                                                      "NetAmountDecimal",
                                                      "NetAmountFormulaMode",
                                                      "AmountDecimal",
                                                      "AmountFormulaMode"};
    for (int i = 0; i < ItemFieldCount; ++i)
        itemFields[i] = schema->findFieldSchema(QLatin1String(names[i]));
    itemSchemaTable = table;
    return true;
}

IVYNFieldSchema *VYNBillItemDelegatePrivate::itemField(const IVYNRecordPtr &record, int field)
{
    if (!record || !resolveItemSchema() || record->table() != itemSchemaTable)
        return nullptr;
    return itemFields[field];
}

bool VYNBillItemDelegatePrivate::itemParentLink(IVYNTable *&table, IVYNFieldSchema *&parentLink)
{
    if (!resolveItemSchema() || !itemFields[ItemPIDField])
        return false;
    table = itemSchemaTable;
    parentLink = itemFields[ItemPIDField];
    return true;
}

void VYNBillItemDelegatePrivate::notBuiltYet(const char *operation) const
{
    VYN_LOG_ERROR(QStringLiteral("VYNBillItemDelegate::%1 is not built yet").arg(QLatin1String(operation)));
}

bool VYNBillItemDelegatePrivate::isParentBillItem(const IVYNRecordPtr &item, int childKind)
{
    return childKind == 1 || q.hasBillItemBelow(item, false);
}

bool VYNBillItemDelegatePrivate::isParentBillItem(const IVYNRecordPtr &item)
{
    bool parent = false;
    childKindOf(item, parent);
    return parent;
}

int VYNBillItemDelegatePrivate::childKindOf(const IVYNRecordPtr &item, bool &parent)
{
    if (itemField(item, ItemTypeField) && !item->isAlone() && tree.listen(q.model())) {
        const int id = item->id();
        int kind = 0;
        bool below = false;
        if (tree.childKindAndBelow(id, kind, below) || (tree.childKind(id, kind) && kind == 1)) {
            parent = kind == 1 || below;
            return kind;
        }
    }
    const int kind = q.childItemKind(item);
    parent = isParentBillItem(item, kind);
    return kind;
}

void VYNBillItemDelegatePrivate::loadProjectSettings()
{
    expandColumns.loadSpecialColumns(q.projectGuid());
    readDatabaseVersionFlag();
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    consultantMode = user && user->version() == VYNUser::ConsultantVersion;
}

void VYNBillItemDelegatePrivate::readDatabaseVersionFlag()
{
    newDatabaseLayout = false;
    IVYNTable *info = q.findTable(QStringLiteral("DatabaseInfo"));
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

void VYNBillItemDelegatePrivate::createCalcCaches()
{
    IVYNBillElementDelegate *elements = billElements();
    billItemData.reset(new VYNBillItemData(q.model(), elements ? elements->deletingElementIds() : nullptr));
    pdfPageData.reset(new VYNPDFPageData(q.model()));
    emptyPriceData.reset(new VYNBillItemEmptyPriceData(q.model(), pdfPageData.get()));
    amountExpandColumnData.reset(new VYNAmountExpandColDetailData(q.model(), gfvDisplayText));
    expandColumnData.reset(new VYNExpandColDetailData(q.model(), billItemData.get()));
    expandColumnData->initGetExpandTypeFunction(
        [this](int expandColumnId) { return q.expandColumnKindById(expandColumnId); });
    expandColumnData->initCanInputValueFunction(
        [this](const IVYNRecordPtr &item, const IVYNRecordPtr &column, const IVYNRecordPtr &detail) {
            return fieldRules.canInputExpandValue(item, column, detail);
        });
}

void VYNBillItemDelegatePrivate::destroyCalcCaches()
{
    expandColumnData.reset();
    billItemData.reset();
    emptyPriceData.reset();
    pdfPageData.reset();
    amountExpandColumnData.reset();
}
