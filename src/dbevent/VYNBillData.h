#pragma once

#include "vyndbeventservice_global.h"

#include "IVYNTableObserver.h"

#include <QHash>

#include <memory>

class IVYNRecord;
class IVYNSQLiteModel;
class VYNDBEventHandler;

// To which bill (a "BillElement" row of item type 1) each bill element belongs,
// cached per element id and purged when an element changes parent.
class VYNDBEVENTSERVICE_EXPORT VYNBillData final : public IVYNTableObserver
{
public:
    explicit VYNBillData(IVYNSQLiteModel *model);
    VYNBillData(const VYNBillData &) = delete;
    VYNBillData &operator=(const VYNBillData &) = delete;
    ~VYNBillData();

    // The bill that holds the element (the element itself for a bill); null for
    // the root, a null record and an element without a bill above it.
    std::shared_ptr<IVYNRecord> getBillRecord(const std::shared_ptr<IVYNRecord> &record);

    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;

private:
    void registerEventHandler() override;
    void unRegisterEventHandler() override;
    void init();
    std::shared_ptr<IVYNRecord> getBillElementRecord(const std::shared_ptr<IVYNRecord> &record, int type);
    // The stored type, except 4 for a page directly under a page.
    int itemType(const std::shared_ptr<IVYNRecord> &record);

    IVYNSQLiteModel *m_model;
    QHash<int, std::shared_ptr<IVYNRecord>> m_bills;
    std::unique_ptr<VYNDBEventHandler> m_handler;
};
