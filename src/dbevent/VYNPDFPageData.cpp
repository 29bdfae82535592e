#include "VYNPDFPageData.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNGraph.h"
#include "VYNSqlCondition.h"
#include "vynrecordtable.h"

using vynrecordtable::isOfTable;

namespace {

// The brought-forward entity of a page schema (etenderpageentifyschema::etBroughtForward of the business delegates).
constexpr int kBroughtForward = 9;

} // namespace

VYNPDFPageData::VYNPDFPageData(IVYNSQLiteModel *model)
    : m_model(model)
    , m_pageGraph(std::make_unique<VYNGraph>())
    , m_bfData(std::make_unique<QSet<int>>())
{
    initGraph();
    registerEventHandler();
}

VYNPDFPageData::~VYNPDFPageData()
{
    unRegisterEventHandler();
}

VYNGraph *VYNPDFPageData::pageGraph() const
{
    return m_pageGraph.get();
}

QSet<int> *VYNPDFPageData::BFData() const
{
    return m_bfData.get();
}

void VYNPDFPageData::registerEventHandler()
{
    m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(m_model, this, VYNDBEventHandlerFactory::Cache,
                                                                 VYNDBEventHandlerFactory::PDFPageData));
}

void VYNPDFPageData::unRegisterEventHandler()
{
    m_handler.reset();
}

void VYNPDFPageData::initGraph()
{
    if (IVYNTable *summaries = m_model ? m_model->findTable(QStringLiteral("BillItemSummary")) : nullptr) {
        const QList<std::shared_ptr<IVYNRecord>> rows = summaries->createRecordList(VYNSqlCondition(), true);
        for (const std::shared_ptr<IVYNRecord> &row : rows)
            addGraphNode(row);
    }
    if (IVYNTable *entities = m_model ? m_model->findTable(QStringLiteral("ETenderPageEntifySchema")) : nullptr) {
        const QList<std::shared_ptr<IVYNRecord>> rows = entities->createRecordList(VYNSqlCondition(), true);
        for (const std::shared_ptr<IVYNRecord> &row : rows)
            addBFCache(row);
    }
}

bool VYNPDFPageData::linkOf(const std::shared_ptr<IVYNRecord> &summaryRow, QString &from, QString &to) const
{
    if (!summaryRow || summaryRow->isNull(QStringLiteral("LinkPageID")))
        return false;
    const std::shared_ptr<IVYNRecord> linked = summaryRow->masterRecord(QStringLiteral("LinkPageID"));
    IVYNTable *pages = m_model->findTable(QStringLiteral("ETenderPage"));
    if (!linked || !pages)
        return false;
    const std::shared_ptr<IVYNRecord> page = pages->findByCondition(
        VYNSqlCondition(QStringLiteral("BillElementID"), summaryRow->asInteger(QStringLiteral("BillElementID"), true)));
    if (!page)
        return false;
    from = QString::number(page->id());
    to = QString::number(linked->id());
    return true;
}

void VYNPDFPageData::addGraphNode(const std::shared_ptr<IVYNRecord> &summaryRow)
{
    QString from;
    QString to;
    // A page linked to itself would make the walks over linked pages endless.
    if (!linkOf(summaryRow, from, to) || from == to)
        return;
    if (m_pageGraph->canSetEdge(from, to))
        m_pageGraph->setEdge(from, to);
}

void VYNPDFPageData::removeGraphNode(const std::shared_ptr<IVYNRecord> &summaryRow)
{
    QString from;
    QString to;
    if (linkOf(summaryRow, from, to))
        m_pageGraph->removeEdge(from, to);
}

std::shared_ptr<IVYNRecord> VYNPDFPageData::pageOfBroughtForward(const std::shared_ptr<IVYNRecord> &entity) const
{
    if (!entity || entity->asInteger(QStringLiteral("ItemType"), true) != kBroughtForward)
        return nullptr;
    const std::shared_ptr<IVYNRecord> schema = entity->masterRecord(QStringLiteral("ETenderPageSchemaID"));
    IVYNTable *pages = m_model->findTable(QStringLiteral("ETenderPage"));
    if (!schema || !pages)
        return nullptr;
    return pages->findByCondition(
        VYNSqlCondition(QStringLiteral("ETenderID"), schema->asInteger(QStringLiteral("ETenderID"), true))
        & VYNSqlCondition(QStringLiteral("PageIndex"), schema->asInteger(QStringLiteral("PageIndex"), true))
        & VYNSqlCondition(QStringLiteral("VirtualPageIndex"), schema->asInteger(QStringLiteral("VirtualPageIndex"), true)));
}

void VYNPDFPageData::addBFCache(const std::shared_ptr<IVYNRecord> &entity)
{
    if (const std::shared_ptr<IVYNRecord> page = pageOfBroughtForward(entity))
        m_bfData->insert(page->asInteger(QStringLiteral("BillElementID"), true));
}

void VYNPDFPageData::removeBFCache(const std::shared_ptr<IVYNRecord> &entity)
{
    if (const std::shared_ptr<IVYNRecord> page = pageOfBroughtForward(entity))
        m_bfData->remove(page->asInteger(QStringLiteral("BillElementID"), true));
}

void VYNPDFPageData::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (isOfTable(record, QStringLiteral("BillItemSummary")))
        addGraphNode(record);
    else if (isOfTable(record, QStringLiteral("ETenderPageEntifySchema")))
        addBFCache(record);
}

void VYNPDFPageData::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (isOfTable(record, QStringLiteral("BillItemSummary")))
        removeGraphNode(record);
    else if (isOfTable(record, QStringLiteral("ETenderPageEntifySchema")))
        removeBFCache(record);
}

void VYNPDFPageData::doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                              QVariant newValue, bool &accept)
{
    Q_UNUSED(newValue)
    Q_UNUSED(accept)
    // The row's element decides the page its link starts from, so a change of either moves the edge.
    if (isOfTable(record, QStringLiteral("BillItemSummary"))
        && (fieldName == QLatin1String("LinkPageID") || fieldName == QLatin1String("BillElementID")))
        removeGraphNode(record);
    else if (isOfTable(record, QStringLiteral("ETenderPageEntifySchema")) && fieldName == QLatin1String("ItemType"))
        removeBFCache(record);
}

void VYNPDFPageData::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    if (isOfTable(record, QStringLiteral("BillItemSummary"))
        && (fieldName == QLatin1String("LinkPageID") || fieldName == QLatin1String("BillElementID")))
        addGraphNode(record);
    else if (isOfTable(record, QStringLiteral("ETenderPageEntifySchema")) && fieldName == QLatin1String("ItemType"))
        addBFCache(record);
}
