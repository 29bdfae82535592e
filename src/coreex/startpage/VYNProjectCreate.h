#pragma once

#include "vyncoreex_global.h"

#include <QWidget>

class QToolButton;

// A large tool button with a given picture and text.
class VYNCOREEX_EXPORT VYNProjectCreate : public QWidget
{
    Q_OBJECT

public:
    static const int m_idefbtnWidth = 280;
    static const int m_idefbtnHeigth = 180;
    static const int m_idefTop = 20;
    static const int m_idefSpace = 20;
    static const int m_idefRight = 105;

    VYNProjectCreate(const QString &iconFile, const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

private:
    void initToolButton(const QString &iconFile, const QString &text);

    QToolButton *m_button = nullptr;
};
