#pragma once

#include "IVYNRecord.h"
#include "VYNFSSectionInfo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class VYNBillElementDelegate;

// The final summary sections of the project's bills: one per column group of a
// bill with more than one group, else one per bill. Sections carry names; the
// summary gathers the sections of one name, and the names are saved in
// "SectionSummaryRelation" to be applied again.
class VYNFinalSummarySections
{
public:
    explicit VYNFinalSummarySections(VYNBillElementDelegate &elements);
    VYNFinalSummarySections(const VYNFinalSummarySections &) = delete;
    VYNFinalSummarySections &operator=(const VYNFinalSummarySections &) = delete;
    ~VYNFinalSummarySections();

    // One map {1: the column of a section name} per distinct name, then {1: null}.
    QList<QMap<int, IVYNRecordPtr>> getSectionColumns();
    void saveFSSections(const QList<std::shared_ptr<VYNFSSectionInfo>> &sections);
    QList<std::shared_ptr<VYNFSSectionInfo>> getFSSections(bool refresh);
    void setFSSectionNameOfBill(int billId, const QString &sectionName);
    void setFSSectionNameOfColumn(const QString &columnName, const QString &sectionName);
    // The keys "bill_group" of the sections of that name; null for a name without sections.
    QStringList *getFSSectionKeys(const QString &sectionName);

private:
    void rebuildFSSections();
    void loadSavedFSSections(QMap<int, QMap<int, std::shared_ptr<VYNFSSectionInfo>>> &byBill,
                             QMap<QString, QString> &byColumn);
    void applySavedFSSectionNames();
    QList<QMap<int, IVYNRecordPtr>> buildFSSectionSummary();

    VYNBillElementDelegate &m_elements;
    // Section name -> the keys "%1_%2" (bill ID, group ID or -1) of its sections.
    std::map<QString, std::unique_ptr<QStringList>> m_fsSectionKeys;
    QList<std::shared_ptr<VYNFSSectionInfo>> m_fsSections;
    // The names a section may be given: the column groups of bills with several groups.
    QHash<QString, IVYNRecordPtr> m_fsSectionGroups;
};
