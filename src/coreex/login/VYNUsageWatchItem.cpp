#include "VYNUsageWatchItem.h"

#include <QEvent>

VYNUsageWatchItem::VYNUsageWatchItem(QObject *widget, const QString &category, const QString &action, int kind,
                                     int eventType, int button)
    : widget(widget)
    , category(category)
    , action(action)
    , kind(kind)
    , eventType(eventType != 0 ? eventType : (kind == 0 ? int(QEvent::MouseButtonPress) : int(QEvent::KeyPress)))
    , button(button)
{
}
