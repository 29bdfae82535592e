#pragma once

#include "vyncoreex_global.h"

#include <QString>

class QObject;

// One widget watched for usage events. Kind 0 is a button, 1 an input field; an
// event type of 0 means a mouse press for a button and a key press for a field.
class VYNCOREEX_EXPORT VYNUsageWatchItem
{
public:
    VYNUsageWatchItem(QObject *widget, const QString &category, const QString &action, int kind, int eventType = 0,
                      int button = -1);

    QObject *widget = nullptr;
    QString category;
    QString action;
    bool armed = false;
    int kind = 0;
    int eventType = 0;
    int button = -1;
};
