#pragma once

#include "CBaseDigitalConv.h"

// The 61 digits of quantity codes: 0-9, A-Z without I, a-z.
class VYNCOMMON_EXPORT CDigitalConv62 : public CBaseDigitalConv
{
public:
    CDigitalConv62();
};
