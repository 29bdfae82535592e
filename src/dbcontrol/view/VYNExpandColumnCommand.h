#pragma once

#include "vyndbcontrol_global.h"

#include "IVYNExpandColumnObserver.h"
#include "IVYNSQLiteModelCustomCommand.h"
#include "VYNExpandColumnCommandData.h"

#include <memory>

class IVYNRecord;

// Puts back the widths and places of the expand columns that an edit inserted
// or removed when the edit is undone or redone. It is never written to the
// command log.
class VYNDBCONTROL_EXPORT VYNExpandColumnCommand : public IVYNSQLiteModelCustomCommand
{
public:
    static constexpr unsigned int ID = 1002;

    explicit VYNExpandColumnCommand(std::shared_ptr<IVYNExpandColumnObserver> observer);
    VYNExpandColumnCommand(std::shared_ptr<IVYNExpandColumnObserver> observer, VYNExpandColumnCommandData &data);

    void addCommandData(const QString &onlyName, const int &columnIndex, const int &action,
                        std::shared_ptr<IVYNRecord> record, int width, bool keepCurrentCell);
    void indexAscendingSort();
    const VYNExpandColumnCommandData &data() const { return m_data; }

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override;

private:
    std::shared_ptr<IVYNExpandColumnObserver> m_observer;
    VYNExpandColumnCommandData m_data;
};
