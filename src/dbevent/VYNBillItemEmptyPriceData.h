#pragma once

#include "vyndbeventservice_global.h"

#include "IVYNTableObserver.h"
#include "emptyPriceInfo.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <memory>

class IVYNRecord;
class IVYNSQLiteModel;
class VYNDBEventHandler;
class VYNPDFPageData;

// The unpriced-item results per bill element and expand column. Table events
// only note which elements changed; removeCache() drops the entries of those
// elements and of the summary pages that collect their pages (directly, through
// other summary pages or through brought-forward pages) before a view draws.
class VYNDBEVENTSERVICE_EXPORT VYNBillItemEmptyPriceData final : public IVYNTableObserver
{
public:
    // Neither pointer is owned; pageData may be null (then nothing is flushed).
    VYNBillItemEmptyPriceData(IVYNSQLiteModel *model, VYNPDFPageData *pageData);
    VYNBillItemEmptyPriceData(const VYNBillItemEmptyPriceData &) = delete;
    VYNBillItemEmptyPriceData &operator=(const VYNBillItemEmptyPriceData &) = delete;
    ~VYNBillItemEmptyPriceData();

    // A new entry for the key, replacing any entry of the same key.
    std::shared_ptr<emptyPriceInfo> addCache(int billElementID, int expandColID);
    std::shared_ptr<emptyPriceInfo> findCache(int billElementID, int expandColID) const;
    void removeCache(int billElementID);
    void removeCache();
    void addChangedBillElement(int billElementID);
    QSet<int> changedBillElements() const { return m_changed; }
    // The page and the pages that bring its total forward one after another, in order.
    QList<int> getRefPageIDs(int pageID) const;
    // 4 for a page directly under a page, else the stored "ItemType"; -1 for null.
    int itemType(const std::shared_ptr<IVYNRecord> &rec) const;
    void addBFPageEdge(const std::shared_ptr<IVYNRecord> &rec);
    void addBFPageEdge();
    void removeBFPageEdge();

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;

private:
    void registerEventHandler() override;
    void unRegisterEventHandler() override;
    void updateReloadFlags(const std::shared_ptr<IVYNRecord> &rec);
    std::shared_ptr<IVYNRecord> pageOfElement(int billElementId) const;

    QHash<int, QHash<int, std::shared_ptr<emptyPriceInfo>>> m_cache;
    QSet<int> m_changed;
    IVYNSQLiteModel *m_model;
    VYNPDFPageData *m_pageData;
    std::unique_ptr<VYNDBEventHandler> m_handler;
    QHash<int, int> m_bfLinks;
};
