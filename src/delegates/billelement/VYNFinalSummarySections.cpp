#include "VYNFinalSummarySections.h"

#include "IVYNTable.h"
#include "VYNBillElementDelegate.h"
#include "VYNSqlCondition.h"
#include "billelement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kSectionSummaryRelation = QStringLiteral("SectionSummaryRelation");

} // namespace

VYNFinalSummarySections::VYNFinalSummarySections(VYNBillElementDelegate &elements)
    : m_elements(elements)
{
}

VYNFinalSummarySections::~VYNFinalSummarySections() = default;

void VYNFinalSummarySections::rebuildFSSections()
{
    m_fsSectionKeys.clear();
    m_fsSectionGroups.clear();
    m_fsSections.clear();
    const IVYNRecordList bills = m_elements.getTopBills();
    for (const IVYNRecordPtr &bill : bills) {
        const int kind = m_elements.getItemKind(bill);
        QList<QMap<int, IVYNRecordPtr>> groups;
        if (kind == billelement::bkPreliminaries || kind == billelement::bkProvisionalSums) {
            bool allGrouped = false;
            groups = m_elements.getAmountExpandColumns(bill->id(), allGrouped);
        } else {
            groups = m_elements.getQtyAmountColumnPairs(bill->id());
        }
        if (groups.size() > 1) {
            m_elements.orderExpandColGroupsByBQ(bill->id(), groups);
            for (const QMap<int, IVYNRecordPtr> &group : qAsConst(groups)) {
                const IVYNRecordPtr record = group.value(1);
                const QString name = m_elements.getExpandColumnCaption(record);
                if (!m_fsSectionGroups.contains(name))
                    m_fsSectionGroups.insert(name, record);
                m_fsSections.append(std::make_shared<VYNFSSectionInfo>(VYNFSSectionInfo{bill, record, name, name}));
            }
        } else {
            m_fsSections.append(
                std::make_shared<VYNFSSectionInfo>(VYNFSSectionInfo{bill, IVYNRecordPtr(), QString(), QString()}));
        }
    }
}

void VYNFinalSummarySections::loadSavedFSSections(QMap<int, QMap<int, std::shared_ptr<VYNFSSectionInfo>>> &byBill,
                                                  QMap<QString, QString> &byColumn)
{
    byBill.clear();
    IVYNTable *relation = m_elements.findTable(kSectionSummaryRelation);
    const IVYNRecordPtr row = relation ? relation->getRecord(0) : IVYNRecordPtr();
    const IVYNRecordPtr first = row ? row : (relation ? relation->firstRecord() : IVYNRecordPtr());
    if (!first)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(first->asString(QStringLiteral("Section")).toUtf8());
    if (!document.isArray())
        return;
    const QJsonArray sections = document.array();
    for (const QJsonValue &value : sections) {
        const QJsonObject object = value.toObject();
        auto saved = std::make_shared<VYNFSSectionInfo>();
        const int billId = object.value(QStringLiteral("BillElementID")).toInt();
        const int itemId = object.value(QStringLiteral("ItemID")).toInt();
        saved->columnName = object.value(QStringLiteral("ColumnName")).toString();
        saved->sectionName = object.value(QStringLiteral("SectionName")).toString();
        byBill[billId].insert(itemId, saved);
        if (itemId != -1 && m_fsSectionGroups.contains(saved->sectionName))
            byColumn.insert(saved->columnName, saved->sectionName);
    }
}

void VYNFinalSummarySections::applySavedFSSectionNames()
{
    QMap<int, QMap<int, std::shared_ptr<VYNFSSectionInfo>>> byBill;
    QMap<QString, QString> byColumn;
    loadSavedFSSections(byBill, byColumn);
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->group) {
            const auto it = byColumn.constFind(section->columnName);
            if (it != byColumn.constEnd())
                section->sectionName = it.value();
            continue;
        }
        const auto bill = byBill.constFind(section->bill->id());
        if (bill == byBill.constEnd())
            continue;
        const std::shared_ptr<VYNFSSectionInfo> saved = bill->value(-1);
        if (saved && m_fsSectionGroups.contains(saved->sectionName))
            section->sectionName = saved->sectionName;
    }
}

QList<QMap<int, IVYNRecordPtr>> VYNFinalSummarySections::buildFSSectionSummary()
{
    QList<QMap<int, IVYNRecordPtr>> summary;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->sectionName.isEmpty())
            continue;
        const QString key =
            QStringLiteral("%1_%2").arg(section->bill->id()).arg(section->group ? section->group->id() : -1);
        std::unique_ptr<QStringList> &keys = m_fsSectionKeys[section->sectionName];
        if (!keys) {
            keys.reset(new QStringList{key});
            summary.append({{1, m_fsSectionGroups.value(section->sectionName)}});
        } else if (!keys->contains(key)) {
            keys->append(key);
        }
    }
    summary.append({{1, IVYNRecordPtr()}});
    return summary;
}

QList<QMap<int, IVYNRecordPtr>> VYNFinalSummarySections::getSectionColumns()
{
    rebuildFSSections();
    applySavedFSSectionNames();
    return buildFSSectionSummary();
}

void VYNFinalSummarySections::saveFSSections(const QList<std::shared_ptr<VYNFSSectionInfo>> &sections)
{
    IVYNTable *relation = m_elements.findTable(kSectionSummaryRelation);
    if (!relation)
        return;
    QJsonArray array;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : sections) {
        if (!section || !section->bill)
            continue;
        QJsonObject object;
        object.insert(QStringLiteral("BillElementID"), section->bill->id());
        object.insert(QStringLiteral("ItemID"), section->group ? section->group->id() : -1);
        object.insert(QStringLiteral("ColumnName"), section->columnName);
        object.insert(QStringLiteral("SectionName"), section->sectionName);
        array.append(object);
    }
    relation->removeRecords(relation->createRecordList(VYNSqlCondition(), false));
    const IVYNRecordPtr row = relation->newRecord();
    row->setAsString(QStringLiteral("Section"),
                     QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    relation->appendRecord(row);
}

QList<std::shared_ptr<VYNFSSectionInfo>> VYNFinalSummarySections::getFSSections(bool refresh)
{
    if (refresh) {
        rebuildFSSections();
        applySavedFSSectionNames();
    }
    return m_fsSections;
}

void VYNFinalSummarySections::setFSSectionNameOfBill(int billId, const QString &sectionName)
{
    if (billId == -1)
        return;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->bill && section->bill->id() == billId && !section->group)
            section->sectionName = sectionName;
    }
}

void VYNFinalSummarySections::setFSSectionNameOfColumn(const QString &columnName, const QString &sectionName)
{
    if (columnName.isEmpty() || sectionName.isEmpty())
        return;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->columnName == columnName)
            section->sectionName = sectionName;
    }
}

QStringList *VYNFinalSummarySections::getFSSectionKeys(const QString &sectionName)
{
    return m_fsSectionKeys[sectionName].get();
}
