#include "VYNSeachServerTableDelegate.h"

#include <QBrush>

void VYNSeachServerTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        copy.palette.setBrush(QPalette::HighlightedText, foreground.value<QBrush>());
    else
        copy.palette.setBrush(QPalette::HighlightedText, copy.palette.brush(QPalette::Text));
    QStyledItemDelegate::paint(painter, copy, index);
}
