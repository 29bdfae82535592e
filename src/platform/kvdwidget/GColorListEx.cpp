#include "GColorListEx.h"

#include <QAbstractItemView>
#include <QPixmap>

namespace {
QIcon colorBlock(const QColor &color)
{
    QPixmap block(16, 12);
    block.fill(color);
    return QIcon(block);
}
}

GColorListEx::GColorListEx(QWidget *parent, const QColor &color, bool showRGBStr)
    : QComboBox(parent)
    , m_showRGBStr(showRGBStr)
{
    for (const Qt::GlobalColor c : {Qt::black, Qt::white, Qt::red, Qt::green, Qt::blue, Qt::cyan,
                                    Qt::magenta, Qt::yellow, Qt::gray, Qt::darkRed, Qt::darkGreen,
                                    Qt::darkBlue, Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow,
                                    Qt::darkGray, Qt::lightGray})
        addColor(QColor(c));
    setCurrentColor(color);
    connect(view(), &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit colorBlockClicked(index.row()); });
}

QColor GColorListEx::currentColor() const
{
    return currentIndex() < 0 ? QColor() : itemData(currentIndex()).value<QColor>();
}

void GColorListEx::setCurrentColor(const QColor &color)
{
    int i = -1;
    for (int row = 0; row < count() && i < 0; ++row) {
        if (itemData(row).value<QColor>() == color)
            i = row;
    }
    if (i < 0 && color.isValid())
        i = addColor(color);
    setCurrentIndex(i);
    if (isEditable())
        setEditText(i < 0 ? QString() : itemText(i));
}

void GColorListEx::setIsShowRGBStr(bool show)
{
    m_showRGBStr = show;
    for (int row = 0; row < count(); ++row)
        setItemText(row, colorText(itemData(row).value<QColor>()));
    if (isEditable())
        setEditText(currentIndex() < 0 ? QString() : itemText(currentIndex()));
}

void GColorListEx::setHasBorder(bool hasBorder)
{
    setFrame(hasBorder);
}

int GColorListEx::addColor(const QColor &color)
{
    addItem(colorBlock(color), colorText(color), color);
    return count() - 1;
}

QString GColorListEx::colorText(const QColor &color) const
{
    return m_showRGBStr ? QString::number(color.rgb() & 0xFFFFFF) : color.name();
}
