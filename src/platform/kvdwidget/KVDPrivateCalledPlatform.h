#pragma once

#include "kvdwidget_global.h"

#include <QObject>

class QEvent;
class QWidget;

// The input-method hook a view offers key presses to before they reach a new
// editor. No input method here needs one, so it takes nothing.
class KVDWIDGET_EXPORT KVDPrivateCalledPlatform : public QObject
{
    Q_OBJECT
public:
    explicit KVDPrivateCalledPlatform(QObject *parent = nullptr);

    // True when the hook consumed the event; the caller then delivers it no further.
    bool handleInputFilterEvent(QWidget *target, QEvent *event);
};
