#pragma once

#include "vynuistyle_global.h"

#include <QLineEdit>

class QHBoxLayout;
class QLabel;
class QPushButton;

// Single-line box with an optional left icon and a clickable right icon drawn
// inside its frame. In password echo mode it drops select-all, copy and paste keys.
class VYNUISTYLE_EXPORT VYNLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VYNLineEdit(QWidget *parent = nullptr, int width = 279, int height = 26);
    ~VYNLineEdit() override;

    // Empty hover or pressed images fall back to the normal image.
    void setLeftIcon(const QString &normal, const QString &hover = QString(), const QString &pressed = QString());
    void setRightIcon(const QString &normal, const QString &hover = QString(), const QString &pressed = QString());
    // The text margins follow only at the next icon setter call.
    void setLeftIconSize(int width, int height);
    void setRightIconSize(int width, int height);
    void getLeftIconSize(int &width, int &height);
    void getRightIconSize(int &width, int &height);

signals:
    void rigthButtonClicked();
    void inputTextLength(const int &textLength);
    void focusOutSignal();
    void focusInSignal();

protected slots:
    void onRightButtonClicked();
    void checkInputTextLength(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    void updateTextAlign();
    static QString leftIconStyleSheet(const QString &normal, const QString &hover, const QString &pressed);

    QLabel *m_leftIcon = nullptr;
    QPushButton *m_rightButton = nullptr;
    QHBoxLayout *m_iconLayout = nullptr;
    int m_rightMargin = 6;
    int m_leftMargin = 3;

private:
    void initView();
};
