#pragma once

#include "vyndbeventservice_global.h"

#include "IVYNTableObserver.h"

#include <QSet>

#include <memory>

class IVYNRecord;
class IVYNSQLiteModel;
class VYNDBEventHandler;
class VYNGraph;

// Two structures over the e-tender pages of a project, kept current by the
// table events: the page graph (an edge from the page that holds a summary row
// to the page that the row links to, never closing a cycle) and the set of
// bill elements whose page brings forward the total of the page before it.
class VYNDBEVENTSERVICE_EXPORT VYNPDFPageData final : public IVYNTableObserver
{
public:
    explicit VYNPDFPageData(IVYNSQLiteModel *model);
    VYNPDFPageData(const VYNPDFPageData &) = delete;
    VYNPDFPageData &operator=(const VYNPDFPageData &) = delete;
    ~VYNPDFPageData();

    // Vertices are "ETenderPage" ids as decimal text; owned here, never null.
    VYNGraph *pageGraph() const;
    // Bill element ids of pages with a brought-forward entity; owned here, never null.
    QSet<int> *BFData() const;

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                  QVariant newValue, bool &accept) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;

private:
    void registerEventHandler() override;
    void unRegisterEventHandler() override;
    void initGraph();
    // The two page ids of a summary row's link; false when the link names no pages.
    bool linkOf(const std::shared_ptr<IVYNRecord> &summaryRow, QString &from, QString &to) const;
    void addGraphNode(const std::shared_ptr<IVYNRecord> &summaryRow);
    void removeGraphNode(const std::shared_ptr<IVYNRecord> &summaryRow);
    std::shared_ptr<IVYNRecord> pageOfBroughtForward(const std::shared_ptr<IVYNRecord> &entity) const;
    void addBFCache(const std::shared_ptr<IVYNRecord> &entity);
    void removeBFCache(const std::shared_ptr<IVYNRecord> &entity);

    IVYNSQLiteModel *m_model;
    std::unique_ptr<VYNGraph> m_pageGraph;
    std::unique_ptr<QSet<int>> m_bfData;
    std::unique_ptr<VYNDBEventHandler> m_handler;
};
