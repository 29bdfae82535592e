#pragma once

#include "kvdwidget_global.h"

#include "ZUrozuZuvediRazave.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QPointer>

// The button in the corner between a grid's headers.
class KVDWIDGET_EXPORT VOvuviZevezavezivi : public QAbstractButton, public ZUrozuZuvediRazave
{
    Q_OBJECT
public:
    explicit VOvuviZevezavezivi(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    QAbstractItemModel *model() const { return m_model; }
    // Whether the button draws the grid's outer top and left line.
    void setDrawTopAndLeftLine(bool draw);
    bool drawTopAndLeftLine() const { return m_drawTopAndLeftLine; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QAbstractItemModel> m_model;
    bool m_drawTopAndLeftLine = false;
};
