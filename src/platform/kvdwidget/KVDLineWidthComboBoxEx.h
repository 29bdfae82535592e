#pragma once

#include "kvdwidget_global.h"

#include <QComboBox>

// A list of line widths in points; a width that is not in the list gets an
// item of its own.
class KVDWIDGET_EXPORT KVDLineWidthComboBoxEx : public QComboBox
{
    Q_OBJECT
public:
    explicit KVDLineWidthComboBoxEx(QWidget *parent = nullptr);

    double curLineWidth() const;
    void setCurLineWidth(double width);
    void setHasBorder(bool hasBorder);

signals:
    // An item of the pop-up was clicked.
    void itemClicked(int index);
};
