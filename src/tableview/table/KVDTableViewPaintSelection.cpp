#include "KVDTableView.h"

#include "KVDItemSelectionModel.h"
#include "OstrelHeaderView.h"
#include "internal/KVDTableViewPrivate.h"

namespace {

// Range filling allowed along rows or columns, and while an editor is open.
constexpr int FillDirections = 1 | 2;
constexpr int FillInEditing = 4;

} // namespace

bool KVDTableViewPrivate::allowRangeFill(const QRect &cells)
{
    if (!cells.isValid() || !(rangeFillingStyle & FillDirections))
        return false;
    if (state == OstrelAbstractItemView::EditingState && !(rangeFillingStyle & FillInEditing))
        return false;
    return q()->canRangeFill(cells) && !isInMutiSelect && selectionModel;
}

QRect KVDTableViewPrivate::calcRangeFillHandleRect(const QRect &selection, bool show)
{
    rangeFillHandleRect = QRect();
    if (!show)
        return QRect();
    QRect handle(0, 0, 5, 5);
    switch (rangeFillHandlePosition) {
    case 0:
        rangeFillHandleRect = QRect(selection.left() + 1, selection.bottom() - 1, 4, 4);
        handle.moveTopLeft(rangeFillHandleRect.topLeft());
        break;
    case 2:
        rangeFillHandleRect = QRect(selection.right() - 1, selection.top() + 1, 4, 4);
        handle.moveTopRight(rangeFillHandleRect.topRight());
        break;
    default:
        rangeFillHandleRect = QRect(selection.right() - 1, selection.bottom() - 1, 4, 4);
        handle.moveBottomRight(rangeFillHandleRect.bottomRight());
        break;
    }
    return handle;
}
