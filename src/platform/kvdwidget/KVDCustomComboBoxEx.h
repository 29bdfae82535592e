#pragma once

#include "KVDCustomComboBox.h"

// The combo box of grid cells.
class KVDWIDGET_EXPORT KVDCustomComboBoxEx : public KVDCustomComboBox
{
    Q_OBJECT
public:
    explicit KVDCustomComboBoxEx(QWidget *parent = nullptr);

    void setHasBorder(bool hasBorder);
    // Whether choosing an item is meant to commit it at once; always so here.
    bool convenient() const { return true; }

signals:
    // The user moved to another item with the keys or the wheel.
    void onSetCurrentIndex(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
