#pragma once

class KVDTableView;

#include "vyndbcontrol_global.h"

#include <QList>
#include <QModelIndex>
#include <QRect>
#include <QStringList>
#include <QVariant>

class QTimer;
class VYNDefaultPasteOptionsWidget;
class VYNDefaultTableViewClipbrd;

// State of a record grid that subclasses extend by deriving from this class.
class VYNDBCONTROL_EXPORT VYNAbstractTableViewPrivate
{
public:
    VYNAbstractTableViewPrivate() = default;
    virtual ~VYNAbstractTableViewPrivate() = default;

    bool allowCut = false;
    // The grid's row-height fitting switches, kept by blockCalcSuitRowHeight.
    bool savedResizeRowsToContentsForAll = false;
    bool savedResizeRowsByAllColumns = false;

    // Copy and paste. The clipboard is owned; the pop-up and the timer are children of the view.
    VYNDefaultTableViewClipbrd *clipboard = nullptr;
    VYNDefaultPasteOptionsWidget *pasteOptions = nullptr;
    QTimer *copyStateTimer = nullptr;
    // The last copied range as cell texts, row by row.
    QList<QStringList> copiedContents;
    bool allowCopy = false;
    bool allowPaste = false;
    int copyFramePhase = 0;
    bool inCellPaste = false;
    bool copyStateMutex = false;
    bool transparentDrag = false;

    // Ordered by the grid's rows (tree rows, not rows under each parent), then columns.
    static QList<QModelIndex> sortedByRowThenColumn(const KVDTableView *view, QList<QModelIndex> indexes);
    // The text a cell is copied as: empty for null, date-times in one fixed form.
    static QString copyCellText(const QVariant &value);
    // Cells holding these characters are quoted so that a paste keeps them whole.
    static bool needsQuotes(const QString &text);

    // Range fill under way.
    QRect rangeFillSource;
    int rangeFillEndRow = -1;
};
