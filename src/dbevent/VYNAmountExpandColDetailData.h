#pragma once

#include "vyndbeventservice_global.h"

#include "IVYNTableObserver.h"

#include <QHash>

#include <functional>
#include <memory>

class IVYNRecord;
class IVYNSQLiteModel;
class VYNDBEventHandler;

// The values of bill items in amount expand columns, each worked out once and
// kept by expand column and bill item until a change of a detail, a column
// formula or (during undo and redo) a bill item drops it.
class VYNDBEVENTSERVICE_EXPORT VYNAmountExpandColDetailData final : public IVYNTableObserver
{
public:
    // valueType is the kind of value cached (0 plain value, 1 display value);
    // asking for another kind starts the cache afresh.
    VYNAmountExpandColDetailData(IVYNSQLiteModel *model, int valueType);
    VYNAmountExpandColDetailData(const VYNAmountExpandColDetailData &) = delete;
    VYNAmountExpandColDetailData &operator=(const VYNAmountExpandColDetailData &) = delete;
    ~VYNAmountExpandColDetailData();

    void clear();
    // The cached value, or compute's result, which is then kept.
    double getValue(int valueType, int expandColumnId, int billItemId, std::function<double()> compute);
    void removeAmountExpandColCache(const std::shared_ptr<IVYNRecord> &billItem);
    void removeAmountExpandColCache(int expandColumnId, int billItemId);
    void removeAmountExpandColCache(int expandColumnId);
    bool hasValue(int expandColumnId, int billItemId) const;

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void doAfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                       const QStringList &fieldNames) override;

private:
    void registerEventHandler() override;
    void unRegisterEventHandler() override;
    void removeAmountExpandColCacheByBill(const std::shared_ptr<IVYNRecord> &billElement);
    bool inUndoRedo() const;

    IVYNSQLiteModel *m_model;
    int m_valueType;
    QHash<int, QHash<int, double>> m_values;
    std::unique_ptr<VYNDBEventHandler> m_billItemHandler;
    std::unique_ptr<VYNDBEventHandler> m_expandColumnHandler;
};
