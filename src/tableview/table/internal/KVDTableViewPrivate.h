#pragma once

#include "internal/OstrelAbstractItemViewPrivate.h"

class KVDTableViewPrivate : public OstrelAbstractItemViewPrivate
{
public:
    // No Return pressed yet in an enter-jump sequence.
    static constexpr int InitialEnterJumpStep = 0;

    void init();

    bool legalData = true;
    bool closeEditorOnFocusOut = false;
    bool keepEditorOnWindowDeactivation = false;
    bool useComboBoxCompleter = true;
    bool enterJump = false;
    bool enterJumpPro = false;
    int enterJumpStep = InitialEnterJumpStep;
    int editStyleDrawType = OstrelAbstractItemView::NoneDraw;
};
