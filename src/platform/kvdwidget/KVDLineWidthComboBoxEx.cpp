#include "KVDLineWidthComboBoxEx.h"

#include <QAbstractItemView>

KVDLineWidthComboBoxEx::KVDLineWidthComboBoxEx(QWidget *parent)
    : QComboBox(parent)
{
    for (const double width : {0.5, 0.75, 1.0, 1.5, 2.25, 3.0, 4.5, 6.0})
        addItem(QString::number(width), width);
    connect(view(), &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit itemClicked(index.row()); });
}

double KVDLineWidthComboBoxEx::curLineWidth() const
{
    return currentIndex() < 0 ? 0.0 : itemData(currentIndex()).toDouble();
}

void KVDLineWidthComboBoxEx::setCurLineWidth(double width)
{
    int i = findData(width);
    if (i < 0) {
        addItem(QString::number(width), width);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

void KVDLineWidthComboBoxEx::setHasBorder(bool hasBorder)
{
    setFrame(hasBorder);
}
