// The final summary sections of the project's bills: one per column group of a
// bill with several groups, else one per bill; their names are saved in
// "SectionSummaryRelation".
#include "VYNBillElementDelegate.h"

#include "VYNBillElementDelegatePrivate.h"
#include "IVYNTable.h"
#include "VYNSqlCondition.h"
#include "billelement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kSectionSummaryRelation = QStringLiteral("SectionSummaryRelation");

} // namespace

void VYNBillElementDelegate::clearFSSectionKeys()
{
    qDeleteAll(m_fsSectionKeys);
    m_fsSectionKeys.clear();
}

void VYNBillElementDelegate::rebuildFSSections()
{
    clearFSSectionKeys();
    m_fsSectionGroups.clear();
    m_fsSections.clear();
    const IVYNRecordList bills = getTopBills();
    for (const IVYNRecordPtr &bill : bills) {
        const int kind = getItemKind(bill);
        QList<QMap<int, IVYNRecordPtr>> groups;
        if (kind == billelement::bkPreliminaries || kind == billelement::bkProvisionalSums) {
            bool allGrouped = false;
            groups = getAmountExpandColumns(bill->id(), allGrouped);
        } else {
            groups = getQtyAmountColumnPairs(bill->id());
        }
        if (groups.size() > 1) {
            orderExpandColGroupsByBQ(bill->id(), groups);
            for (const QMap<int, IVYNRecordPtr> &group : qAsConst(groups)) {
                const IVYNRecordPtr record = group.value(1);
                const QString name = getExpandColumnCaption(record);
                if (!m_fsSectionGroups.contains(name))
                    m_fsSectionGroups.insert(name, record);
                m_fsSections.append(std::make_shared<VYNFSSectionInfo>(VYNFSSectionInfo{bill, record, name, name}));
            }
        } else {
            m_fsSections.append(std::make_shared<VYNFSSectionInfo>(VYNFSSectionInfo{bill, IVYNRecordPtr(), QString(), QString()}));
        }
    }
}

void VYNBillElementDelegate::loadSavedFSSections(QMap<int, QMap<int, std::shared_ptr<VYNFSSectionInfo>>> &byBill,
                                                 QMap<QString, QString> &byColumn)
{
    byBill.clear();
    IVYNTable *relation = findTable(kSectionSummaryRelation);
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

void VYNBillElementDelegate::applySavedFSSectionNames()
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

QList<QMap<int, IVYNRecordPtr>> VYNBillElementDelegate::buildFSSectionSummary()
{
    QList<QMap<int, IVYNRecordPtr>> summary;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->sectionName.isEmpty())
            continue;
        const QString key =
            QStringLiteral("%1_%2").arg(section->bill->id()).arg(section->group ? section->group->id() : -1);
        QStringList *keys = m_fsSectionKeys.value(section->sectionName, nullptr);
        if (!keys) {
            m_fsSectionKeys.insert(section->sectionName, new QStringList{key});
            summary.append({{1, m_fsSectionGroups.value(section->sectionName)}});
        } else if (!keys->contains(key)) {
            keys->append(key);
        }
    }
    summary.append({{1, IVYNRecordPtr()}});
    return summary;
}

QList<QMap<int, IVYNRecordPtr>> VYNBillElementDelegate::getSectionColumns()
{
    rebuildFSSections();
    applySavedFSSectionNames();
    return buildFSSectionSummary();
}

void VYNBillElementDelegate::saveFSSections(const QList<std::shared_ptr<VYNFSSectionInfo>> &sections)
{
    IVYNTable *relation = findTable(kSectionSummaryRelation);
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

QList<std::shared_ptr<VYNFSSectionInfo>> VYNBillElementDelegate::getFSSections(bool refresh)
{
    if (refresh) {
        rebuildFSSections();
        applySavedFSSectionNames();
    }
    return m_fsSections;
}

void VYNBillElementDelegate::setFSSectionNameOfBill(int billId, const QString &sectionName)
{
    if (billId == -1)
        return;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->bill && section->bill->id() == billId && !section->group)
            section->sectionName = sectionName;
    }
}

void VYNBillElementDelegate::setFSSectionNameOfColumn(const QString &columnName, const QString &sectionName)
{
    if (columnName.isEmpty() || sectionName.isEmpty())
        return;
    for (const std::shared_ptr<VYNFSSectionInfo> &section : qAsConst(m_fsSections)) {
        if (section->columnName == columnName)
            section->sectionName = sectionName;
    }
}

QStringList *VYNBillElementDelegate::getFSSectionKeys(const QString &sectionName)
{
    return m_fsSectionKeys[sectionName];
}
