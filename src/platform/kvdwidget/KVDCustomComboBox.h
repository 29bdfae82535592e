#pragma once

#include "kvdwidget_global.h"

#include <QComboBox>

// A combo box that can be made read-only: it then shows its item but neither
// keys, the wheel nor the mouse change it.
class KVDWIDGET_EXPORT KVDCustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit KVDCustomComboBox(QWidget *parent = nullptr);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_readOnly = false;
};
