#pragma once

#include "vynbusinessdelegates_global.h"

// Two switches of the desktop program's command line, read once per process:
// "activate_preamble" (a preamble bill counts only while activated) and
// "mark_preamble_bill" (the bill element tree colours preamble bills).
class VYNBUSINESSDELEGATES_EXPORT VYNCommandLinePreambleFlag
{
public:
    // True unless "activate_preamble" is given as "0".
    static bool isActivated();
    // True only when "mark_preamble_bill" is given as "1".
    static bool isMarkBill();

private:
    VYNCommandLinePreambleFlag();
    static const VYNCommandLinePreambleFlag &instance();

    bool m_activated = true;
    bool m_markBill = false;
};
