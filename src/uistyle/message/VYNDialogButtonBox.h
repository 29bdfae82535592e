#pragma once

#include <QDialogButtonBox>
#include <QHash>

class VYNPushButton;

// The button row of the message box: one skinned push button per requested
// standard button of VYNMessageBox, mapped back to its value when clicked.
// Internal to the library.
class VYNDialogButtonBox : public QDialogButtonBox
{
    Q_OBJECT
public:
    explicit VYNDialogButtonBox(QWidget *parent);
    ~VYNDialogButtonBox() override;

    // Adds a button for every set bit, in ascending order of the values.
    void setStandardButtons(int buttons);
    // 0 (no button) for a button the box did not create.
    int standardButton(QAbstractButton *button) const;
    VYNPushButton *button(int which) const;
    // InvalidRole for anything but exactly one known bit.
    static int buttonRole(int which);
    QString standardButtonText(int which) const;

private:
    QHash<QAbstractButton *, int> m_buttonMap;
};
