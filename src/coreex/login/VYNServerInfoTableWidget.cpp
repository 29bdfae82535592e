#include "VYNServerInfoTableWidget.h"

#include <QHeaderView>

VYNServerInfoTableWidget::VYNServerInfoTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setShowGrid(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setFixedHeight(22);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(18);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet(QStringLiteral("QTableWidget{border:1px solid #C6C6C6;selection-background-color:#A4D3FF;}"));
    connect(this, &QTableWidget::cellEntered, this, &VYNServerInfoTableWidget::mycellEntered);
}

void VYNServerInfoTableWidget::mycellEntered(int row, int column)
{
    if (item(lastHoveredRow, 0))
        paintRow(lastHoveredRow, defaultColor);
    QTableWidgetItem *entered = item(row, column);
    if (entered && !entered->isSelected() && !entered->text().isEmpty())
        paintRow(row, QColor(208, 231, 253));
    lastHoveredRow = row;
}

void VYNServerInfoTableWidget::paintRow(int row, const QColor &color)
{
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem *cell = item(row, column))
            cell->setBackground(color);
    }
}
