#pragma once

#include "vyncoreex_global.h"

#include <QStyledItemDelegate>

// Paints items as the styled delegate does, without the dotted focus frame.
class VYNCOREEX_EXPORT VYNNofocusDelegate : public QStyledItemDelegate
{
public:
    explicit VYNNofocusDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
