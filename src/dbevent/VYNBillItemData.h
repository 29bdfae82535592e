#pragma once

#include "vyndbeventservice_global.h"

#include "IVYNTableObserver.h"

#include <QSet>
#include <QString>

#include <memory>

class IVYNSQLiteModel;
class IVYNRecord;

// Tells the expand-column detail cache when not to recalculate a bill item:
// single fields of single records switched off by the business layer, and the
// bill items of the bill elements in a set that the business layer owns.
class VYNDBEVENTSERVICE_EXPORT VYNBillItemData final : public IVYNTableObserver
{
public:
    // The set stays the caller's; the model is not used.
    VYNBillItemData(IVYNSQLiteModel *model, QSet<int> *disabledBillElements);
    VYNBillItemData(const VYNBillItemData &) = delete;
    VYNBillItemData &operator=(const VYNBillItemData &) = delete;
    ~VYNBillItemData();

    void setDisableBillElementIDs(QSet<int> *disabledBillElements);
    void disableCalc(std::shared_ptr<IVYNRecord> record, const QString &fieldName);
    void enableCalc(std::shared_ptr<IVYNRecord> record, const QString &fieldName);
    bool needCalcField(std::shared_ptr<IVYNRecord> record, const QString &fieldName) const;
    bool needCalcBillItem(std::shared_ptr<IVYNRecord> record) const;

private:
    void registerEventHandler() override {}
    void unRegisterEventHandler() override {}

    static QString keyOf(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);

    QSet<QString> m_disabledFields;
    QSet<int> *m_disabledBillElements;
};
