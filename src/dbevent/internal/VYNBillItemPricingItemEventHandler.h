#pragma once

#include "vyndbeventservice_global.h"

#include "VYNDBEventHandler.h"

// Clears the "SORCode" of a bill item whenever the pricing behind it changes:
// a pricing item inserted or deleted, or the "Code" of one that others refer to.
class VYNDBEVENTSERVICE_EXPORT VYNBillItemPricingItemEventHandler : public VYNDBEventHandler
{
public:
    VYNBillItemPricingItemEventHandler(IVYNSQLiteModel *model, IVYNTableObserver *observer, VYNEventTypeFlags events,
                                       VYNEventHandlerType kind, QSet<QString> tables);

protected:
    // None of the three is passed on to the observer.
    void AfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void AfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;

private:
    void setSorCodeNull(const std::shared_ptr<IVYNRecord> &pricingItem);
    void doSetSorCodeNull(const std::shared_ptr<IVYNRecord> &pricingItem);

    IVYNSQLiteModel *m_db;
};
