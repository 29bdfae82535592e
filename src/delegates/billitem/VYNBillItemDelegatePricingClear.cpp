// Stripping the pricing of a project for a user who may not see amounts.
#include "VYNBillItemDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNBillItemData.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNSqlCondition.h"
#include "pricintElement.h"

namespace {

// Every row of the table except those of the item types kept.
IVYNRecordList rowsOutsideTypes(IVYNTable *table, std::initializer_list<int> kept)
{
    VYNSqlCondition condition;
    bool first = true;
    for (int type : kept) {
        const VYNSqlCondition other = !VYNSqlCondition(QStringLiteral("ItemType"), type);
        condition = first ? other : (condition & other);
        first = false;
    }
    return table ? table->createRecordList(condition, false) : IVYNRecordList();
}

bool removeAll(IVYNTable *table, const IVYNRecordList &rows)
{
    return !table || rows.isEmpty() || table->removeRecords(rows);
}

// Switches off what the expand-column detail cache works out for the bill items of the given
// elements, and hands the calculation flags back their own set when it goes.
class ItemCalcOff
{
public:
    ItemCalcOff(VYNBillItemData *data, QSet<int> elementIds, QSet<int> *previous)
        : m_data(data)
        , m_elementIds(std::move(elementIds))
        , m_previous(previous)
    {
        if (m_data)
            m_data->setDisableBillElementIDs(&m_elementIds);
    }
    ~ItemCalcOff()
    {
        if (m_data)
            m_data->setDisableBillElementIDs(m_previous);
    }
    ItemCalcOff(const ItemCalcOff &) = delete;
    ItemCalcOff &operator=(const ItemCalcOff &) = delete;

private:
    VYNBillItemData *m_data;
    QSet<int> m_elementIds;
    QSet<int> *m_previous;
};

} // namespace

bool VYNBillItemDelegate::clearAllPricing()
{
    IVYNSQLiteModel *db = model();
    if (!db)
        return false;
    // One unit: a copy with part of its prices still in it is worse than none.
    const bool ownTransaction = db->beginTransaction();
    const auto fail = [db, ownTransaction](const QString &why) {
        VYN_LOG_ERROR(QStringLiteral("The pricing of the project was not removed: %1").arg(why));
        if (ownTransaction)
            db->rollback();
        return false;
    };
    IVYNTable *billItems = d->billItemTable();
    if (!billItems)
        return fail(QStringLiteral("the project has no bill items table"));

    const IVYNRecordList items = billItems->createRecordList(VYNSqlCondition(), false);
    // The value rows go but the quantities stay: a quantity worked out from quantity columns is
    // written into the item first, and the removed rows must not send their items to recalculation.
    QSet<int> elementIds;
    for (const IVYNRecordPtr &item : items) {
        elementIds.insert(item->asInteger(QStringLiteral("BillElementID"), true));
        if (item->isNull(QStringLiteral("Qty")) && qtyFromExpandColumns(item)) {
            bool isNumber = false;
            const double qty = item->asVariant(QStringLiteral("Qty")).toDouble(&isNumber);
            if (isNumber)
                item->setAsDouble(QStringLiteral("Qty"), qty);
        }
    }
    IVYNBillElementDelegate *elements = d->billElements();
    const ItemCalcOff calcOff(d->billItemData.get(), elementIds, elements ? elements->deletingElementIds() : nullptr);
    for (const IVYNRecordPtr &item : items) {
        const auto reset = [&item](const char *field, const QVariant &value) {
            const QString name = QLatin1String(field);
            if (item->isNull(name))
                return;
            if (value.isNull())
                item->setIsNull(name);
            else
                item->setAsVariant(name, value);
        };
        reset("Rate", QVariant());
        reset("RateExpr", QVariant());
        reset("AdjRatio", 1.0);
        reset("AdjRatioExpr", QStringLiteral("1"));
        reset("MarkupRatio", 1.0);
        reset("MarkupRatioExpr", QStringLiteral("1"));
        reset("NetAmount", QVariant());
        reset("NetAmountExpr", QVariant());
    }

    for (const char *name : {"BERateExpandColumnDetail", "BEExpandColumnDetail", "PricingItemQtyDetail",
                             "PricingItemRateDetail", "BillItemPricingItemRelation", "HistoryPricingItem"}) {
        if (IVYNTable *table = findTable(QLatin1String(name))) {
            table->clear();
            if (table->recordsCount() != 0)
                return fail(QStringLiteral("the rows of %1 could not be removed").arg(QLatin1String(name)));
        }
    }

    IVYNTable *pricingItems = findTable(QStringLiteral("PricingItem"));
    if (!removeAll(pricingItems, rowsOutsideTypes(pricingItems, {11, 10, 9})))
        return fail(QStringLiteral("pricing items could not be removed"));
    IVYNTable *baseItems = findTable(QStringLiteral("BasePricingItem"));
    if (!removeAll(baseItems, rowsOutsideTypes(baseItems, {11, 10, 9})))
        return fail(QStringLiteral("base pricing items could not be removed"));

    if (IVYNTable *elements = findTable(QStringLiteral("PricingElement"))) {
        IVYNProjectDelegates *registry = projectDelegatesInterface();
        IVYNPricingElementDelegate *pricingElements = registry ? registry->pricingElementDelegate() : nullptr;
        const IVYNRecordList subcategories =
            elements->createRecordList(VYNSqlCondition(QStringLiteral("ItemType"), 3), false);
        for (const IVYNRecordPtr &listed : subcategories) {
            const IVYNRecordPtr element = elements->findByID(listed->id());
            if (!element)
                continue;
            const auto kind = pricintElement::VYNItemKind(element->asInteger(QStringLiteral("ItemKind"), true));
            if (pricintElement::isDefaultCategoryKind(kind))
                continue;
            // A copy that keeps the user's own subcategories is not stripped.
            if (!pricingElements)
                return fail(QStringLiteral("there is no pricing element delegate to remove subcategory %1")
                                .arg(element->id()));
            pricingElements->removeElement(element);
        }
    }

    if (const IVYNRecordPtr info = projectInfoRecord())
        info->setIsNull(QStringLiteral("ProjectAmount"));

    if (ownTransaction && !db->commit())
        return fail(QStringLiteral("the changes could not be committed"));
    return true;
}
