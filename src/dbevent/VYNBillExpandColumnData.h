#pragma once

#include "vyndbeventservice_global.h"

#include "IVYNTableObserver.h"

#include <QHash>
#include <QList>

#include <memory>

class IVYNRecord;
class IVYNSQLiteModel;
class VYNBillData;
class VYNDBEventHandler;

// The expand columns ("BEExpandColumn") of each bill by type, read once per bill
// and type and forgotten for a whole bill when one of its columns is inserted
// or deleted.
class VYNDBEVENTSERVICE_EXPORT VYNBillExpandColumnData final : public IVYNTableObserver
{
public:
    VYNBillExpandColumnData(IVYNSQLiteModel *model, VYNBillData *billData);
    VYNBillExpandColumnData(const VYNBillExpandColumnData &) = delete;
    VYNBillExpandColumnData &operator=(const VYNBillExpandColumnData &) = delete;
    ~VYNBillExpandColumnData();

    // The columns of the bill element and type (a beexpandcolumn type), in row order.
    QList<std::shared_ptr<IVYNRecord>> getExpandColomnList(int billId, int itemType);

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;

protected:
    void removeBillWithExpandColumnCache(const std::shared_ptr<IVYNRecord> &element);

private:
    void registerEventHandler() override;
    void unRegisterEventHandler() override;
    void forgetColumn(const std::shared_ptr<IVYNRecord> &column);

    IVYNSQLiteModel *m_model;
    VYNBillData *m_billData;
    QHash<int, QHash<int, QList<std::shared_ptr<IVYNRecord>>>> m_columns;
    std::unique_ptr<VYNDBEventHandler> m_handler;
};
