#include "VYNAbstractTableView.h"
#include "VYNAbstractTableViewPrivate.h"

#include "IVYNRecord.h"
#include "KVDItemSelectionModel.h"
#include "VYNAbstractCellsInfo.h"
#include "VYNAbstractDataSourceModel.h"
#include "kvdcommon.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace {

const QString invalidCopyCell = QStringLiteral("inValidCopyCell");
constexpr int copyCellRole = 519;

} // namespace

QList<QModelIndex> VYNAbstractTableViewPrivate::sortedByRowThenColumn(const KVDTableView *view,
                                                                      QList<QModelIndex> indexes)
{
    QVector<QPair<int, QModelIndex>> rows;
    rows.reserve(indexes.size());
    for (const QModelIndex &index : qAsConst(indexes))
        rows.append({view->rowNo(index), index});
    std::sort(rows.begin(), rows.end(), [](const QPair<int, QModelIndex> &a, const QPair<int, QModelIndex> &b) {
        return a.first != b.first ? a.first < b.first : a.second.column() < b.second.column();
    });
    for (int i = 0; i < rows.size(); ++i)
        indexes[i] = rows.at(i).second;
    return indexes;
}

QString VYNAbstractTableViewPrivate::copyCellText(const QVariant &value)
{
    // A value that fails to convert is copied as an empty cell.
    try {
        if (value.isNull())
            return QString();
        if (value.type() == QVariant::DateTime)
            return dateTimeToStr(value.toDateTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        return value.toString();
    } catch (...) {
        return QString();
    }
}

bool VYNAbstractTableViewPrivate::needsQuotes(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\t'))
           || text.contains(QLatin1Char('"'));
}

QString VYNAbstractTableView::copyTextFromSelectionsToSystemClipBrd(bool *ok)
{
    if (!model() || !selectionModel())
        return QString();
    const QList<QModelIndex> selected = selectedIndexes();
    if (selected.isEmpty())
        return QString();
    const QList<QModelIndex> indexes = VYNAbstractTableViewPrivate::sortedByRowThenColumn(this, selected);
    const bool enabled = checkSelectionCopyEnable(indexes);
    if (ok)
        *ok = enabled;
    if (!enabled)
        return QString();
    const QString text = getContentsFromOrderedIndexList(indexes);
    setSystemClipBoardText(text);
    fillCopyContentsFromOrderedIndexList(indexes);
    return text;
}

QString VYNAbstractTableView::getContentsFromOrderedIndexList(const QList<QModelIndex> &indexes)
{
    QString text;
    if (indexes.isEmpty())
        return text;
    const int lastColumn = indexes.last().column();
    QSet<QPair<int, int>> processed;
    for (const QModelIndex &index : indexes) {
        const QModelIndex span = spanAt(index.row(), index.column());
        if (span.isValid() && span != index && processed.contains({span.row(), span.column()})) {
            text += invalidCopyCell;
        } else {
            const QString cell = VYNAbstractTableViewPrivate::copyCellText(index.data(copyCellRole));
            text += VYNAbstractTableViewPrivate::needsQuotes(cell) ? quotedStr(cell, QLatin1Char('"')) : cell;
        }
        if (index.column() < lastColumn)
            text += QLatin1Char('\t');
        else if (index.column() == lastColumn)
            text += sLineBreak;
        processed.insert({index.row(), index.column()});
    }
    return text;
}

bool VYNAbstractTableView::checkSelectionCopyEnable(const QList<QModelIndex> &indexes)
{
    if (indexes.isEmpty())
        return false;
    int minRow = 0, maxRow = 0, minColumn = 0, maxColumn = 0;
    getMaxMinRowCol(minRow, maxRow, minColumn, maxColumn, indexes);
    return isSeries(minRow, maxRow, minColumn, maxColumn, indexes);
}

void VYNAbstractTableView::getMaxMinRowCol(int &minRow, int &maxRow, int &minColumn, int &maxColumn,
                                           const QList<QModelIndex> &indexes)
{
    if (indexes.isEmpty())
        return;
    minRow = maxRow = rowNo(indexes.first());
    minColumn = maxColumn = indexes.first().column();
    for (const QModelIndex &index : indexes) {
        const int row = rowNo(index);
        minRow = qMin(minRow, row);
        maxRow = qMax(maxRow, row);
        minColumn = qMin(minColumn, index.column());
        maxColumn = qMax(maxColumn, index.column());
    }
}

bool VYNAbstractTableView::isSeries(int minRow, int maxRow, int minColumn, int maxColumn,
                                    const QList<QModelIndex> &indexes)
{
    const int rows = maxRow - minRow + 1;
    const int columns = maxColumn - minColumn + 1;
    QVector<bool> marks(rows * columns, false);
    for (const QModelIndex &index : indexes)
        marks[(rowNo(index) - minRow) * columns + index.column() - minColumn] = true;
    // Hidden columns inside the range do not break the rectangle.
    for (int column = minColumn; column <= maxColumn; ++column) {
        if (!isColumnHidden(column))
            continue;
        for (int row = 0; row < rows; ++row)
            marks[row * columns + column - minColumn] = true;
    }
    return !marks.contains(false);
}

void VYNAbstractTableView::setSystemClipBoardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear();
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), text.toUtf8());
    clipboard->setMimeData(data);
}

bool VYNAbstractTableView::canCopyCellDetails() { return false; }

VYNAbstractCellsInfo *VYNAbstractTableView::getCopyCellDetailData()
{
    auto *records = qobject_cast<VYNAbstractDataSourceModel *>(model());
    if (!records)
        return nullptr;
    const QList<QModelIndex> indexes = VYNAbstractTableViewPrivate::sortedByRowThenColumn(this, selectedIndexes());
    if (indexes.isEmpty())
        return nullptr;
    auto *info = new VYNAbstractCellsInfo;
    for (const QModelIndex &index : indexes)
        info->append(records->getMasterRecord(index), getColFieldName(index.column()));
    return info;
}

bool VYNAbstractTableView::canPasteCellDetails(VYNAbstractCellsInfo *info)
{
    if (!info || info->isEmpty() || !qobject_cast<VYNAbstractDataSourceModel *>(model()))
        return false;
    const QList<QModelIndex> indexes = VYNAbstractTableViewPrivate::sortedByRowThenColumn(this, selectedIndexes());
    if (indexes.isEmpty())
        return false;
    const QSet<QString> names = info->fieldNames();
    return names.count() == 1 && *names.begin() == getColFieldName(indexes.first().column());
}

VYNAbstractCellsInfo *VYNAbstractTableView::getPateCellData(VYNAbstractCellsInfo *info)
{
    auto *records = qobject_cast<VYNAbstractDataSourceModel *>(model());
    if (!info || info->isEmpty() || !records)
        return nullptr;
    const QModelIndex current = currentIndex();
    const std::shared_ptr<IVYNRecord> master = records->getMasterRecord(current);
    if (!master)
        return nullptr;
    const int firstRow = getRowByRecord(master);
    const QString fieldName = getColFieldName(current.column());
    auto *targets = new VYNAbstractCellsInfo;
    for (int j = 0; j < info->count() && firstRow >= 0 && firstRow + j < getDataRowCount(); ++j)
        targets->append(getRecordAtRow(firstRow + j), fieldName);
    return targets;
}

void VYNAbstractTableView::setNewSelectionAfterPasteCellDetails(int count)
{
    const QModelIndex current = currentIndex();
    if (count <= 0 || !current.isValid() || !selectionModel())
        return;
    const QModelIndex last = model()->index(qMin(current.row() + count - 1, model()->rowCount() - 1),
                                            current.column(), current.parent());
    selectionModel()->select(QItemSelection(current, last), QItemSelectionModel::ClearAndSelect);
}
