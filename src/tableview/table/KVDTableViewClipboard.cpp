#include "KVDTableView.h"

#include "GHeaderSpanCollection.h"
#include "KVDHeaderSpan.h"
#include "KVDItemSelectionModel.h"
#include "OstrelDefaultItemDelegate.h"
#include "OstrelMultiHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

#include <kvdcommon.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace {
const char *DateTimeCopyPattern = "yyyy-MM-dd hh:mm:ss";

const OstrelMultiHeaderView *multiHeader(const OstrelHeaderView *header)
{
    return qobject_cast<const OstrelMultiHeaderView *>(header);
}

QList<KVDHeaderSpan *> spansOf(const OstrelMultiHeaderView *header)
{
    QList<KVDHeaderSpan *> spans;
    if (GHeaderSpanCollection *collection = header->headerData()) {
        for (int i = 0; i < collection->count(); ++i) {
            if (KVDHeaderSpan *span = collection->span(i))
                spans << span;
        }
    }
    return spans;
}

QString cornerCell() { return QStringLiteral("<td data-cell-type=\"CommonHeader\"></td>"); }
} // namespace

bool KVDTableView::allowCopy() const { return d_func()->allowCopy; }

void KVDTableView::setAllowCopy(bool allow) { d_func()->allowCopy = allow; }

bool KVDTableView::allowPaste() const { return d_func()->allowPaste; }

void KVDTableView::setAllowPaste(bool allow) { d_func()->allowPaste = allow; }

bool KVDTableView::copyOrPastOperation(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) && d_func()->allowCopy) {
        copyTextFromSelections(nullptr, false);
        event->accept();
        return true;
    }
    if (event->matches(QKeySequence::Paste) && d_func()->allowPaste) {
        pasteFromClipboard();
        event->accept();
        return true;
    }
    return false;
}

QString KVDTableViewPrivate::cellCopyText(const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (value.isNull())
        return QString();
    try {
        if (value.userType() == QMetaType::QDateTime)
            return dateTimeToStr(value.toDateTime(), QString::fromLatin1(DateTimeCopyPattern));
        return variantToString(value);
    } catch (...) {
        return QString();
    }
}

QString KVDTableViewPrivate::getContentsFromSelection(const QRect &rect) const
{
    QString text;
    for (int r = rect.top(); r <= rect.bottom(); ++r) {
        for (int c = rect.left(); c <= rect.right(); ++c) {
            QString cell = cellCopyText(modelIndex(r, c));
            cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
            text += cell;
            if (c < rect.right())
                text += QLatin1Char('\t');
            else if (r < rect.bottom())
                text += sLineBreak;
        }
    }
    return text;
}

QString KVDTableView::getContentsFromOrderedIndexList(const QList<QModelIndex> &)
{
    const QRect rect = d_func()->visualRectForSelection();
    QString text;
    for (int r = rect.top(); r <= rect.bottom(); ++r) {
        for (int c = rect.left(); c <= rect.right(); ++c) {
            QString cell = d_func()->cellCopyText(modelIndex(r, c));
            cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
            text += cell;
            if (c < rect.right())
                text += QLatin1Char('\t');
            else if (r < rect.bottom())
                text += sLineBreak;
        }
    }
    return text;
}

void KVDTableViewPrivate::insertOneRowCopyText(int row, int firstColumn, int lastColumn, QString &out) const
{
    for (int c = firstColumn; c <= lastColumn; ++c)
        out += QStringLiteral("<td data-cell-type=\"Ordinary\">%1</td>").arg(cellCopyText(modelIndex(row, c)));
}

QString KVDTableViewPrivate::getHtmlContentsFromSelection(const QRect &rect) const
{
    const int left = rect.left();
    const int right = rect.right();
    const int top = rect.top();
    const int bottom = rect.bottom();
    const bool verticalShown = verticalHeader && !verticalHeader->isHidden();
    const bool horizontalShown = horizontalHeader && !horizontalHeader->isHidden();
    const OstrelMultiHeaderView *multiVertical = verticalShown ? multiHeader(verticalHeader) : nullptr;
    const OstrelMultiHeaderView *multiHorizontal = horizontalShown ? multiHeader(horizontalHeader) : nullptr;

    int cornerWidth = verticalShown ? 1 : 0;
    if (multiVertical) {
        cornerWidth = 0;
        for (const KVDHeaderSpan *span : spansOf(multiVertical))
            cornerWidth = qMax(cornerWidth, span->lastColumn - span->firstColumn + 1);
    }
    int headerHeight = horizontalShown ? 1 : 0;
    if (multiHorizontal) {
        headerHeight = 0;
        for (const KVDHeaderSpan *span : spansOf(multiHorizontal))
            headerHeight = qMax(headerHeight, span->lastRow - span->firstRow + 1);
    }
    QString corner;
    for (int i = 0; i < cornerWidth; ++i)
        corner += cornerCell();

    QString rows;
    if (multiHorizontal) {
        QList<KVDHeaderSpan *> taken;
        for (KVDHeaderSpan *span : spansOf(multiHorizontal)) {
            if (span->lastColumn >= left && span->firstColumn <= right)
                taken << span;
        }
        for (int k = 0; k < headerHeight; ++k) {
            QString row = corner;
            for (const KVDHeaderSpan *span : qAsConst(taken)) {
                if (span->firstRow != k)
                    continue;
                row += QStringLiteral("<td data-cell-type=\"HorizontalHeader\" colspan=%1 rowspan=%2>%3</td>")
                           .arg(qMin(span->lastColumn, right) - qMax(span->firstColumn, left) + 1)
                           .arg(span->lastRow - span->firstRow + 1)
                           .arg(span->text);
            }
            rows += QStringLiteral("<tr>%1</tr>").arg(row);
        }
    } else if (horizontalShown) {
        QString row = corner;
        for (int c = left; c <= right; ++c)
            row += QStringLiteral("<td data-cell-type=\"HorizontalHeader\">%1</td>")
                       .arg(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        rows += QStringLiteral("<tr>%1</tr>").arg(row);
    }

    if (multiVertical) {
        QString row;
        int previous = -1;
        for (const KVDHeaderSpan *span : spansOf(multiVertical)) {
            if (span->lastRow < top || span->firstRow > bottom)
                continue;
            const int t = qMax(span->firstRow, top);
            const int b = qMin(span->lastRow, bottom);
            if (previous != t && previous != -1) {
                insertOneRowCopyText(previous, left, right, row);
                row += QStringLiteral("</tr><tr>");
            }
            row += QStringLiteral("<td data-cell-type=\"VerticalHeader\" colspan=%1 rowspan=%2>%3</td>")
                       .arg(span->lastColumn - span->firstColumn + 1)
                       .arg(b - t + 1)
                       .arg(span->text);
            previous = t;
        }
        if (previous != -1)
            insertOneRowCopyText(previous, left, right, row);
        rows += QStringLiteral("<tr>%1</tr>").arg(row);
    } else {
        for (int r = top; r <= bottom; ++r) {
            QString row;
            if (verticalShown)
                row += QStringLiteral("<td data-cell-type=\"VerticalHeader\">%1</td>")
                           .arg(model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString());
            insertOneRowCopyText(r, left, right, row);
            rows += QStringLiteral("<tr>%1</tr>").arg(row);
        }
    }
    return QStringLiteral("<html><body><table>%1</table></body></html>").arg(rows);
}

bool KVDTableView::checkSelectionCopyEnable(const QList<QModelIndex> &indexes) const
{
    const KVDTableViewPrivate *d = d_func();
    const QRect rect = d->visualRectForSelection();
    if (!rect.isValid() || rect.top() < 0 || indexes.isEmpty())
        return false;
    const int h = rect.height();
    const int w = rect.width();
    const QModelIndex &first = indexes.first();
    const QModelIndex &last = indexes.last();
    return indexes.size() % h == 0 && (h < 2 || h + d->rowNo(first) - 1 >= d->rowNo(last))
        && (w < 2 || w + d->columnNo(first) - 1 >= d->columnNo(last));
}

QString KVDTableView::copyTextFromSelections(bool *, bool withHtml)
{
    KVDTableViewPrivate *d = d_func();
    if (d->isEmptyModel() || !d->selectionModel || d->selectionModel->selection().isEmpty())
        return QString();
    QModelIndexList indexes = d->selectionModel->selectedIndexes();
    std::sort(indexes.begin(), indexes.end());
    if (!checkSelectionCopyEnable(indexes))
        return QLatin1String("");
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    const QRect rect = d->visualRectForSelection();
    const QString text = d->getContentsFromSelection(rect);
    if (!withHtml) {
        clipboard->setText(text, QClipboard::Clipboard);
        return text;
    }
    const QString html = d->getHtmlContentsFromSelection(rect);
    auto *data = new QMimeData;
    data->setHtml(html);
    data->setText(text);
    clipboard->setMimeData(data, QClipboard::Clipboard);
    return html;
}

bool KVDTableView::pasteFromClipboard()
{
    KVDTableViewPrivate *d = d_func();
    if (d->isEmptyModel() || !d->selectionModel || d->selectionModel->selection().size() != 1)
        return false;
    QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty())
        return false;
    QModelIndexList indexes = d->selectionModel->selectedIndexes();
    std::sort(indexes.begin(), indexes.end());
    if (indexes.isEmpty())
        return false;
    const int row = d->rowNo(indexes.first());
    const int column = indexes.first().column();
    int rowCount = 0;
    int colCount = 0;
    fillCellsOnClipBoardText(row, column, text, rowCount, colCount);
    d->doSelect(modelIndex(row, column), modelIndex(row + rowCount - 1, column + colCount - 1),
                QItemSelectionModel::ClearAndSelect);
    return true;
}

void KVDTableView::fillCellsOnClipBoardText(int row, int column, QString &text, int &rowCount, int &colCount)
{
    KVDTableViewPrivate *d = d_func();
    if (text.endsWith(QLatin1Char('\n')))
        text = stringReplace(leftStr(text, text.length() - 1), QStringLiteral("\n"), sLineBreak);
    const QStringList lines = text.split(sLineBreak, Qt::KeepEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        if (row + i >= d->rowCount())
            break;
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        colCount = 0;
        for (int j = 0; j < fields.size(); ++j) {
            if (column + j >= d->columnCount())
                break;
            const QModelIndex cell = modelIndex(row + i, column + j);
            OstrelDefaultItemDelegate *delegate = d->delegateForIndex(cell);
            if (delegate && delegate->editable(cell)) {
                bool readOnly = false;
                const int style = int(delegate->editStyle(cell, readOnly));
                if (editTriggers() != NoEditTriggers && !readOnly && style != 0)
                    model()->setData(cell, fields.at(j), Qt::EditRole);
            }
            ++colCount;
        }
        ++rowCount;
    }
}
