#pragma once

#include "vyncoreex_global.h"

#include <QColor>
#include <QTableWidget>

// The list of found servers: whole-row selection, no editing, the hovered row tinted.
class VYNCOREEX_EXPORT VYNServerInfoTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit VYNServerInfoTableWidget(QWidget *parent = nullptr);

public slots:
    void mycellEntered(int row, int column);

private:
    void paintRow(int row, const QColor &color);

    QColor defaultColor{255, 255, 255};
    int lastHoveredRow = -1;
};
