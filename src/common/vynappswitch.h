#pragma once

#include "vyncommon_global.h"

// Process-wide switches ("BatchExpandColumn", "DeleteBillItemRecord", ...): boolean dynamic
// properties of the application object, so that code of any library can see them.
namespace vynappswitch {

// The switches, spelled as the whole suite knows them.
// True while many expand-column details are written at once; their per-field handlers wait.
inline constexpr char BatchExpandColumn[] = "BatchExpandColumn";
// True while bill elements or bill items are deleted in bulk; pricing follow-ups wait for the end.
inline constexpr char DeleteBillItemRecord[] = "DeleteBillItemRecord";
// True while rates are imported from a rate library in a batch.
inline constexpr char BatchImportFromRL[] = "BatchImportFromRL";
// True while parent amounts are not to be rolled up.
inline constexpr char blockUpLevelCalculate[] = "blockUpLevelCalculate";
// True when the user's column order is in use (every project but a BQ library).
inline constexpr char CoulumnSortSwitch[] = "CoulumnSortSwitch";
// True while a manual quantity sheet is written in a batch; recalculation waits.
inline constexpr char doManualBatchOperate[] = "doManualBatchOperate";

// A switch never set, or set without an application object, reads false.
VYNCOMMON_EXPORT bool isOn(const char *name);
VYNCOMMON_EXPORT void setOn(const char *name, bool on);

// Sets a switch for the span of a scope and gives it back its former value when the scope
// ends, also on the way out of an exception.
class VYNCOMMON_EXPORT Scope
{
public:
    Scope(const char *name, bool on);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    const char *m_name;
    bool m_previous;
};

} // namespace vynappswitch
