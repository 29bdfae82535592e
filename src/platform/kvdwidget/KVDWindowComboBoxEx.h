#pragma once

#include "KVDWAbstractSpinBox.h"

class KVDPlainTextEdit;
class QFrame;
class QToolButton;

// A text box with a button that drops a window down below it. The text box is
// the focus proxy, so keys go to it.
class KVDWIDGET_EXPORT KVDWindowComboBoxEx : public KVDWAbstractSpinBox
{
    Q_OBJECT
public:
    // 0 no button, 1 drop-down arrow, 2 ellipsis button.
    enum ButtonType { NoButton = 0, DropDownButton = 1, EllipsisButton = 2 };

    explicit KVDWindowComboBoxEx(QWidget *parent = nullptr);

    int buttonTypes() const { return m_buttonTypes; }
    void setButtonTypes(int types);
    void setEditable(bool editable);
    void setHasBorder(bool hasBorder);
    QPoint comboBoxPopupOffset() const { return m_popupOffset; }
    void setComboBoxPopupOffset(int dx, int dy);
    QString editText() const;
    void setEditText(const QString &text);
    KVDPlainTextEdit *lineEdit() const { return m_edit; }
    void selectAll() override;
    // The drop-down window, below the box's bottom-left corner moved by the offset.
    QFrame *popup() const { return m_popup; }
    void showPopup();

signals:
    // The user's choice closed the drop-down window.
    void onManualColsePopup();

private:
    KVDPlainTextEdit *m_edit;
    QToolButton *m_button;
    QFrame *m_popup = nullptr;
    int m_buttonTypes = DropDownButton;
    QPoint m_popupOffset;
};
