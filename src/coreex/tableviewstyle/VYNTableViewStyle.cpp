#include "VYNTableViewStyle.h"

#include "VYNColumnStyle.h"
#include "VYNDictCustomItem.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

VYNTableViewStyle::VYNTableViewStyle(QWidget *grid)
    : VYNGridStyle(grid)
{
}

void VYNTableViewStyle::setGridStyle()
{
    auto *view = qobject_cast<QTableView *>(grid());
    if (columnStyleCount() == 0 || !view)
        return;
    QAbstractItemModel *model = view->model();
    for (int i = 0; i < columnStyleCount(); ++i) {
        VYNColumnStyle *column = columnStyle(i);
        if (model)
            model->setHeaderData(i, Qt::Horizontal, column->fieldName(), Qt::EditRole);
        view->setColumnWidth(i, column->width());
        view->setColumnHidden(i, !column->visible());
    }
}

void VYNTableViewStyle::getGridStyle()
{
    auto *view = qobject_cast<QTableView *>(grid());
    if (!view || !view->model())
        return;
    QHeaderView *header = view->horizontalHeader();
    QAbstractItemModel *model = view->model();
    for (int i = 0; i < model->columnCount(); ++i) {
        const int logical = header->logicalIndex(i);
        const QString name = model->headerData(logical, Qt::Horizontal, Qt::EditRole).toString();
        int index = indexOf(name);
        if (index < 0) {
            VYNDictCustomItem item;
            item.setAsInteger(QStringLiteral("ColumnType"), 0);
            item.setAsString(QStringLiteral("FieldName"), name);
            insertColumnStyle(item, i, false);
        } else if (index != i) {
            moveColumn(index, i);
        }
        VYNColumnStyle *column = columnStyle(i);
        if (!column)
            continue;
        const bool shown = !header->isSectionHidden(logical);
        column->setVisible(shown);
        if (shown)
            column->setWidth(header->sectionSize(logical));
    }
}
