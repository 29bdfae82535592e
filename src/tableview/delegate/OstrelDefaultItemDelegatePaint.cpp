#include "OstrelDefaultItemDelegate.h"

#include "OstrelDefaultItemDelegatePrivate.h"
#include "KVDItemDataRole.h"
#include "ostreldrawsymbols.h"

#include "GToolTipFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>


QString ostrelValueText(const QModelIndex &index, const QVariant &value);

namespace {
QIcon::Mode iconMode(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QIcon::Disabled;
    return state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal;
}

QIcon::State iconState(QStyle::State state)
{
    return state & QStyle::State_Open ? QIcon::On : QIcon::Off;
}

QStyle *optionStyle(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}
}

void OstrelDefaultItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    auto *d = const_cast<OstrelDefaultItemDelegatePrivate *>(d_func());
    if (!index.isValid())
        return;
    d->displayValue = index.model()->data(index, Qt::DisplayRole);
    painter->setPen(option.palette.color(QPalette::Text));
    switch (d->displayValue.userType()) {
    case QMetaType::Bool:
        paintBool(painter, option, index);
        break;
    case QMetaType::QImage:
        paintImg(painter, option, index);
        break;
    case QMetaType::Int:
        paintNormalType(painter, option, index);
        break;
    case QMetaType::Double:
        paintDouble(painter, option, index);
        break;
    case QMetaType::QColor:
        paintColor(painter, option, index);
        break;
    default: {
        const GDisplayType type = const_cast<OstrelDefaultItemDelegate *>(this)->queryDisplayType(index);
        if (type == dtNormal)
            paintNormalType(painter, option, index);
        else
            paintSpecialType(painter, option, index, type);
        break;
    }
    }
    showCurIndexTooltip(index, true);
}

void OstrelDefaultItemDelegate::paintNormalType(QPainter *painter, const QStyleOptionViewItem &option,
                                                const QModelIndex &index) const
{
    auto *d = const_cast<OstrelDefaultItemDelegatePrivate *>(d_func());
    QStyleOptionViewItem opt = setOptions(index, option);
    painter->save();

    QPixmap pixmap;
    QRect decorationRect;
    const QVariant decorationValue = index.data(Qt::DecorationRole);
    if (decorationValue.isValid()) {
        pixmap = decoration(opt, decorationValue);
        opt.decorationPosition = QStyleOptionViewItem::Position(index.data(DecorationPositionRole).toInt());
        const QVariant alignment = index.data(DecorationAlignmentRole);
        if (alignment.isValid() && !alignment.isNull() && alignment.toInt() != 0)
            opt.decorationAlignment = Qt::Alignment(alignment.toInt());
        if (decorationValue.userType() == QMetaType::QIcon) {
            d->tmpIcon = qvariant_cast<QIcon>(decorationValue);
            d->tmpIconMode = iconMode(option.state);
            d->tmpIconState = iconState(option.state);
            decorationRect = QRect(QPoint(0, 0), d->tmpIcon.actualSize(option.decorationSize,
                                                                      QIcon::Mode(d->tmpIconMode),
                                                                      QIcon::State(d->tmpIconState)));
        } else {
            d->tmpIcon = QIcon();
            decorationRect = QRect(QPoint(0, 0), pixmap.size());
        }
    } else {
        d->tmpIcon = QIcon();
    }

    QString text;
    QRect displayRect;
    if (d->displayValue.isValid() && !d->displayValue.isNull()) {
        text = ostrelValueText(index, d->displayValue);
        displayRect = textRectangle(textLayoutBounds(opt), opt.font, text);
    }

    QRect checkRect;
    Qt::CheckState checkState = Qt::Unchecked;
    const QVariant checkValue = index.data(Qt::CheckStateRole);
    if (checkValue.isValid()) {
        checkState = Qt::CheckState(checkValue.toInt());
        checkRect = doCheck(opt, opt.rect, checkValue);
    }

    innerDoLayout(opt, &checkRect, &decorationRect, &displayRect, false);
    drawEditStyleDraw(painter, opt, displayRect);
    drawCheck(painter, opt, checkRect, checkState);
    drawDecoration(painter, opt, decorationRect, pixmap);
    drawDiagonal(painter, displayRect, index);
    drawDisplay(painter, opt, displayRect, text);
    drawFocus(painter, opt, displayRect);
    painter->restore();
}

QRect OstrelDefaultItemDelegate::boolCheckRect(const QStyleOptionViewItem &option, const QVariant &value,
                                               const QModelIndex &index) const
{
    QRect check = doCheck(option, option.rect, value);
    check.moveCenter(option.rect.center());
    const QVariant alignment = index.data(CheckBoxAlignmentRole);
    if (alignment.isValid() && (Qt::Alignment(alignment.toInt()) & Qt::AlignLeft)) {
        const int inset = (option.rect.height() - check.height()) / 2;
        check.moveTopLeft(QPoint(option.rect.x() + inset, option.rect.y() + inset));
    }
    return check;
}

void OstrelDefaultItemDelegate::paintBool(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    Q_D(const OstrelDefaultItemDelegate);
    QStyleOptionViewItem opt = option;
    bool readOnly = false;
    const GEditStyle style = const_cast<OstrelDefaultItemDelegate *>(this)->editStyle(index, readOnly);
    if (style == esNone || readOnly)
        opt.state &= ~QStyle::State_Enabled;
    const Qt::CheckState state = d->displayValue.isNull() ? Qt::PartiallyChecked
        : d->displayValue.toBool()                        ? Qt::Checked
                                                          : Qt::Unchecked;
    const QRect check = boolCheckRect(opt, d->displayValue, index);
    drawCheck(painter, opt, check, state);
    drawFocus(painter, opt, check);
}

void OstrelDefaultItemDelegate::paintColor(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    Q_D(const OstrelDefaultItemDelegate);
    const QRect r = option.rect.adjusted(8, 4, -10, -6);
    QPixmap block(r.size());
    block.fill(qvariant_cast<QColor>(d->displayValue));
    painter->drawPixmap(r, block);
    painter->drawRect(r);
}

void OstrelDefaultItemDelegate::paintDouble(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    auto *d = const_cast<OstrelDefaultItemDelegatePrivate *>(d_func());
    auto *self = const_cast<OstrelDefaultItemDelegate *>(this);
    bool readOnly = false;
    if (self->editStyle(index, readOnly) == esLineWidth) {
        const QRect r = option.rect.adjusted(8, 4, -10, -6);
        const double width = d->displayValue.toDouble();
        painter->save();
        QPen pen = painter->pen();
        pen.setColor(Qt::black);
        pen.setWidthF(width);
        painter->setPen(pen);
        const int middle = (r.top() + r.bottom()) / 2;
        if (width != 0)
            painter->drawLine(r.left(), middle, r.right(), middle);
        painter->restore();
        return;
    }
    QString text;
    emit self->onQueryFloatOrDoubleViewFormat(index, text);
    if (text.isEmpty()) {
        paintNormalType(painter, option, index);
        return;
    }
    // The owner's text, laid out as a plain item would be.
    QStyleOptionViewItem opt = option;
    QImage picture;
    QRect decorationRect;
    const QVariant decorationValue = index.data(Qt::DecorationRole);
    if (decorationValue.isValid()) {
        picture = decoration(opt, decorationValue).toImage();
        decorationRect = QRect(QPoint(0, 0), picture.size());
    }
    QRect displayRect = textRectangle(textLayoutBounds(opt), opt.font, text);
    QRect checkRect;
    const QVariant checkValue = index.data(Qt::CheckStateRole);
    if (checkValue.isValid()) {
        d->displayValue = checkValue;
        checkRect = doCheck(opt, opt.rect, checkValue);
    }
    innerDoLayout(opt, &checkRect, &decorationRect, &displayRect, false);
    if (!picture.isNull())
        painter->drawImage(decorationRect, picture);
    drawDisplay(painter, opt, displayRect, text);
    drawFocus(painter, opt, displayRect);
}

void OstrelDefaultItemDelegate::paintImg(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    Q_D(const OstrelDefaultItemDelegate);
    const QStyleOptionViewItem opt = setOptions(index, option);
    GAspectRatioMode mode = garNaturalSize;
    emit const_cast<OstrelDefaultItemDelegate *>(this)->onQueryImageAspectRatioMode(index, mode);
    drawFocus(painter, opt, opt.rect);
    QImage image = qvariant_cast<QImage>(d->displayValue);
    const QRect cell = opt.rect;
    if (mode == garKeepAspectRatio || mode == garKeepAspectRatioByExpanding)
        image = image.scaled(cell.width() - 2, cell.height() - 2, Qt::AspectRatioMode(mode), Qt::FastTransformation);
    const int y = cell.top() + cell.height() / 2 - image.height() / 2;
    int x;
    if (opt.displayAlignment & Qt::AlignLeft)
        x = cell.left() + 1;
    else if (opt.displayAlignment & Qt::AlignRight)
        x = cell.right() - image.width();
    else
        x = cell.left() + cell.width() / 2 - image.width() / 2;
    switch (mode) {
    case garKeepAspectRatio:
    case garKeepAspectRatioByExpanding:
        painter->drawImage(QPoint(x + 1, y), image);
        break;
    case garIgnoreAspectRatio:
        painter->drawImage(QRect(cell.left() - 1, cell.top() - 1, cell.width() - 2, cell.height() - 2), image);
        break;
    default:
        painter->save();
        painter->setClipRect(cell, Qt::IntersectClip);
        painter->drawImage(QPoint(x, y), image);
        painter->restore();
        break;
    }
}

void OstrelDefaultItemDelegate::paintSpecialType(QPainter *painter, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index, int displayType) const
{
    Q_D(const OstrelDefaultItemDelegate);
    QStyleOptionViewItem opt = setOptions(index, option);
    opt.rect = option.rect;
    QPixmap pixmap;
    QRect decorationRect;
    const QVariant decorationValue = index.data(Qt::DecorationRole);
    if (decorationValue.isValid()) {
        pixmap = decoration(opt, decorationValue);
        decorationRect = QRect(QPoint(0, 0), pixmap.size());
    }
    const QString text = d->displayValue.toString();
    QRect textRect = textRectangle(textLayoutBounds(opt), opt.font, text);
    const QRect unplaced = textRect;
    QRect noCheck;
    innerDoLayout(opt, &noCheck, &decorationRect, &textRect, false);

    const QVariant margins = index.data(TextMarginsRole);
    if (margins.isValid()) {
        const uint packed = margins.toUInt();
        const int left = (packed >> 16) & 0xFF;
        const int top = (packed & 0xFE) >> 1;
        textRect.adjust(left, top, -left, -top);
    }
    const QColor color = getCellTextColor(opt, index);
    if (color.isValid()) {
        opt.palette.setBrush(QPalette::All, QPalette::Text, color);
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, color);
    }

    painter->save();
    switch (displayType) {
    case dtLink: {
        if (!pixmap.isNull())
            painter->drawImage(decorationRect, pixmap.toImage());
        painter->setPen(opt.palette.color(QPalette::Text));
        QFont font = opt.font;
        font.setUnderline(true);
        painter->setFont(font);
        painter->drawText(textRect, Qt::AlignVCenter, text);
        break;
    }
    case dtRichText:
        paintRichTextType(painter, option, index);
        break;
    case dtDiameter:
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Text));
        drawDiaSymbol(painter, int(d->factor * 100), text, opt.displayAlignment, textRect);
        break;
    case dtMeter:
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Text));
        drawTextMx(painter, text, opt.displayAlignment, textRect);
        break;
    default:
        paintUserCustomsType(painter, option, index);
        break;
    }
    painter->restore();
    drawFocus(painter, opt, unplaced);
}

void OstrelDefaultItemDelegate::drawBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    if (option.backgroundBrush == QBrush())
        return;
    const QPointF origin = painter->brushOrigin();
    painter->setBrushOrigin(option.rect.topLeft());
    painter->fillRect(option.rect, option.backgroundBrush);
    painter->setBrushOrigin(origin);
}

void OstrelDefaultItemDelegate::drawFocus(QPainter *, const QStyleOptionViewItem &, const QRect &) const
{
}

void OstrelDefaultItemDelegate::drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                                          Qt::CheckState state) const
{
    if (!rect.isValid() || rect.width() >= option.rect.width() || rect.height() >= option.rect.height())
        return;
    QStyleOptionViewItem opt = option;
    opt.rect = rect;
    opt.styleObject = nullptr;
    opt.state &= ~(QStyle::State_Sunken | QStyle::State_HasFocus | QStyle::State_MouseOver);
    switch (state) {
    case Qt::Unchecked:
        opt.state |= QStyle::State_Off;
        break;
    case Qt::PartiallyChecked:
        opt.state |= QStyle::State_NoChange;
        break;
    case Qt::Checked:
        opt.state |= QStyle::State_On;
        break;
    }
    optionStyle(option)->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &opt, painter, option.widget);
}

void OstrelDefaultItemDelegate::drawDiagonal(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen = painter->pen();
    const int down = index.data(DiagonalDownRole).toInt();
    if (down != 0) {
        pen.setWidth(down);
        painter->setPen(pen);
        painter->drawLine(rect.topLeft(), rect.bottomRight());
    }
    const int up = index.data(DiagonalUpRole).toInt();
    if (up != 0) {
        pen.setWidth(up);
        painter->setPen(pen);
        painter->drawLine(rect.bottomLeft(), rect.topRight());
    }
    painter->restore();
}

namespace {
QRect buttonCell(const QRect &textRect)
{
    return QRect(textRect.right() - 18, textRect.top() - 1, 19, textRect.height() + 2);
}

QRect arrowCell(const QRect &textRect, const QWidget *view, QStyle *style)
{
    QStyleOptionComboBox box;
    box.rect = textRect;
    box.state = QStyle::State_Enabled;
    box.editable = true;
    box.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxArrow;
    return style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow, view);
}

QStyleOptionSpinBox spinOption(const QRect &textRect)
{
    QStyleOptionSpinBox spin;
    QSpinBox plain;
    spin.initFrom(&plain);
    spin.rect = textRect;
    spin.state |= QStyle::State_Enabled;
    spin.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    spin.frame = false;
    spin.subControls &= ~QStyle::SC_SpinBoxFrame;
    return spin;
}

void drawCentred(QPainter *painter, const QRect &cell, const QString &path)
{
    const QPixmap picture(path);
    painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, picture.size(), cell), picture);
}
}

void OstrelDefaultItemDelegate::drawEditStyleDraw(QPainter *painter, QStyleOptionViewItem &option,
                                                  QRect &textRect) const
{
    if (!option.index.isValid() || !tableShouldDoEditorDraw(option.index) || !editable(option.index))
        return;
    bool readOnly = false;
    const GEditStyle style = const_cast<OstrelDefaultItemDelegate *>(this)->editStyle(option.index, readOnly);
    QStyle *viewStyle = tableStyle();
    const QWidget *view = tableWidget();
    int taken = 0;
    switch (style) {
    case esPlainButtonEdit:
    case esLineButtonEdit:
        drawCentred(painter, buttonCell(textRect), QStringLiteral(":/KVD/icons/KVDLineButtonEditEx-ellipsis.png"));
        taken = buttonCell(textRect).width();
        break;
    case esDropDownWindowEllipsis:
        drawCentred(painter, buttonCell(textRect), QStringLiteral(":/KVD/icons/KVDWindowComboBoxEx-ellipsis.png"));
        taken = buttonCell(textRect).width();
        break;
    case esDateTime: {
        const QRect arrow = arrowCell(textRect, view, viewStyle);
        drawCentred(painter, arrow.adjusted(-8, 0, 0, 0), QStringLiteral(":/KVD/icons/calendar.png"));
        taken = arrow.width();
        break;
    }
    case esFontList:
    case esColorList:
    case esLineWidth:
    case esComboBox:
    case esComboBoxFullText:
    case esDropDownWindow: {
        const QRect arrow = arrowCell(textRect, view, viewStyle);
        drawCentred(painter, arrow.adjusted(-4, 0, 0, 0), QStringLiteral(":/KVD/icons/KVDCustomComboBoxEx-downarrow.png"));
        taken = arrow.width();
        break;
    }
    case esSpinBox: {
        const QStyleOptionSpinBox spin = spinOption(textRect);
        viewStyle->drawComplexControl(QStyle::CC_SpinBox, &spin, painter, view);
        taken = viewStyle->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, view).width();
        break;
    }
    default:
        return;
    }
    textRect.setRight(textRect.right() - taken);
    option.rect = textRect;
}

QRect OstrelDefaultItemDelegate::editStyleRect(QModelIndex index, QRect cell)
{
    if (!editable(index))
        return QRect();
    bool readOnly = false;
    switch (editStyle(index, readOnly)) {
    case esPlainButtonEdit:
    case esLineButtonEdit:
        return buttonCell(cell);
    case esDateTime:
    case esFontList:
    case esColorList:
    case esLineWidth:
    case esComboBox:
    case esComboBoxFullText:
    case esDropDownWindow:
    case esDropDownWindowEllipsis:
        return arrowCell(cell, tableWidget(), tableStyle());
    case esSpinBox: {
        const QStyleOptionSpinBox spin = spinOption(cell);
        return tableStyle()->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, tableWidget());
    }
    default:
        return QRect();
    }
}

void OstrelDefaultItemDelegate::showCurIndexTooltip(const QModelIndex &index, bool fromPaint) const
{
    Q_D(const OstrelDefaultItemDelegate);
    if (!d->showHint || !d->toolTipFrame || !d->table)
        return;
    GToolTipFrame *hint = d->toolTipFrame;
    const QModelIndex hover = tableIndexAtCursor();
    if (!hover.isValid())
        return;
    if (!hover.data(CommentRole).toString().isEmpty()) {
        if (hint->hasTooltip())
            hint->hide();
        return;
    }
    if (index != hover) {
        if (hint->hasTooltip() && hint->curTooltipIndex() != hover)
            hint->hide();
        return;
    }
    if (hint->isLeave()) {
        if (hint->hasTooltip())
            hint->hide();
        return;
    }
    const QVariant tip = hover.data(Qt::ToolTipRole);
    QString text;
    if (fromPaint) {
        if (tip.isValid())
            text = tip.toString();
        else if (d->hintShowsText && !d->hintOnlyWhenElided)
            text = ostrelValueText(hover, hover.data(Qt::DisplayRole));
    } else if (!tip.isValid() && d->hintShowsText && d->hintOnlyWhenElided) {
        text = ostrelValueText(hover, hover.data(Qt::DisplayRole));
    }
    if (text.isEmpty())
        return;
    hint->setHintText(text, hover);
    hint->adjustSize();
    const QRect cell = tableVisualRect(hover);
    const QSize area = tableViewportSize();
    QPoint corner = cell.bottomRight();
    corner.setX(qMax(0, qMin(corner.x(), area.width() - hint->width())));
    corner.setY(qMax(0, qMin(corner.y(), area.height() - hint->height())));
    hint->move(corner + tableViewportOffset());
}
