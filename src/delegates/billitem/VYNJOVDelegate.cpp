#include "VYNJOVDelegate.h"

#include "IVYNTable.h"
#include "VYNSqlCondition.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString kBillItemID = QStringLiteral("BillItemID");
const QString kDetailID = QStringLiteral("BEQtyExpandDetailID");
const QString kWorkItemID = QStringLiteral("BQWorkItemID");
const QString kClassifyID = QStringLiteral("ClassifyID");
const QString kItemPID = QStringLiteral("ItemPID");

// The rows of a cell; detail -1 is the bill item's own quantity, stored as null.
IVYNRecordList cellRows(IVYNTable *table, int billItemId, int detailId)
{
    if (!table)
        return IVYNRecordList();
    const VYNSqlCondition condition =
        VYNSqlCondition(kBillItemID, billItemId) & VYNSqlCondition(kDetailID, detailId < 0 ? QVariant() : QVariant(detailId));
    return table->createRecordList(condition, true);
}

void pointToCell(const IVYNRecordPtr &row, int billItemId, int detailId)
{
    row->setAsInteger(kBillItemID, billItemId);
    if (detailId < 0)
        row->setIsNull(kDetailID);
    else
        row->setAsInteger(kDetailID, detailId);
}

// A copy of the row in its own table; null when there is nothing to copy or the append fails.
IVYNRecordPtr copyRow(IVYNTable *table, const IVYNRecordPtr &source)
{
    if (!table || !source)
        return IVYNRecordPtr();
    const IVYNRecordPtr copy = table->newRecord();
    copy->assign(source, true);
    return table->appendRecord(copy) ? copy : IVYNRecordPtr();
}

IVYNRecordPtr rowById(IVYNTable *table, const IVYNRecordPtr &row, const QString &field)
{
    if (!table || row->isNull(field))
        return IVYNRecordPtr();
    return table->findByID(row->asInteger(field, true));
}

} // namespace

VYNJOVDelegate::VYNJOVDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
    m_jovBillItem = findTable(QStringLiteral("JOVBillItem"));
    m_billItemQtyDetail = findTable(QStringLiteral("BillItemQtyDetail"));
    m_jovBillItemQtyDetail = findTable(QStringLiteral("JOVBillItemQtyDetail"));
    m_jovBQClassifyInfo = findTable(QStringLiteral("JOVBQClassifyInfo"));
    m_jovBQWorkItem = findTable(QStringLiteral("JOVBQWorkItem"));
    m_jovBQSubConditions = findTable(QStringLiteral("JOVBQSubConditions"));
}

VYNJOVDelegate::~VYNJOVDelegate() = default;

bool VYNJOVDelegate::removeJovQuantities(int billItemId, int detailId)
{
    const IVYNRecordList lines = cellRows(m_billItemQtyDetail, billItemId, detailId);
    if (!lines.isEmpty())
        m_billItemQtyDetail->removeRecords(lines);
    const IVYNRecordList takeoffs = cellRows(m_jovBillItemQtyDetail, billItemId, detailId);
    if (takeoffs.isEmpty())
        return true;
    QSet<int> classifyIds;
    for (const IVYNRecordPtr &takeoff : takeoffs) {
        if (m_jovBQWorkItem && !takeoff->isNull(kWorkItemID))
            m_jovBQWorkItem->deleteRecord(takeoff->asInteger(kWorkItemID, true));
        if (!takeoff->isNull(kClassifyID))
            classifyIds.insert(takeoff->asInteger(kClassifyID, true));
    }
    // The lines go with their work items; nothing else points at them.
    m_jovBillItemQtyDetail->removeRecords(takeoffs);
    QList<int> ordered = classifyIds.values();
    std::sort(ordered.begin(), ordered.end());
    for (int id : qAsConst(ordered)) {
        const IVYNRecordPtr classify = m_jovBQClassifyInfo ? m_jovBQClassifyInfo->findByID(id) : IVYNRecordPtr();
        if (classify && m_jovBillItemQtyDetail->createRecordList(VYNSqlCondition(kClassifyID, id), false).isEmpty())
            m_jovBQClassifyInfo->deleteRecord(id);
    }
    return true;
}

void VYNJOVDelegate::copyJovQuantities(int sourceBillItemId, int sourceDetailId, int targetBillItemId,
                                       int targetDetailId)
{
    if (m_billItemQtyDetail && m_billItemQtyDetail->recordsCount() > 0) {
        QHash<int, int> copiedIds;
        QList<QPair<IVYNRecordPtr, int>> copiedChildren;
        for (const IVYNRecordPtr &line : cellRows(m_billItemQtyDetail, sourceBillItemId, sourceDetailId)) {
            const IVYNRecordPtr copy = m_billItemQtyDetail->newRecord();
            copy->assign(line, true);
            pointToCell(copy, targetBillItemId, targetDetailId);
            if (!m_billItemQtyDetail->appendRecord(copy))
                continue;
            copiedIds.insert(line->id(), copy->id());
            if (!line->isNull(kItemPID))
                copiedChildren.append(qMakePair(copy, line->asInteger(kItemPID, true)));
        }
        // A copied line hangs under the copy of its parent, never under the source cell's line.
        for (const auto &child : qAsConst(copiedChildren)) {
            if (copiedIds.contains(child.second))
                child.first->setAsInteger(kItemPID, copiedIds.value(child.second));
        }
    }
    if (!m_jovBillItemQtyDetail || m_jovBillItemQtyDetail->recordsCount() == 0)
        return;
    for (const IVYNRecordPtr &takeoff : cellRows(m_jovBillItemQtyDetail, sourceBillItemId, sourceDetailId)) {
        const IVYNRecordPtr work = rowById(m_jovBQWorkItem, takeoff, kWorkItemID);
        const IVYNRecordPtr workCopy = copyRow(m_jovBQWorkItem, work);
        if (work && m_jovBQSubConditions) {
            const IVYNRecordList conditions =
                m_jovBQSubConditions->createRecordList(VYNSqlCondition(QStringLiteral("WorkItemID"), work->id()), true);
            for (const IVYNRecordPtr &condition : conditions) {
                const IVYNRecordPtr copy = m_jovBQSubConditions->newRecord();
                copy->assign(condition, true);
                if (workCopy)
                    copy->setAsInteger(QStringLiteral("WorkItemID"), workCopy->id());
                m_jovBQSubConditions->appendRecord(copy);
            }
        }
        // Each take-off line gets a classification of its own, also when lines shared one.
        const IVYNRecordPtr classifyCopy = copyRow(m_jovBQClassifyInfo, rowById(m_jovBQClassifyInfo, takeoff, kClassifyID));
        const IVYNRecordPtr copy = m_jovBillItemQtyDetail->newRecord();
        copy->assign(takeoff, true);
        if (workCopy)
            copy->setAsInteger(kWorkItemID, workCopy->id());
        if (classifyCopy)
            copy->setAsInteger(kClassifyID, classifyCopy->id());
        pointToCell(copy, targetBillItemId, targetDetailId);
        m_jovBillItemQtyDetail->appendRecord(copy);
    }
}

void VYNJOVDelegate::moveJovQuantities(int sourceBillItemId, int sourceDetailId, int targetBillItemId,
                                       int targetDetailId)
{
    for (IVYNTable *table : {m_billItemQtyDetail, m_jovBillItemQtyDetail}) {
        for (const IVYNRecordPtr &row : cellRows(table, sourceBillItemId, sourceDetailId))
            pointToCell(row, targetBillItemId, targetDetailId);
    }
}
