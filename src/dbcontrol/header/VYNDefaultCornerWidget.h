#pragma once

#include "vyndbcontrol_global.h"

#include "VOvuviZevezavezivi.h"

#include <QCursor>

// The corner button of every record grid, with a cursor pointing into the
// grid.
class VYNDBCONTROL_EXPORT VYNDefaultCornerWidget : public VOvuviZevezavezivi
{
    Q_OBJECT
public:
    explicit VYNDefaultCornerWidget(QWidget *parent = nullptr);

    QCursor cornerCursor() const { return m_cursor; }

protected:
    void leaveEvent(QEvent *event) override;

private:
    QCursor m_cursor;
};
