#pragma once

#include "vyndbeventservice_global.h"

#include "IVYNTableObserver.h"
#include "VYNEventInterceptor.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class IVYNRecord;
class IVYNSQLiteModel;
class VYNBillItemData;
class VYNDBEventHandler;

// Every expand-column detail of the project in memory, by expand column and
// item, so that a cell finds its detail without a query. Details that come or
// go make their bill item compute its quantity, rate or amount again (at once,
// or once at the end of an interception), and details of formula columns are
// reset when they move into a column.
class VYNDBEVENTSERVICE_EXPORT VYNExpandColDetailData final : public IVYNTableObserver, public VYNEventInterceptor
{
public:
    using ExpandTypeFunction = std::function<int(int expandColumnId)>;
    // (bill item, expand column, detail): whether the detail's Value is typed by hand.
    using CanInputValueFunction = std::function<bool(const std::shared_ptr<IVYNRecord> &,
                                                     const std::shared_ptr<IVYNRecord> &,
                                                     const std::shared_ptr<IVYNRecord> &)>;

    // Neither pointer is owned; billItemData may be null (everything then needs calculation).
    VYNExpandColDetailData(IVYNSQLiteModel *model, VYNBillItemData *billItemData);
    VYNExpandColDetailData(const VYNExpandColDetailData &) = delete;
    VYNExpandColDetailData &operator=(const VYNExpandColDetailData &) = delete;
    ~VYNExpandColDetailData() override;

    void clear();
    void initGetExpandTypeFunction(ExpandTypeFunction function);
    void initCanInputValueFunction(CanInputValueFunction function);
    // The item's detail in the column (a summary row's for "BSExpandColumnDetail"), null when none.
    std::shared_ptr<IVYNRecord> getExpandColDetail(int billItemId, int expandColumnId) const;
    void updateExpandColDetailRecordCache(const std::shared_ptr<IVYNRecord> &detail, bool add);
    void reCalcDetailValue(const std::shared_ptr<IVYNRecord> &billItem);
    void setDetailValueIsNullIfHasFormula(const std::shared_ptr<IVYNRecord> &detail);
    // The caller sets "BatchExpandColumn" around these two.
    void removeAmountExpandDetailCache(const std::shared_ptr<IVYNRecord> &billItem);
    void removeRateExpandDetailCache(const std::shared_ptr<IVYNRecord> &expandColumn);
    // The (record, field) resets waiting for the end of the interception.
    QList<QPair<std::shared_ptr<IVYNRecord>, QString>> pendingResets() const { return m_pending; }

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                  QVariant newValue, bool &accept) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;

protected:
    void doDelayCalc() override;

private:
    void registerEventHandler() override;
    void unRegisterEventHandler() override;
    void init();
    void doNotifyBillItemChange(const std::shared_ptr<IVYNRecord> &billItem, const QString &fieldName);
    void afterInsertRateDetail(std::shared_ptr<IVYNRecord> detail);
    void afterInsertQtyDetail(std::shared_ptr<IVYNRecord> detail);
    void afterDeleteRateDetail(std::shared_ptr<IVYNRecord> detail);
    void afterDeleteQtyDetail(std::shared_ptr<IVYNRecord> detail, bool batch);
    void afterDeleteAmountDetail(std::shared_ptr<IVYNRecord> detail);
    bool inUndoRedo() const;
    int expandType(int expandColumnId) const;
    std::shared_ptr<IVYNRecord> expandColumn(int expandColumnId) const;
    // The item's details with their expand column ids.
    QList<QPair<int, std::shared_ptr<IVYNRecord>>> detailsOfItem(int itemId) const;
    bool needCalcBillItem(const std::shared_ptr<IVYNRecord> &billItem) const;
    bool needCalcField(const std::shared_ptr<IVYNRecord> &billItem, const QString &fieldName) const;

    ExpandTypeFunction m_expandTypeFunction;
    CanInputValueFunction m_canInputValueFunction;
    IVYNSQLiteModel *m_model;
    VYNBillItemData *m_billItemData;
    QHash<int, QHash<int, std::shared_ptr<IVYNRecord>>> m_details;
    QList<QPair<std::shared_ptr<IVYNRecord>, QString>> m_pending;
    std::unique_ptr<VYNDBEventHandler> m_handler;
};
