#pragma once

#include "vyndbcontrol_global.h"

#include "IVYNSQLiteModelCustomCommand.h"
#include "VYNSelectRecordCommandData.h"

#include <memory>

class VYNSelectRecordObserver;

// Puts a grid's record selection back when the action it belongs to is undone
// or redone. It is never written to the command log.
class VYNDBCONTROL_EXPORT VYNSelectRecordCommand : public IVYNSQLiteModelCustomCommand
{
public:
    static constexpr unsigned int ID = 1001;

    explicit VYNSelectRecordCommand(std::shared_ptr<VYNSelectRecordObserver> observer);
    VYNSelectRecordCommand(std::shared_ptr<VYNSelectRecordObserver> observer, VYNSelectRecordCommandData &data);

    bool undo(IVYNSQLiteModel *model) override;
    bool redo(IVYNSQLiteModel *model) override;
    unsigned int cmdID() override;

private:
    std::shared_ptr<VYNSelectRecordObserver> m_observer;
    VYNSelectRecordCommandData m_data;
};
