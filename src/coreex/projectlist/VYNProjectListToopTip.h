#pragma once

#include "vyncoreex_global.h"

#include <QObject>

// Shows a cell's or a header section's full text as tool tip, only when it does not fit.
class VYNCOREEX_EXPORT VYNProjectListToopTip : public QObject
{
    Q_OBJECT

public:
    explicit VYNProjectListToopTip(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
