#pragma once

#include <Qt>

// Item data roles of the table-view library; the values are fixed because
// models of other libraries answer them by number.
enum KVDItemDataRole {
    FloatTextRole = 27,
    DecorationPositionRole = 28,
    CommentRole = Qt::UserRole + 5,
    TextMarginsRole = Qt::UserRole + 6,
    RowHeaderTextRole = Qt::UserRole + 7,
    FooterRowCountRole = Qt::UserRole + 8,
    DiagonalDownRole = Qt::UserRole + 9,
    DiagonalUpRole = Qt::UserRole + 10,
    RowHeaderDecorationRole = Qt::UserRole + 14,
    RowHeaderAlignmentRole = Qt::UserRole + 16,
    RowHeaderFontRole = Qt::UserRole + 17,
    DecorationAlignmentRole = Qt::UserRole + 19,
    CloseButtonIconRole = Qt::UserRole + 25,
    CloseButtonToolTipRole = Qt::UserRole + 26,
    ItemStyleStateRole = Qt::UserRole + 54,
    ItemStyleDataRole = Qt::UserRole + 55,
    ExcludeFromCheckRole = Qt::UserRole + 57,
    IncludeInCheckRole = Qt::UserRole + 58,
    IsExcludedFromCheckRole = Qt::UserRole + 59,
    RangeFillMaskRole = Qt::UserRole + 60,
    CooperativeOfficeRole = Qt::UserRole + 64,
    CheckBoxAlignmentRole = Qt::UserRole + 65,
    DisplayTypeRole = Qt::UserRole + 66,
    EditorFontRole = Qt::UserRole + 67,
};
