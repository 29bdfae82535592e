#pragma once

#include "kvdwidget_global.h"

#include <QColor>
#include <QComboBox>

// A list of colour blocks. Items carry their colour as user data; a colour that
// is not in the list gets an item of its own. With the RGB text on, items and
// the edit text show the colour as one decimal RGB number.
class KVDWIDGET_EXPORT GColorListEx : public QComboBox
{
    Q_OBJECT
public:
    GColorListEx(QWidget *parent, const QColor &color, bool showRGBStr);

    QColor currentColor() const;
    void setCurrentColor(const QColor &color);
    bool isShowRGBStr() const { return m_showRGBStr; }
    void setIsShowRGBStr(bool show);
    void setHasBorder(bool hasBorder);

signals:
    // A colour block of the pop-up was clicked.
    void colorBlockClicked(int index);

private:
    int addColor(const QColor &color);
    QString colorText(const QColor &color) const;

    bool m_showRGBStr;
};
