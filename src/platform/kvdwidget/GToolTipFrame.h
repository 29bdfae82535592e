#pragma once

#include "kvdwidget_global.h"

#include <QColor>
#include <QFrame>
#include <QPersistentModelIndex>
#include <QTimer>

class QLabel;

// The hover hint of a grid: a small framed label inside the grid that shows the
// hint of one cell, after a delay when one is set.
class KVDWIDGET_EXPORT GToolTipFrame : public QFrame
{
    Q_OBJECT
public:
    GToolTipFrame(QWidget *parent, const QPoint &pos, const QString &text);

    // Shows text as the hint of index (after the delay).
    void setHintText(const QString &text, const QModelIndex &index);
    // A hint is shown or about to be.
    bool hasTooltip() const;
    QModelIndex curTooltipIndex() const { return m_index; }
    bool isLeave() const { return m_leave; }
    void setIsLeave(bool leave);
    void setShowTooltipDelay(int milliseconds);
    QLabel *getLabelFromFrame() const { return m_label; }
    void setVisible(bool visible) override;
    // The frame's background colour.
    void setThemeColor(const QColor &color);
    // Space between the frame and its text on every side.
    void setMarginWidth(int width);

private:
    QLabel *m_label;
    QPersistentModelIndex m_index;
    QTimer m_delay;
    bool m_leave = false;
};
