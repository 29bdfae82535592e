#include "VYNPageLinkChecker.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNGraph.h"
#include "VYNPDFPageData.h"
#include "VYNSqlCondition.h"

#include <QVector>

VYNPageLinkChecker::VYNPageLinkChecker(IVYNSQLiteModel *model, VYNPDFPageData *pageData)
    : m_model(model)
    , m_pages(model ? model->findTable(QStringLiteral("ETenderPage")) : nullptr)
    , m_pageData(pageData)
{
}

VYNPageLinkChecker::~VYNPageLinkChecker()
{
    m_cycle.clear();
}

bool VYNPageLinkChecker::check(int elementId, int pageId)
{
    if (!m_pages || !m_pageData)
        return false;
    const IVYNRecordList pages =
        m_pages->createRecordList(VYNSqlCondition(QStringLiteral("BillElementID"), elementId), true);
    if (pages.isEmpty())
        return false;
    const QString from = QString::number(pageId);
    const QString to = QString::number(pages.first()->id());
    QVector<QString> path;
    if (!m_pageData->pageGraph()->isConnected(from, to, path))
        return false;
    const auto elementOf = [this](const QString &page) {
        const IVYNRecordPtr record = m_pages->findByID(page.toInt());
        return record ? record->asInteger(QStringLiteral("BillElementID"), true) : -1;
    };
    m_cycle.clear();
    for (int i = 0; i + 1 < path.size(); ++i)
        m_cycle.append(qMakePair(elementOf(path.at(i)), elementOf(path.at(i + 1))));
    m_cycle.append(qMakePair(elementId, elementOf(from)));
    return true;
}

QList<QPair<int, int>> VYNPageLinkChecker::cycle() const
{
    return m_cycle;
}
