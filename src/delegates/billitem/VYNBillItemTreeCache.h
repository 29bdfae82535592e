#pragma once

#include "IVYNTableObserver.h"

#include <QHash>

#include <memory>

class IVYNSQLiteModel;
class VYNDBEventHandler;

// What the walks below a bill item found, per item id: the kind of its child items and whether
// a bill item lies below it. Every cell asks; the answers hold until a row of BillItem is
// inserted or removed or an item's type, parent or id changes, undo, redo and rollback included.
class VYNBillItemTreeCache : private IVYNTableObserver
{
public:
    VYNBillItemTreeCache();
    VYNBillItemTreeCache(const VYNBillItemTreeCache &) = delete;
    VYNBillItemTreeCache &operator=(const VYNBillItemTreeCache &) = delete;
    ~VYNBillItemTreeCache();

    // Starts listening to the model's BillItem table; false (and nothing kept) without a model.
    bool listen(IVYNSQLiteModel *model);
    // Drops every answer and stops listening.
    void stop();

    bool childKind(int id, int &kind) const;
    void keepChildKind(int id, int kind);
    bool billItemBelow(int id, bool &below) const;
    void keepBillItemBelow(int id, bool below);
    // Both answers when both are kept.
    bool childKindAndBelow(int id, int &kind, bool &below) const;

private:
    void clear();
    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void doAfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                       const QStringList &fieldNames) override;

    std::unique_ptr<VYNDBEventHandler> m_handler;
    IVYNSQLiteModel *m_model = nullptr;
    // Both answers of an item in one entry, -1 while not known: a cell asks for both.
    struct Answers {
        qint8 childKind = -1;
        qint8 billItemBelow = -1;
    };
    QHash<int, Answers> m_answers;
};
