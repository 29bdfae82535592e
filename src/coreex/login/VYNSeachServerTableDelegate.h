#pragma once

#include "vyncoreex_global.h"

#include <QStyledItemDelegate>

// Paints without a focus frame; selected rows keep their own text colour.
class VYNCOREEX_EXPORT VYNSeachServerTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
