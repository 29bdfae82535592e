#pragma once

#include "VYNCWProjectList.h"
#include "vyncoreex_global.h"

#include <QColor>
#include <QWidget>

class QLabel;

// One tab of the list-kind tab bar: a text over a coloured underline.
class VYNCOREEX_EXPORT VYNProjListButton : public QWidget
{
    Q_OBJECT

public:
    VYNProjListButton(const QString &text, VYNCWProjectList::TProjectsType type, QWidget *parent = nullptr);

    void setChecked(bool checked);
    void setTextColor(const QColor &color);
    void setLineColor(const QColor &color);
    VYNCWProjectList::TProjectsType projectType() const;
    int textWidth() const;

private:
    QLabel *m_text = nullptr;
    QLabel *m_line = nullptr;
    bool m_checked = false;
    int m_textWidth = 0;
    VYNCWProjectList::TProjectsType m_type;
};
