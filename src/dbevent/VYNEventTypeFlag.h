#pragma once

#include <QFlags>

// The event kinds a handler subscribes to, one bit each.
enum VYNEventTypeFlag {
    BeforeInsert = 0x01,
    AfterInsert = 0x02,
    BeforeDelete = 0x04,
    AfterDelete = 0x08,
    BeforeMove = 0x10,
    AfterMove = 0x20,
    BeforeUpdate = 0x40,
    AfterUpdate = 0x80
};

Q_DECLARE_FLAGS(VYNEventTypeFlags, VYNEventTypeFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(VYNEventTypeFlags)
