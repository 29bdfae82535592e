#pragma once

#include "IVYNTableObserver.h"
#include "VYNFloatFormating.h"

#include <array>
#include <memory>

class IVYNSQLiteModel;
class VYNDBEventHandler;

// The project's float settings per value type as last read from FloatFormating. Every formatted
// cell asks; the answers hold until a FloatFormating row is inserted, removed or changed, undo,
// redo and rollback included.
class VYNFloatFormatingCache : private IVYNTableObserver
{
public:
    VYNFloatFormatingCache();
    VYNFloatFormatingCache(const VYNFloatFormatingCache &) = delete;
    VYNFloatFormatingCache &operator=(const VYNFloatFormatingCache &) = delete;
    ~VYNFloatFormatingCache();

    // Starts listening to the model's FloatFormating table; false (and nothing kept) without a model.
    bool listen(IVYNSQLiteModel *model);
    // The kept settings of the type, or null.
    const VYNFloatFormating *find(int type) const;
    void keep(int type, const VYNFloatFormating &formating);
    void clear();

private:
    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName) override;
    void doAfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                       const QStringList &fieldNames) override;

    // The value types the delegates format are a handful of small numbers.
    static constexpr int TypeCount = 16;
    std::unique_ptr<VYNDBEventHandler> m_handler;
    IVYNSQLiteModel *m_model = nullptr;
    std::array<VYNFloatFormating, TypeCount> m_formatings;
    std::array<bool, TypeCount> m_known{};
};
