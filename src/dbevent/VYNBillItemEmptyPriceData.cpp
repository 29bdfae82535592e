#include "VYNBillItemEmptyPriceData.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNGraph.h"
#include "VYNPDFPageData.h"
#include "VYNSqlCondition.h"
#include "vynrecordtable.h"

using vynrecordtable::tableNameOf;

namespace {

// "BillElement" item types, numbered as the business delegates' billelement::VYNItemType.
constexpr int kNone = -1;
constexpr int kRoot = 0;
constexpr int kPage = 3;
constexpr int kSubPage = 4;

} // namespace

VYNBillItemEmptyPriceData::VYNBillItemEmptyPriceData(IVYNSQLiteModel *model, VYNPDFPageData *pageData)
    : m_model(model)
    , m_pageData(pageData)
{
    registerEventHandler();
}

VYNBillItemEmptyPriceData::~VYNBillItemEmptyPriceData()
{
    m_cache.clear();
    m_changed.clear();
    unRegisterEventHandler();
}

void VYNBillItemEmptyPriceData::registerEventHandler()
{
    m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(m_model, this, VYNDBEventHandlerFactory::Cache,
                                                                 VYNDBEventHandlerFactory::EmptyPriceData));
}

void VYNBillItemEmptyPriceData::unRegisterEventHandler()
{
    m_handler.reset();
}

std::shared_ptr<emptyPriceInfo> VYNBillItemEmptyPriceData::addCache(int billElementID, int expandColID)
{
    auto info = std::make_shared<emptyPriceInfo>(billElementID, expandColID);
    m_cache[billElementID].insert(expandColID, info);
    return info;
}

std::shared_ptr<emptyPriceInfo> VYNBillItemEmptyPriceData::findCache(int billElementID, int expandColID) const
{
    const auto element = m_cache.constFind(billElementID);
    return element == m_cache.constEnd() ? nullptr : element->value(expandColID);
}

void VYNBillItemEmptyPriceData::removeCache(int billElementID)
{
    m_cache.remove(billElementID);
}

void VYNBillItemEmptyPriceData::addChangedBillElement(int billElementID)
{
    m_changed.insert(billElementID);
}

void VYNBillItemEmptyPriceData::updateReloadFlags(const std::shared_ptr<IVYNRecord> &rec)
{
    if (!rec)
        return;
    const bool units = tableNameOf(rec) == QLatin1String("BillAmountUnits");
    addChangedBillElement(rec->asInteger(units ? QStringLiteral("BillID") : QStringLiteral("BillElementID"), true));
}

void VYNBillItemEmptyPriceData::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    updateReloadFlags(record);
}

void VYNBillItemEmptyPriceData::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    updateReloadFlags(record);
}

void VYNBillItemEmptyPriceData::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                                        const QString &fieldName)
{
    Q_UNUSED(fieldName)
    updateReloadFlags(record);
}

int VYNBillItemEmptyPriceData::itemType(const std::shared_ptr<IVYNRecord> &rec) const
{
    if (!rec)
        return kNone;
    const int type = rec->asInteger(QStringLiteral("ItemType"), true);
    if (type != kPage)
        return type;
    // The parity of the run of pages above decides; a loop of parents ends the walk.
    int depth = 0;
    QSet<int> seen{rec->id()};
    std::shared_ptr<IVYNRecord> current = rec->masterRecord(QStringLiteral("ItemPID"));
    while (current && current->asInteger(QStringLiteral("ItemType"), true) == kPage && !seen.contains(current->id())) {
        seen.insert(current->id());
        ++depth;
        current = current->masterRecord(QStringLiteral("ItemPID"));
    }
    return depth % 2 == 1 ? kSubPage : kPage;
}

std::shared_ptr<IVYNRecord> VYNBillItemEmptyPriceData::pageOfElement(int billElementId) const
{
    IVYNTable *pages = m_model ? m_model->findTable(QStringLiteral("ETenderPage")) : nullptr;
    return pages ? pages->findByCondition(VYNSqlCondition(QStringLiteral("BillElementID"), billElementId)) : nullptr;
}

void VYNBillItemEmptyPriceData::addBFPageEdge(const std::shared_ptr<IVYNRecord> &rec)
{
    const int type = itemType(rec);
    if (type == kNone || type == kRoot)
        return;
    const std::shared_ptr<IVYNRecord> parent = rec->masterRecord(QStringLiteral("ItemPID"));
    if (!parent)
        return;
    std::shared_ptr<IVYNRecord> previous;
    for (const std::shared_ptr<IVYNRecord> &sibling :
         parent->getDetailRecords(QStringLiteral("ItemPID"), QStringLiteral("BillElement"), true, true)) {
        if (sibling->id() == rec->id())
            break;
        previous = sibling;
    }
    if (!previous)
        return;
    const std::shared_ptr<IVYNRecord> page = pageOfElement(rec->id());
    const std::shared_ptr<IVYNRecord> previousPage = page ? pageOfElement(previous->id()) : nullptr;
    if (page && previousPage)
        m_bfLinks.insert(previousPage->id(), page->id());
}

void VYNBillItemEmptyPriceData::addBFPageEdge()
{
    if (!m_pageData || !m_pageData->BFData() || m_changed.isEmpty() || !m_model)
        return;
    IVYNTable *elements = m_model->findTable(QStringLiteral("BillElement"));
    if (!elements)
        return;
    for (int id : *m_pageData->BFData())
        addBFPageEdge(elements->findByID(id));
}

void VYNBillItemEmptyPriceData::removeBFPageEdge()
{
    m_bfLinks.clear();
}

QList<int> VYNBillItemEmptyPriceData::getRefPageIDs(int pageID) const
{
    QList<int> pages{pageID};
    auto next = m_bfLinks.constFind(pageID);
    while (next != m_bfLinks.constEnd() && !pages.contains(next.value())) {
        pages.append(next.value());
        next = m_bfLinks.constFind(next.value());
    }
    return pages;
}

void VYNBillItemEmptyPriceData::removeCache()
{
    if (m_changed.isEmpty() || !m_model || !m_pageData)
        return;
    addBFPageEdge();
    struct Unlink {
        VYNBillItemEmptyPriceData *data;
        ~Unlink() { data->removeBFPageEdge(); }
    } unlink{this};
    IVYNTable *pages = m_model->findTable(QStringLiteral("ETenderPage"));
    VYNGraph *graph = m_pageData->pageGraph();
    QSet<int> stale;
    QSet<int> seen;
    for (int elementId : qAsConst(m_changed)) {
        stale.insert(elementId);
        const std::shared_ptr<IVYNRecord> page = pageOfElement(elementId);
        if (!page || !pages || !graph)
            continue;
        for (int pageId : getRefPageIDs(page->id())) {
            if (seen.contains(pageId))
                continue;
            for (const QString &vertex : graph->getIncomingVertex(QString::number(pageId))) {
                const std::shared_ptr<IVYNRecord> collecting = pages->findByID(vertex.toInt());
                if (!collecting)
                    continue;
                stale.insert(collecting->asInteger(QStringLiteral("BillElementID"), true));
                seen.insert(collecting->id());
            }
        }
    }
    for (int elementId : qAsConst(stale))
        removeCache(elementId);
    m_changed.clear();
}
