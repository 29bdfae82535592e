#include "VYNAbstractTableView.h"
#include "VYNAbstractTableViewPrivate.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "KVDItemSelectionModel.h"
#include "KVDStyleOptionViewItem.h"
#include "VYNAbstractDataSourceModel.h"
#include "VYNDefaulTableViewClipbrdRule.h"
#include "VYNDefaultItemDelegate.h"
#include "VYNDefaultPasteOptionsWidget.h"
#include "VYNDefaultTableViewClipbrd.h"
#include "VYNTableViewCopyContainer.h"
#include "kvdcommon.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QSet>
#include <QTimer>

#include <algorithm>

VYNTableViewCopyContainer *VYNAbstractTableView::s_oCopyContainer = new VYNTableViewCopyContainer(nullptr);

namespace {

const QString invalidCopyCell = QStringLiteral("inValidCopyCell");
constexpr int copyCellRole = 519;
// Splits at a separator only where an even number of quotes follows it, so that tabs and line breaks inside
// quoted cells stay in their cell. One pass: a look-ahead per separator made a large paste quadratic.
QStringList splitOutsideQuotes(const QString &text, const QString &separator)
{
    QStringList parts;
    int quotesAfter = text.count(QLatin1Char('"'));
    int start = 0;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            --quotesAfter;
        } else if (c == separator.at(0) && quotesAfter % 2 == 0
                   && text.midRef(i, separator.size()) == separator) {
            parts.append(text.mid(start, i - start));
            i += separator.size();
            start = i;
            continue;
        }
        ++i;
    }
    parts.append(text.mid(start));
    return parts;
}

} // namespace

// ---------------------------------------------------------------- entry points and switches

void VYNAbstractTableView::copy(bool withChildren)
{
    VYNAbstractTableViewPrivate *d = viewPrivate();
    if (!d->allowCopy || !d->clipboard)
        return;
    d->clipboard->copy(TableViewCopy, withChildren);
    hidePasteOptionsWidget();
}

void VYNAbstractTableView::cut(bool withChildren)
{
    VYNAbstractTableViewPrivate *d = viewPrivate();
    if (d->allowCut && d->clipboard)
        d->clipboard->copy(TableViewCut, withChildren);
}

void VYNAbstractTableView::paste()
{
    VYNAbstractTableViewPrivate *d = viewPrivate();
    if (d->allowPaste && d->clipboard)
        d->clipboard->paste();
}

void VYNAbstractTableView::setAllowCopy(bool allow) { viewPrivate()->allowCopy = allow; }
bool VYNAbstractTableView::allowCopy() const { return viewPrivate()->allowCopy; }
void VYNAbstractTableView::setAllowPaste(bool allow) { viewPrivate()->allowPaste = allow; }
bool VYNAbstractTableView::allowPaste() const { return viewPrivate()->allowPaste; }
VYNDefaultTableViewClipbrd *VYNAbstractTableView::getClipBroad() const { return viewPrivate()->clipboard; }

bool VYNAbstractTableView::isCopyingState() const
{
    return viewPrivate()->clipboard && viewPrivate()->clipboard->isCopyingState();
}

bool VYNAbstractTableView::isCopyCellState() const
{
    return viewPrivate()->clipboard && viewPrivate()->clipboard->isCopyCellState();
}

bool VYNAbstractTableView::isCopyingRowState() const
{
    return viewPrivate()->clipboard && viewPrivate()->clipboard->isCopyingRowState();
}

bool VYNAbstractTableView::isInPasting() const
{
    return viewPrivate()->clipboard && viewPrivate()->clipboard->isPasting();
}

bool VYNAbstractTableView::isInCellPaste() const { return viewPrivate()->inCellPaste; }

void VYNAbstractTableView::clearClipBroad(bool repaint, bool clearSystemClipboard)
{
    VYNDefaultTableViewClipbrd *clipboard = viewPrivate()->clipboard;
    if (!clipboard || !clipboard->isCopyingState())
        return;
    clipboard->clear(clearSystemClipboard);
    if (repaint)
        viewport()->repaint();
}

void VYNAbstractTableView::setTableViewClipbrdRule(VYNDefaulTableViewClipbrdRule *rule)
{
    if (viewPrivate()->clipboard)
        viewPrivate()->clipboard->setCustomViewClipbrdRule(rule);
}

void VYNAbstractTableView::setCustomPasteOptionsMenu(QMenu *menu)
{
    if (viewPrivate()->pasteOptions)
        viewPrivate()->pasteOptions->setMenu(menu);
}

void VYNAbstractTableView::setCustomClipBoard(VYNDefaultTableViewClipbrd *clipboard)
{
    VYNAbstractTableViewPrivate *d = viewPrivate();
    delete d->clipboard;
    d->clipboard = clipboard;
    if (!clipboard)
        return;
    connect(clipboard, &VYNDefaultTableViewClipbrd::onAfterPasteOperSignal, this,
            &VYNAbstractTableView::onAfterPasteOperSlot);
    connect(clipboard, &VYNDefaultTableViewClipbrd::doPasteCellOperSignal, this,
            &VYNAbstractTableView::doPasteOperSlot);
    connect(clipboard, &VYNDefaultTableViewClipbrd::copingStateChanged, this,
            &VYNAbstractTableView::onCopyingStateChanged);
    if (d->pasteOptions)
        connect(d->pasteOptions, &VYNDefaultPasteOptionsWidget::aboutToBeHide, clipboard,
                &VYNDefaultTableViewClipbrd::onPasteFinsh);
}

void VYNAbstractTableView::createCustomClipbrd()
{
    VYNAbstractTableViewPrivate *d = viewPrivate();
    KVDTableView::setAllowCopy(false);
    KVDTableView::setAllowPaste(false);
    d->pasteOptions = new VYNDefaultPasteOptionsWidget(this);
    d->pasteOptions->hide();
    setCustomClipBoard(new VYNDefaultTableViewClipbrd(this, this));
    d->copyStateTimer = new QTimer(this);
    d->copyStateTimer->setInterval(100);
    connect(d->copyStateTimer, &QTimer::timeout, this, &VYNAbstractTableView::updateCopyAndPasteState);
    d->copyStateTimer->start();
}

void VYNAbstractTableView::setBGTransparentWhenDrag(bool on) { viewPrivate()->transparentDrag = on; }

// ---------------------------------------------------------------- one copy state across grids

void VYNAbstractTableView::setCopyStateMutex(bool on)
{
    if (on) {
        viewPrivate()->copyStateMutex = true;
        registerCopyObserver();
    } else {
        unregisterCopyObserver();
        viewPrivate()->copyStateMutex = false;
    }
}

void VYNAbstractTableView::registerCopyObserver()
{
    if (viewPrivate()->copyStateMutex)
        s_oCopyContainer->addObserver(this);
}

void VYNAbstractTableView::unregisterCopyObserver()
{
    if (viewPrivate()->copyStateMutex)
        s_oCopyContainer->removeObserver(this);
}

void VYNAbstractTableView::receiveMsg(QObject *sender, bool)
{
    // The system clipboard now holds the sender's copy, so it stays.
    if (sender != this && viewPrivate()->copyStateMutex)
        clearClipBroad(true, false);
}

void VYNAbstractTableView::onCopyingStateChanged(bool copying)
{
    if (copying && viewPrivate()->copyStateMutex)
        s_oCopyContainer->notifyChanged(this, true);
}

// ---------------------------------------------------------------- copied contents

void VYNAbstractTableView::fillCopyContentsFromOrderedIndexList(const QList<QModelIndex> &indexes)
{
    if (indexes.isEmpty())
        return;
    QList<QStringList> &contents = viewPrivate()->copiedContents;
    contents.clear();
    int minRow = 0, maxRow = 0, minColumn = 0, maxColumn = 0;
    getMaxMinRowCol(minRow, maxRow, minColumn, maxColumn, indexes);
    for (int row = minRow; row <= maxRow; ++row) {
        QStringList cells;
        for (int column = minColumn; column <= maxColumn; ++column)
            cells.append(QString());
        contents.append(cells);
    }
    for (const QModelIndex &index : indexes)
        contents[rowNo(index) - minRow][index.column() - minColumn] = VYNAbstractTableViewPrivate::copyCellText(index.data(copyCellRole));
}

QString VYNAbstractTableView::getSystemClipBoardText() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(QStringLiteral("text/plain")))
        return QString();
    return QString::fromUtf8(data->data(QStringLiteral("text/plain")));
}

bool VYNAbstractTableView::isUseCacheCopyContent()
{
    // The cache is taken only while the system clipboard still holds this
    // grid's last copy, rebuilt here in the copy format.
    const QList<QStringList> &contents = viewPrivate()->copiedContents;
    if (contents.isEmpty())
        return false;
    QString cached;
    for (const QStringList &row : contents) {
        for (int i = 0; i < row.count(); ++i) {
            if (i > 0)
                cached += QLatin1Char('\t');
            cached += VYNAbstractTableViewPrivate::needsQuotes(row.at(i)) ? quotedStr(row.at(i), QLatin1Char('"')) : row.at(i);
        }
        cached += sLineBreak;
    }
    return cached == getSystemClipBoardText();
}

// ---------------------------------------------------------------- copy frame

void VYNAbstractTableView::paintEvent(QPaintEvent *event)
{
    OstrelFooterTableView::paintEvent(event);
    VYNDefaultTableViewClipbrd *clipboard = viewPrivate()->clipboard;
    if (!clipboard || !clipboard->isCopyingState())
        return;
    bool fixed = false;
    for (const QModelIndex &index : clipboard->getCopiedIndexes()) {
        if (index.column() < fixedColCount()) {
            fixed = true;
            break;
        }
    }
    QPainter painter(viewport());
    if (canDrawCopyState())
        drawSelectionBorderOnCopyState(painter, fixed);
}

void VYNAbstractTableView::drawSelectionBorderOnCopyState(QPainter &painter, bool fixedColumnsCopied)
{
    VYNDefaultTableViewClipbrd *clipboard = viewPrivate()->clipboard;
    QPen pen = painter.pen();
    pen.setDashPattern({3, 3, 3, 3});
    pen.setWidth(selectedBoundLineWidth());
    pen.setColor(QColor(38, 161, 255, 255));
    painter.setPen(pen);

    QRect rect = getSelectedSelectionRect(clipboard->getCopiedSelection());
    if (rect.isNull())
        return;
    int fixedRight = qMax(0, fixedColCount() - 1);
    for (int column = 0; column < fixedColCount(); ++column)
        fixedRight += columnWidth(column);
    if (fixedColumnsCopied) {
        QSet<int> fixedColumns;
        bool someScrolling = false;
        for (const QModelIndex &index : clipboard->getCopiedIndexes()) {
            if (index.column() < fixedColCount())
                fixedColumns.insert(index.column());
            else
                someScrolling = true;
        }
        int fixedWidth = 0;
        for (int column : fixedColumns)
            fixedWidth += columnWidth(column) + 1;
        if (someScrolling) {
            rect.setLeft(fixedRight - fixedWidth);
            if (rect.right() < fixedRight)
                rect.setWidth(fixedWidth);
        }
    } else {
        if (rect.right() < fixedRight)
            return;
        if (rect.left() < fixedRight)
            rect.setLeft(fixedRight);
    }
    if (rect.width() == 0)
        return;

    const int d = viewPrivate()->copyFramePhase * 3;
    const QPoint topLeft = rect.topLeft(), topRight = rect.topRight();
    const QPoint bottomRight = rect.bottomRight(), bottomLeft = rect.bottomLeft();
    painter.drawLine(QPoint(rect.left() + d, rect.top()), topRight);
    painter.drawLine(topRight, QPoint(rect.right(), rect.top() + d));
    painter.drawLine(QPoint(rect.right(), rect.top() + d), bottomRight);
    painter.drawLine(bottomRight, QPoint(rect.right() - d, rect.bottom()));
    painter.drawLine(QPoint(rect.right() - d, rect.bottom()), bottomLeft);
    painter.drawLine(bottomLeft, QPoint(rect.left(), rect.bottom() - d));
    painter.drawLine(QPoint(rect.left(), rect.bottom() - d), topLeft);
    painter.drawLine(topLeft, QPoint(rect.left() + d, rect.top()));
}

QRect VYNAbstractTableView::getSelectedSelectionRect(const QItemSelection &selection) const
{
    if (selection.isEmpty())
        return QRect();
    return visualRegionForSelection(selection).boundingRect();
}

bool VYNAbstractTableView::canDrawCopyState() { return true; }

void VYNAbstractTableView::updateCopyAndPasteState()
{
    VYNAbstractTableViewPrivate *d = viewPrivate();
    d->copyFramePhase = (d->copyFramePhase + 1) % 4;
    if (isCopyingState())
        viewport()->update();
    if (state() == EditingState) {
        // Starting to edit ends the copy.
        if (isCopyingState())
            clearClipBroad(true, true);
        hidePasteOptionsWidget();
    }
}

// ---------------------------------------------------------------- ending the copy state

void VYNAbstractTableView::resetCopyPasteState()
{
    doResetCopySelection();
    hidePasteOptionsWidget();
}

void VYNAbstractTableView::hidePasteOptionsWidget()
{
    VYNDefaultPasteOptionsWidget *options = viewPrivate()->pasteOptions;
    if (options && options->isVisible())
        options->hide();
}

void VYNAbstractTableView::afterReset()
{
    OstrelFooterTableView::afterReset();
    resetCopyPasteState();
}

void VYNAbstractTableView::keyPressEvent(QKeyEvent *event)
{
    OstrelFooterTableView::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        clearClipBroad(true, true);
}

void VYNAbstractTableView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                       const QVector<int> &roles)
{
    // The clipboard's own writes must not end the copy state.
    if (!isInPasting())
        clearClipBroad(true, true);
    OstrelFooterTableView::dataChanged(topLeft, bottomRight, roles);
}

void VYNAbstractTableView::doAfterInsertRow(const QModelIndex &, int, int)
{
    if (!isInPasting())
        clearClipBroad(true, true);
}

void VYNAbstractTableView::doAfterRemoveRow(const QModelIndex &, int, int) { clearClipBroad(true, true); }

void VYNAbstractTableView::doAfterMoveRow(const QModelIndex &, int, int, const QModelIndex &, int)
{
    if (!isInPasting())
        clearClipBroad(true, true);
}

void VYNAbstractTableView::doLoctionAfterInsertCol(const QModelIndex &, int, int)
{
    if (hasFocus())
        clearClipBroad(true, true);
}

void VYNAbstractTableView::doLoctionAfterRemoveCol(const QModelIndex &, int, int) { clearClipBroad(true, true); }

void VYNAbstractTableView::doModelConnect(QAbstractItemModel *model) const
{
    OstrelFooterTableView::doModelConnect(model);
    auto *self = const_cast<VYNAbstractTableView *>(this);
    connect(model, &QAbstractItemModel::rowsInserted, self, &VYNAbstractTableView::doAfterInsertRow);
    connect(model, &QAbstractItemModel::columnsInserted, self, &VYNAbstractTableView::doLoctionAfterInsertCol);
    connect(model, &QAbstractItemModel::columnsRemoved, self, &VYNAbstractTableView::doLoctionAfterRemoveCol);
}

void VYNAbstractTableView::doModelDisconnect(QAbstractItemModel *model) const
{
    OstrelFooterTableView::doModelDisconnect(model);
    auto *self = const_cast<VYNAbstractTableView *>(this);
    disconnect(model, &QAbstractItemModel::rowsInserted, self, &VYNAbstractTableView::doAfterInsertRow);
    disconnect(model, &QAbstractItemModel::columnsInserted, self, &VYNAbstractTableView::doLoctionAfterInsertCol);
    disconnect(model, &QAbstractItemModel::columnsRemoved, self, &VYNAbstractTableView::doLoctionAfterRemoveCol);
}

// ---------------------------------------------------------------- keeping the frame over a reset

void VYNAbstractTableView::doResetCopySelection()
{
    VYNDefaultTableViewClipbrd *clipboard = viewPrivate()->clipboard;
    if (!clipboard || !clipboard->isCopyingState() || !selectionModel())
        return;
    selectionModel()->clearSelection();
    clearSelectionCache();
    if (clipboard->isCopyingRowState() && !clipboard->getCopyRecordList().isEmpty()) {
        if (acceptClipBrdData(clipboard->getRowRecords())) {
            const int lastColumn = horizontalHeader()->count() - 1;
            for (const IVYNRecordPtr &record : clipboard->getCopyRecordList()) {
                const int row = getRowByRecord(record);
                if (row != -1)
                    selectionModel()->select(QItemSelection(modelIndex(row, 0), modelIndex(row, lastColumn)),
                                             QItemSelectionModel::Select);
            }
            clipboard->setCopiedSelection(selectionModel()->selection());
        }
        return;
    }
    if (!clipboard->isCopyingRowState() && !clipboard->getCopiedIndexes().isEmpty() && acceptClipBrdData()) {
        setCopyCellSelection();
        clipboard->setCopiedSelection(selectionModel()->selection());
    }
}

bool VYNAbstractTableView::acceptClipBrdData()
{
    return viewPrivate()->clipboard && acceptClipBrdData(viewPrivate()->clipboard->getCellRecords());
}

bool VYNAbstractTableView::acceptClipBrdData(const QMap<int, std::shared_ptr<IVYNRecord>> &records)
{
    if (!qobject_cast<VYNAbstractDataSourceModel *>(model()))
        return false;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (getRowByRecord(it.value()) != it.key())
            return false;
    }
    return true;
}

void VYNAbstractTableView::setCopyCellSelection()
{
    // x and width hold the first and last row, y and height the first and last column.
    const QRect bounds = viewPrivate()->clipboard->getCopiedBounds();
    const QModelIndex topLeft = modelIndex(bounds.x(), bounds.y());
    const QModelIndex bottomRight = modelIndex(bounds.width(), bounds.height());
    if (topLeft.isValid() && bottomRight.isValid())
        selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

// ---------------------------------------------------------------- cell paste

void VYNAbstractTableView::doPasteOperSlot(const VYNTableViewCopyType)
{
    if (!model() || !selectionModel())
        return;
    QList<QModelIndex> targets = VYNAbstractTableViewPrivate::sortedByRowThenColumn(this, selectedIndexes());
    if (!checkSelectionCopyEnable(targets))
        return;
    bool handle = true;
    emit queryNeedHandleOnPaste(targets, handle);
    if (!handle)
        return;
    const bool useCache = isUseCacheCopyContent();
    QString text;
    if (!useCache) {
        text = getSystemClipBoardText();
        if (text.isEmpty())
            return;
    }
    IVYNSQLiteModel *db = getDBModel();
    if (db)
        db->beginPauseEvent();
    viewPrivate()->inCellPaste = true;
    int rows = 0, columns = 0;
    const QModelIndex topLeft = targets.first();
    if (useCache)
        fillCellFromCacheOnPaste(targets, rows, columns);
    else
        fillCellFromSystemClipboardOnPaste(targets, text, rows, columns);
    setNewSelectionOnPaste({modelIndex(rowNo(topLeft), topLeft.column())}, rows, columns);
    viewPrivate()->inCellPaste = false;
    if (db)
        db->endPauseEvent();
}

void VYNAbstractTableView::fillCellFromSystemClipboardOnPaste(QList<QModelIndex> &targets, QString &text, int &rows,
                                                               int &columns)
{
    if (targets.isEmpty())
        return;
    if (text.endsWith(sLineBreak)) {
        text.chop(sLineBreak.length());
    } else if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
        text.replace(QLatin1Char('\n'), sLineBreak);
    }
    const QStringList lines = splitOutsideQuotes(text, sLineBreak);
    const QString cellSeparator = QStringLiteral("\t");

    emit onBeforePasteSignal();
    const int topRow = rowNo(targets.first());
    const int leftColumn = targets.first().column();
    doBeforePasteCheckOut(topRow, lines.count(), false);
    const int columnCount = model()->columnCount();
    for (int i = 0; i < lines.count() && topRow + i < getDataRowCount(); ++i) {
        const QStringList cells = splitOutsideQuotes(lines.at(i), cellSeparator);
        columns = 0;
        for (int j = 0; j < cells.count() && leftColumn + j < columnCount; ++j) {
            const QModelIndex index = modelIndex(topRow + i, leftColumn + j);
            const QModelIndex span = spanAt(topRow + i, leftColumn + j);
            const bool covered = span.isValid() && span != index;
            if (!covered && !isColumnHidden(leftColumn + j)) {
                QString cell = cells.at(j);
                if (cell.length() >= 2 && cell.startsWith(QLatin1Char('"')) && cell.endsWith(QLatin1Char('"'))) {
                    cell = dequotedStr(cell, QLatin1Char('"'));
                    cell.replace(sLineBreak, QStringLiteral("\n"));
                }
                setCellDataOnPaste(index, QVariant(cell));
            }
            ++columns;
        }
        ++rows;
    }
    emit onAfterPasteSignal();
}

void VYNAbstractTableView::fillCellFromCacheOnPaste(QList<QModelIndex> &targets, int &rows, int &columns)
{
    const QList<QStringList> contents = viewPrivate()->copiedContents;
    if (contents.isEmpty() || targets.isEmpty())
        return;
    emit onBeforePasteSignal();
    const int topRow = rowNo(targets.first());
    const int leftColumn = targets.first().column();
    // Other users may hold these records: they are checked out as on a text paste.
    doBeforePasteCheckOut(topRow, contents.count(), false);
    const int columnCount = model()->columnCount();
    for (int i = 0; i < contents.count() && topRow + i < getDataRowCount(); ++i) {
        const QStringList &cells = contents.at(i);
        columns = 0;
        for (int j = 0; j < cells.count() && leftColumn + j < columnCount; ++j) {
            if (!isColumnHidden(leftColumn + j))
                setCellDataOnPaste(modelIndex(topRow + i, leftColumn + j), QVariant(cells.at(j)));
            ++columns;
        }
        ++rows;
    }
    emit onAfterPasteSignal();
}

void VYNAbstractTableView::setCellDataOnPaste(const QModelIndex &index, const QVariant &value)
{
    if (value.toString() == invalidCopyCell)
        return;
    auto *delegate = qobject_cast<VYNDefaultItemDelegate *>(itemDelegate(index));
    bool editable = delegate && delegate->canEditable(index);
    GEditStyle style = esNone;
    if (delegate)
        style = delegate->editStyle(index, editable);
    if (editTriggers() == NoEditTriggers || !editable || style == esNone)
        return;
    bool handle = true;
    doSetDataOnPaste(index, value, handle);
    if (handle)
        model()->setData(index, value, Qt::EditRole);
}

void VYNAbstractTableView::setNewSelectionOnPaste(const QList<QModelIndex> &indexes, int rows, int columns)
{
    if (indexes.isEmpty() || !selectionModel())
        return;
    const QModelIndex first = indexes.first();
    const int row = rowNo(first);
    const QModelIndex last = modelIndex(row + rows - 1, first.column() + columns - 1);
    selectionModel()->select(QItemSelection(first, last.isValid() ? last : first),
                             QItemSelectionModel::ClearAndSelect);
}

void VYNAbstractTableView::doBeforePasteCheckOut(int rowBegin, int count, bool showPromptWindow)
{
    QList<int> ids;
    for (int i = 0; i < count && rowBegin + i < getDataRowCount(); ++i) {
        const std::shared_ptr<IVYNRecord> record = getRecordAtRow(rowBegin + i);
        if (record)
            ids.append(record->id());
    }
    if (!ids.isEmpty())
        emit beforePasteCheckOutSignal(ids, showPromptWindow);
}

void VYNAbstractTableView::doBeforeFillCellCheckOut(const QModelIndexList &modelList)
{
    if (!modelList.isEmpty())
        emit beforeFillCellCheckOutSignal(modelList);
}

// ---------------------------------------------------------------- after a record paste

void VYNAbstractTableView::onAfterPasteOperSlot(const IVYNRecordPtrList &results, const VYNTableViewCopyType copyType,
                                                bool showPasteOptions)
{
    if (copyType == TableViewCopy)
        onAfterPasteOperSlotForCopy(results, copyType, showPasteOptions);
    else if (copyType == TableViewCut && viewPrivate()->clipboard)
        viewPrivate()->clipboard->onPasteFinsh();
}

void VYNAbstractTableView::afterPasteSelectRecords(IVYNRecordPtrList results)
{
    onAfterPasteOperSlot(results, TableViewCopy, false);
}

void VYNAbstractTableView::onAfterPasteOperSlotForCopy(const IVYNRecordPtrList &results, const VYNTableViewCopyType,
                                                       bool showPasteOptions)
{
    if (results.isEmpty() || !selectionModel())
        return;
    selectionModel()->clearSelection();
    int smallest = -1, largest = -1;
    for (const IVYNRecordPtr &record : results) {
        const int row = getRowByRecord(record);
        if (row == -1)
            continue;
        smallest = smallest == -1 ? row : qMin(smallest, row);
        largest = qMax(largest, row);
    }
    if (smallest != -1 && largest != -1) {
        selectRows(smallest, largest);
        setNewSelectionOnPaste(VYNAbstractTableViewPrivate::sortedByRowThenColumn(this, selectedIndexes()), largest - smallest + 1,
                               horizontalHeader()->count());
    }
    const QPoint position = getPasteOptionsWidgetPos();
    VYNDefaultPasteOptionsWidget *options = viewPrivate()->pasteOptions;
    if (showPasteOptions && options && position != QPoint(-1, -1)) {
        options->move(position);
        options->show();
    }
}

QPoint VYNAbstractTableView::getPasteOptionsWidgetPos()
{
    const QList<QModelIndex> selected = VYNAbstractTableViewPrivate::sortedByRowThenColumn(this, selectedIndexes());
    if (selected.isEmpty())
        return QPoint(-1, -1);
    if (getDataRowCount() == 1)
        return calcSingleRowPasteOptionsWidgetPos();
    const int height = viewPrivate()->pasteOptions ? viewPrivate()->pasteOptions->height() : 0;
    const int headerHeight = horizontalHeader()->height();
    const int headerWidth = verticalHeader()->width();
    const QRect first = visualRect(selected.first());
    QRect last = visualRect(selected.last());
    last.moveLeft(first.left());
    if (first.top() + headerHeight < height) {
        if (last.top() + headerHeight > viewport()->height())
            return QPoint(headerWidth, headerHeight);
        return last.topLeft() + QPoint(headerWidth, headerHeight + height);
    }
    return first.topLeft() + QPoint(headerWidth, headerHeight - height);
}

QPoint VYNAbstractTableView::calcSingleRowPasteOptionsWidgetPos()
{
    return QPoint(verticalHeader()->width(), 2 * horizontalHeader()->height());
}

// ---------------------------------------------------------------- range fill

bool VYNAbstractTableView::canRangeFill(const QRect &cells)
{
    return cells.left() == cells.right() && cells.top() == cells.bottom();
}

void VYNAbstractTableView::doRangeFill(QRect source, QPoint end)
{
    VYNAbstractTableViewPrivate *d = viewPrivate();
    d->rangeFillSource = source;
    d->rangeFillEndRow = end.y();
    beginPauseUpdate();
    IVYNSQLiteModel *db = getDBModel();
    if (db)
        db->beginPauseEvent();
    if (d->rangeFillEndRow < source.top())
        doRangeFillBottomToTop();
    else if (d->rangeFillEndRow > source.bottom())
        doRangeFillTopToBottom();
    if (db)
        db->endPauseEvent();
    endPauseUpdate(true, true, false);
}

void VYNAbstractTableView::doRangeFillTopToBottom()
{
    const QRect source = viewPrivate()->rangeFillSource;
    emit onBeforeRangeFillSignal();
    for (int visual = source.left(); visual <= source.right(); ++visual) {
        const int column = horizontalHeader()->logicalIndex(visual);
        copyIndexData(modelIndex(source.top(), column), getDstDColDataIndexRangeFill(column, true));
    }
    emit onAfterRangeFillSignal();
}

void VYNAbstractTableView::doRangeFillBottomToTop()
{
    const QRect source = viewPrivate()->rangeFillSource;
    emit onBeforeRangeFillSignal();
    for (int visual = source.left(); visual <= source.right(); ++visual) {
        const int column = horizontalHeader()->logicalIndex(visual);
        copyIndexData(modelIndex(source.top(), column), getDstDColDataIndexRangeFill(column, false));
    }
    emit onAfterRangeFillSignal();
}

QVector<QModelIndex> VYNAbstractTableView::getDstDColDataIndexRangeFill(int column, bool downwards)
{
    const QRect source = viewPrivate()->rangeFillSource;
    const int end = viewPrivate()->rangeFillEndRow;
    QVector<QModelIndex> targets;
    if (downwards) {
        for (int row = source.bottom() + 1; row <= end; ++row)
            targets.append(modelIndex(row, column));
    } else {
        for (int row = source.top() - 1; row >= end; --row)
            targets.append(modelIndex(row, column));
    }
    return targets;
}

void VYNAbstractTableView::copyIndexData(const QModelIndex &source, const QVector<QModelIndex> &targets)
{
    bool handle = true;
    doQueryNeedHandleAll(source, targets, handle);
    if (!handle)
        return;
    if (!targets.isEmpty())
        doBeforeFillCellCheckOut(targets.toList());
    const QVariant value = source.data(Qt::DisplayRole);
    for (const QModelIndex &target : targets) {
        handle = true;
        doQueryNeedHandle(source, target, handle);
        if (handle && target.model())
            const_cast<QAbstractItemModel *>(target.model())->setData(target, value, Qt::EditRole);
    }
}

// ---------------------------------------------------------------- drag

void VYNAbstractTableView::startDrag(Qt::DropActions supportedActions)
{
    if (!viewPrivate()->transparentDrag) {
        OstrelFooterTableView::startDrag(supportedActions);
        return;
    }
    QModelIndexList indexes;
    for (const QModelIndex &index : selectedIndexes()) {
        if (model()->flags(index) & Qt::ItemIsDragEnabled)
            indexes.append(index);
    }
    if (indexes.isEmpty())
        return;
    QMimeData *data = model()->mimeData(indexes);
    if (!data)
        return;
    QRect rect;
    const QPixmap pixmap = renderToPixmap(indexes, &rect);
    rect.adjust(horizontalOffset(), verticalOffset(), 0, 0);
    auto *drag = new QDrag(this);
    drag->setPixmap(pixmap);
    drag->setMimeData(data);
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
    Qt::DropAction action = Qt::IgnoreAction;
    if (defaultDropAction() != Qt::IgnoreAction && (supportedActions & defaultDropAction()))
        action = defaultDropAction();
    else if ((supportedActions & Qt::CopyAction) && dragDropMode() != InternalMove)
        action = Qt::CopyAction;
    drag->exec(supportedActions, action);
}

QPixmap VYNAbstractTableView::renderToPixmap(const QList<QModelIndex> &indexes, QRect *rect)
{
    QList<QPair<QRect, QModelIndex>> pairs;
    QRect bounds;
    const QRect visible = viewport()->rect();
    for (const QModelIndex &index : indexes) {
        const QRect cell = visualRect(index);
        if (!cell.intersects(visible))
            continue;
        pairs.append({cell, index});
        bounds |= cell;
    }
    if (rect)
        *rect = bounds;
    if (pairs.isEmpty())
        return QPixmap();
    QPixmap pixmap(bounds.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (const auto &pair : pairs) {
        auto *delegate = qobject_cast<VYNDefaultItemDelegate *>(itemDelegate(pair.second));
        if (!delegate)
            continue;
        KVDStyleOptionViewItem option;
        static_cast<QStyleOptionViewItem &>(option) = viewOptions();
        option.version = KVDStyleOptionViewItem::Version;
        option.rect = pair.first.translated(-bounds.topLeft());
        delegate->itemPaint(&painter, &option, pair.second);
    }
    return pixmap;
}

bool VYNAbstractTableView::drawCustomDragingBackground(const QModelIndex &index)
{
    return state() == DraggingState && selectedIndexes().contains(index);
}

// ---------------------------------------------------------------- hooks for subclasses

void VYNAbstractTableView::doSetDataOnPaste(const QModelIndex &, const QVariant &, bool &) {}

void VYNAbstractTableView::doQueryNeedHandle(const QModelIndex &, const QModelIndex &, bool &) {}

void VYNAbstractTableView::doQueryNeedHandleAll(const QModelIndex &, const QVector<QModelIndex> &, bool &) {}

QRect VYNAbstractTableView::rangeFillSourceRect() const { return viewPrivate()->rangeFillSource; }

int VYNAbstractTableView::rangeFillEndRow() const { return viewPrivate()->rangeFillEndRow; }
