#pragma once

#include "billitemtesthelpers.h"

#include "IVYNTableObserver.h"
#include "VYNDBEventHandler.h"

#include <QList>
#include <QPair>

namespace billitemtest {

// Records, in order, every write to the watched fields of the watched tables.
class FieldWriteLog : public IVYNTableObserver
{
public:
    FieldWriteLog(IVYNSQLiteModel *model, const QSet<QString> &tables, const QStringList &fields)
        : m_fields(fields)
        , m_handler(model, this, VYNEventTypeFlags(0x80), AlwaysHandler, tables)
    {
    }
    ~FieldWriteLog() = default;

    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override
    {
        if (m_fields.contains(fieldName))
            writes.append(qMakePair(record->id(), fieldName));
    }

    int count(int id, const QString &field) const { return writes.count(qMakePair(id, field)); }
    int indexOf(int id, const QString &field) const { return writes.indexOf(qMakePair(id, field)); }

    QList<QPair<int, QString>> writes;

private:
    QStringList m_fields;
    VYNDBEventHandler m_handler;
};

// A bill item fixture with expand columns of the bill at hand.
class RulesFixture : public BillItemFixture
{
protected:
    IVYNRecordPtr column(int kind, const QString &formula = QString(), const QString &description = QString())
    {
        return addRow("BEExpandColumn", {{"BillElementID", bill->id()}, {"ItemType", kind}, {"Formula", formula},
                                         {"Description", description}});
    }

    IVYNRecordPtr detail(const IVYNRecordPtr &col, const IVYNRecordPtr &item)
    {
        return items->obtainExpandColumnDetail(item, col);
    }

    IVYNBillItemDelegate::VYNBillItemFieldData expandCell(const IVYNRecordPtr &row, const IVYNRecordPtr &col,
                                                          const char *field = "Value")
    {
        IVYNBillItemDelegate::VYNBillItemFieldData data;
        data.record = row;
        data.isExpandColumn = true;
        data.expandColumn = col;
        data.fieldName = QString::fromLatin1(field);
        data.expandColumnDetail = items->expandColumnDetailOf(row, col);
        if (data.expandColumnDetail)
            data.field = data.expandColumnDetail->findField(data.fieldName);
        return data;
    }
};

} // namespace billitemtest
