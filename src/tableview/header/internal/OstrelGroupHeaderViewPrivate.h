#pragma once

#include "OstrelGroupHeaderView.h"
#include "internal/OstrelHeaderViewPrivate.h"

class GColumnGroupLabel;

class OstrelGroupHeaderViewPrivate : public OstrelHeaderViewPrivate
{
public:
    // Added to the header's press states: a section is dragged towards the frame.
    static constexpr int DragToGroupFrame = 5;

    OstrelColumnGroupFrame *groupFrame = nullptr;
    GColumnGroupLabel *dragLabel = nullptr;
};
