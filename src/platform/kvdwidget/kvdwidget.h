#pragma once

#include "kvdwidget_global.h"

#include <QString>

class QTextLayout;
class QWidget;

// Lays out every line of the layout at lineWidth, one below the other, and
// returns the total height; usedWidth gets the widest line's natural width.
// With relayout the layout's lines are made anew, else the lines it has are
// measured as they are.
KVDWIDGET_EXPORT qreal calcHeightForDrawText(QTextLayout &layout, int lineWidth, qreal &usedWidth, bool relayout);

// Line breaks ("\r\n", "\n", "\r") become line separators (U+2028), so that a
// text of several lines stays one paragraph of a QTextLayout.
KVDWIDGET_EXPORT QString replaceNewLine(const QString &text);

// Shows the message in a modal box over parent; warning chooses the warning
// icon over the information icon.
KVDWIDGET_EXPORT void showPrompt(const QString &message, bool warning, QWidget *parent);
