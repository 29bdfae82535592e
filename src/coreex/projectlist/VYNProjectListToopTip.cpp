#include "VYNProjectListToopTip.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QToolTip>

VYNProjectListToopTip::VYNProjectListToopTip(QObject *parent) : QObject(parent) {}

bool VYNProjectListToopTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched)
        return false;
    auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
    if (!view)
        return false;
    auto *help = static_cast<QHelpEvent *>(event);
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;

    if (auto *header = qobject_cast<QHeaderView *>(view)) {
        const int section = header->logicalIndexAt(help->pos());
        if (section < 0 || !header->model())
            return false;
        const QString text = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        const int width = header->sectionSize(section) - 2 * margin;
        const int height = header->sizeHint().height();
        const int alignment = header->model()->headerData(section, header->orientation(), Qt::TextAlignmentRole).toInt();
        const QSize needed = QFontMetrics(header->font()).size(alignment, text);
        if ((width >= needed.width() && height >= needed.height()) || text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, header);
        return true;
    }

    const QModelIndex index = view->indexAt(help->pos());
    if (!index.isValid())
        return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    const QList<QSize> sizes = icon.availableSizes();
    const QSize iconSize = sizes.isEmpty() ? QSize(0, 0) : sizes.first();
    const int iconMargin = iconSize.width() >= 1 ? margin : 0;
    QRect textRect = view->visualRect(index);
    textRect.setLeft(textRect.left() + iconSize.width() + margin + 2 * iconMargin);
    textRect.setRight(textRect.right() - margin);
    const int alignment = index.data(Qt::TextAlignmentRole).toInt() | Qt::TextWordWrap | Qt::TextLongestVariant;
    const QRect needed = QFontMetrics(view->font()).boundingRect(textRect, alignment, text);
    if ((textRect.width() >= needed.width() && textRect.height() >= needed.height()) || text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, view);
    return true;
}
