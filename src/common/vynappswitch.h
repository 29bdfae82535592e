#pragma once

#include "vyncommon_global.h"

// Process-wide switches ("BatchExpandColumn", "DeleteBillItemRecord", ...): boolean dynamic
// properties of the application object, so that code of any library can see them.
namespace vynappswitch {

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
