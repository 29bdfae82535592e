#pragma once

#include "vynuistyle_global.h"

#include "VYNDialogUIBase.h"

#include <QFlags>

class QAbstractButton;
class QLabel;
class VYNDialogButtonBox;
class VYNPushButton;

// The suite's modal message box. Callers use the static operations, which show a
// box, wait for the user and return the standard button pressed (Cancel when the
// box was closed without a button). Texts may carry HTML: callers escape outside
// text, and links open only for http, https and mailto.
class VYNUISTYLE_EXPORT VYNMessageBox : public VYNDialogUIBase
{
    Q_OBJECT
public:
    enum VYNStandardButton {
        NoButton = 0x0,
        ReLogin = 0x1,
        Cover = 0x2,
        Append = 0x4,
        Adopt = 0x8,
        Rename = 0x10,
        NewAddButton = 0x20,
        MatchButton = 0x40,
        Ok = 0x80,
        Save = 0x100,
        SaveAll = 0x200,
        Open = 0x400,
        Yes = 0x800,
        YesToAll = 0x1000,
        No = 0x2000,
        NoToAll = 0x4000,
        Abort = 0x8000,
        Retry = 0x10000,
        Ignore = 0x20000,
        Close = 0x40000,
        Cancel = 0x80000,
        Discard = 0x100000,
        Help = 0x200000,
        Apply = 0x400000,
        Reset = 0x800000,
        Continue = 0x1000000,
        RestoreDefaults = 0x2000000,
        DeleteAll = 0x4000000,
        Remove = 0x8000000,
        CheckBQ = 0x10000000,
        ContinueRef = 0x20000000,
        ChageToRL = 0x40000000,

        FirstButton = ReLogin,
        LastButton = CheckBQ,
        YesAll = YesToAll,
        NoAll = NoToAll,
        FlagMask = 0x300
    };
    Q_DECLARE_FLAGS(VYNStandardButtons, VYNStandardButton)
    Q_FLAG(VYNStandardButtons)

    enum VYNInformationIconType {
        InfoIcon = 0,
        SuccessIcon = 1,
        MinorInfoIcon = 2,
        QuestionIcon = 3
    };

    explicit VYNMessageBox(QWidget *parent = nullptr, const QString &title = QString(),
                           const QString &text = QString(), const QString &informativeText = QString(),
                           VYNStandardButtons buttons = Ok, VYNStandardButton defaultButton = Ok);
    ~VYNMessageBox() override;

    static VYNStandardButton information(const QString &text, VYNInformationIconType iconType = InfoIcon,
                                         QString title = QString(), QWidget *parent = nullptr);
    static VYNStandardButton information(const QString &text, const QString &informativeText,
                                         VYNInformationIconType iconType = InfoIcon,
                                         QString title = QString(), QWidget *parent = nullptr);
    // Keeps an empty title empty.
    static VYNStandardButton information(const QString &text, VYNStandardButtons buttons,
                                         VYNStandardButton defaultButton,
                                         VYNInformationIconType iconType = InfoIcon,
                                         QString title = QString(), QWidget *parent = nullptr);
    static VYNStandardButton information(const QString &text, const QString &informativeText,
                                         VYNStandardButtons buttons, VYNStandardButton defaultButton,
                                         VYNInformationIconType iconType = InfoIcon,
                                         QString title = QString(), QWidget *parent = nullptr);
    static VYNStandardButton warning(const QString &text, QString title = QString(),
                                     QWidget *parent = nullptr);
    static VYNStandardButton question(const QString &text, VYNStandardButtons buttons,
                                      VYNStandardButton defaultButton, QString title = QString(),
                                      QWidget *parent = nullptr);
    static VYNStandardButton fixedWidthQuestion(const QString &text, VYNStandardButtons buttons,
                                                VYNStandardButton defaultButton, QString title,
                                                QWidget *parent, int width);
    static VYNStandardButton error(const QString &text, QString title = QString(),
                                   QWidget *parent = nullptr);
    // The Yes button shows yesText and the No button noText, untranslated.
    static VYNStandardButton customQuestion(const QString &text, QString yesText, QString noText,
                                            VYNStandardButtons buttons, VYNStandardButton defaultButton,
                                            QString title = QString(), QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onButtonClicked(QAbstractButton *button);
    void onLinkActivated(const QString &link);

private:
    static VYNStandardButton information(QWidget *parent, const QString &title, const QString &text,
                                         const QString &informativeText, VYNStandardButtons buttons,
                                         VYNStandardButton defaultButton, VYNInformationIconType iconType);
    static VYNStandardButton error(QWidget *parent, const QString &title, const QString &text,
                                   VYNStandardButtons buttons, VYNStandardButton defaultButton);
    static VYNStandardButton success(QWidget *parent, const QString &title, const QString &text,
                                     VYNStandardButtons buttons, VYNStandardButton defaultButton);
    static VYNStandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                     VYNStandardButtons buttons, VYNStandardButton defaultButton);
    static VYNStandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                      VYNStandardButtons buttons, VYNStandardButton defaultButton);
    // Runs the box with the icon from the current skin; Cancel when it was rejected.
    static VYNStandardButton showBox(VYNMessageBox &box, const QString &iconFile);
    static QString iconFile(VYNInformationIconType iconType);

    QAbstractButton *clickedButton() const;
    VYNStandardButton standardButton(QAbstractButton *button) const;
    int execReturnCode(QAbstractButton *button) const;
    void setDefaultButton(VYNStandardButton which);
    void setDefaultButton(VYNPushButton *button);
    void setTitle(const QString &title);
    void setText(const QString &text);
    void setIcon(const QString &path);
    void setButtonText(VYNStandardButton which, const QString &text);
    void setupUi(QWidget *content);
    void translateUI();

    QLabel *m_pIconLabel = nullptr;
    QLabel *m_pTextLabel = nullptr;
    QLabel *m_pInformativeLabel = nullptr;
    VYNDialogButtonBox *m_pButtonBox = nullptr;
    QAbstractButton *m_pClickedButton = nullptr;
    VYNPushButton *m_pDefaultButton = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VYNMessageBox::VYNStandardButtons)
