#pragma once

#include "VYNLineEdit.h"

// The box of login forms: a bottom line only, whose colour and left icon follow
// the keyboard focus.
class VYNUISTYLE_EXPORT VYNLogInLineEdit : public VYNLineEdit
{
    Q_OBJECT
public:
    explicit VYNLogInLineEdit(QWidget *parent = nullptr, int width = 279, int height = 26);
    ~VYNLogInLineEdit() override;

    // Shows the not-focused look; the focused look comes with the next focus change.
    void setLeftIcon(const QString &focusImage, const QString &normalImage);
    void setBottomLineColor(const QString &focusColor, const QString &normalColor);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyLook(const QString &image, const QString &lineColor);

    QString m_focusImage;
    QString m_normalImage;
    QString m_focusLineColor;
    QString m_normalLineColor;
};
