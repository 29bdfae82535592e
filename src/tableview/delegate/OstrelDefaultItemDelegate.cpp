#include "OstrelDefaultItemDelegate.h"

#include "KVDErrorCallBack.h"
#include "OstrelDefaultItemDelegatePrivate.h"
#include "KVDItemDataRole.h"

#include "GToolTipFrame.h"
#include "KVDItemStyleData.h"
#include "kvdcommon.h"
#include "kvdwidget.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>


namespace {
// Fixed-point layouts take no line wider than this.
constexpr int unboundedWidth = 8388607;

QFont zoomFont(const QModelIndex &index, const QFont &font, double factor, int role)
{
    QFont result = font;
    const QVariant value = index.data(role);
    if (value.isValid())
        result = qvariant_cast<QFont>(value).resolve(font);
    if (result.pointSize() != -1)
        result.setPointSize(int(result.pointSize() * factor));
    else if (result.pixelSize() != -1)
        result.setPixelSize(int(result.pixelSize() * factor));
    return result;
}

Qt::Alignment dataAlignment(const QModelIndex &index, const QStyleOptionViewItem &option)
{
    if (!index.isValid())
        return Qt::Alignment();
    const QVariant value = index.data(Qt::TextAlignmentRole);
    Qt::Alignment alignment = value.isValid() ? Qt::Alignment(value.toInt()) : option.displayAlignment;
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= variantTypeIsNumeric(index.data(Qt::DisplayRole).userType()) ? Qt::AlignRight : Qt::AlignLeft;
    return alignment;
}
}

// Shared with the painting and editing halves.
QFont ostrelZoomFont(const QModelIndex &index, const QFont &font, double factor, int role)
{
    return zoomFont(index, font, factor, role);
}

QString ostrelValueText(const QModelIndex &index, const QVariant &value)
{
    const int type = value.userType();
    if (variantTypeIsFloat(type)) {
        const QVariant floatText = index.data(FloatTextRole);
        if (floatText.isValid())
            return floatText.toString();
    }
    switch (type) {
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QFont:
        return qvariant_cast<QFont>(value).family();
    default:
        break;
    }
    if (value.isNull() && (variantTypeIsByte(type) || variantTypeIsShort(type) || variantTypeIsInt(type)
                           || variantTypeIsFloat(type)))
        return QString();
    return variantToString(value);
}

OstrelDefaultItemDelegatePrivate::OstrelDefaultItemDelegatePrivate()
    : errorCallBack(new KVDErrorCallBack)
{
}

OstrelDefaultItemDelegatePrivate::~OstrelDefaultItemDelegatePrivate()
{
    delete errorCallBack;
}

OstrelDefaultItemDelegate::OstrelDefaultItemDelegate(QObject *parent)
    : OstrelDefaultItemDelegate(*new OstrelDefaultItemDelegatePrivate, parent)
{
}

OstrelDefaultItemDelegate::OstrelDefaultItemDelegate(OstrelDefaultItemDelegatePrivate &dd, QObject *parent)
    : QItemDelegate(parent)
    , m_dptr(&dd)
{
    m_dptr->q_ptr = this;
    setClipping(false);
}

OstrelDefaultItemDelegate::~OstrelDefaultItemDelegate() = default;

bool OstrelDefaultItemDelegate::editable(const QModelIndex &) const
{
    return true;
}

GEditStyle OstrelDefaultItemDelegate::editStyle(const QModelIndex &, bool &)
{
    return esByDataType;
}

void OstrelDefaultItemDelegate::initEllipsisButtonEdit(KVDAbstractButtonEdit *, const QModelIndex &) const {}
void OstrelDefaultItemDelegate::initComboBox(QComboBox *, const QModelIndex &) const {}
void OstrelDefaultItemDelegate::initWindowComboBox(KVDWindowComboBoxEx *, const QModelIndex &) const {}
void OstrelDefaultItemDelegate::initLineWidthComboBox(KVDLineWidthComboBoxEx *, const QModelIndex &) const {}
void OstrelDefaultItemDelegate::initSpinBox(QAbstractSpinBox *, const QModelIndex &) {}
void OstrelDefaultItemDelegate::initDateTimeEdit(KVDDateTimeEdit *, const QModelIndex &) {}
void OstrelDefaultItemDelegate::initToolTip(GToolTipFrame *) {}
void OstrelDefaultItemDelegate::itemViewSelected(QComboBox *, const QModelIndex &, const QModelIndex &) const {}
void OstrelDefaultItemDelegate::paintRichTextType(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const {}
void OstrelDefaultItemDelegate::paintUserCustomsType(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const {}

QString OstrelDefaultItemDelegate::getTextFromIndex(const QModelIndex &index, int, const QVariant &value)
{
    return ostrelValueText(index, value);
}

GDisplayType OstrelDefaultItemDelegate::queryDisplayType(const QModelIndex &index)
{
    const QVariant value = index.data(DisplayTypeRole);
    return value.isValid() ? GDisplayType(value.toInt()) : dtNormal;
}

bool OstrelDefaultItemDelegate::isBoolCell(const QModelIndex &) const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->displayValue.userType() == QMetaType::Bool;
}

double OstrelDefaultItemDelegate::factor() const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->factor;
}

void OstrelDefaultItemDelegate::setFactor(double factor)
{
    Q_D(OstrelDefaultItemDelegate);
    d->factor = factor;
}

QTextOption::WrapMode OstrelDefaultItemDelegate::textWrapMode() const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->textWrapMode;
}

void OstrelDefaultItemDelegate::setTextWrapMode(QTextOption::WrapMode mode)
{
    Q_D(OstrelDefaultItemDelegate);
    d->textWrapMode = mode;
}

QStyleOptionViewItem OstrelDefaultItemDelegate::setOptions(const QModelIndex &index,
                                                           const QStyleOptionViewItem &option) const
{
    Q_D(const OstrelDefaultItemDelegate);
    QStyleOptionViewItem opt = option;
    opt.font = zoomFont(index, option.font, d->factor, Qt::FontRole);
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.displayAlignment = dataAlignment(index, opt);
    opt.styleObject = nullptr;
    return opt;
}

QRect OstrelDefaultItemDelegate::textLayoutBounds(const QStyleOptionViewItem &option) const
{
    QRect rect = option.rect;
    const bool wrapText = option.features & QStyleOptionViewItem::WrapText;
    switch (option.decorationPosition) {
    case QStyleOptionViewItem::Left:
    case QStyleOptionViewItem::Right:
        rect.setWidth(wrapText && rect.isValid() ? rect.width() : unboundedWidth);
        break;
    case QStyleOptionViewItem::Top:
    case QStyleOptionViewItem::Bottom:
        rect.setWidth(wrapText ? option.decorationSize.width() : unboundedWidth);
        break;
    }
    return rect;
}

int OstrelDefaultItemDelegate::getTextMargin(const QModelIndex &index, Margin margin) const
{
    QVariant value = index.data(TextMarginsRole);
    if (!value.isValid()) {
        const QVariant style = index.data(ItemStyleDataRole);
        if (style.canConvert<KVDItemStyleData>())
            value = style.value<KVDItemStyleData>().value(TextMarginsRole, KVDItemStyleState());
    }
    if (!value.isValid()) {
        const QStyle::PixelMetric metric =
            margin == mLeft || margin == mRight ? QStyle::PM_FocusFrameHMargin : QStyle::PM_FocusFrameVMargin;
        return tableStyle()->pixelMetric(metric, nullptr, tableWidget()) + 1;
    }
    const uint packed = value.toUInt();
    switch (margin) {
    case mLeft:
        return (packed >> 16) & 0xFF;
    case mRight:
        return (packed >> 24) & 0xFF;
    case mTop:
        return packed & 0xFF;
    case mBottom:
        return (packed >> 8) & 0xFF;
    }
    return 0;
}

QMargins OstrelDefaultItemDelegate::textMargins(const QModelIndex &index) const
{
    return QMargins(getTextMargin(index, mLeft), getTextMargin(index, mTop), getTextMargin(index, mRight),
                    getTextMargin(index, mBottom));
}

QSizeF OstrelDefaultItemDelegate::doTextLayout(QTextLayout &layout, int lineWidth)
{
    qreal usedWidth = 0;
    const qreal height = calcHeightForDrawText(layout, lineWidth, usedWidth, true);
    return QSizeF(usedWidth, height);
}

QRect OstrelDefaultItemDelegate::textRectangle(const QRect &bounds, const QFont &font, const QString &text) const
{
    auto *d = const_cast<OstrelDefaultItemDelegatePrivate *>(d_func());
    d->textOption.setWrapMode(d->textWrapMode);
    d->textLayout.setTextOption(d->textOption);
    d->textLayout.setFont(font);
    d->textLayout.setText(replaceNewLine(text));
    const QSizeF size = const_cast<OstrelDefaultItemDelegate *>(this)->doTextLayout(d->textLayout, bounds.width());
    return QRect(0, 0, qCeil(size.width()), qCeil(size.height()));
}

void OstrelDefaultItemDelegate::innerDoLayout(const QStyleOptionViewItem &option, QRect *checkRect,
                                              QRect *pixmapRect, QRect *textRect, bool hint) const
{
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const bool hasPixmap = pixmapRect->isValid();
    const int pixmapMargin = hasPixmap ? margin : 0;
    const int checkMargin = checkRect->isValid() ? margin : 0;
    const int x = option.rect.left();
    const int y = option.rect.top();
    int w;
    int h;

    if (textRect->height() == 0 && (!hasPixmap || !hint))
        textRect->setHeight(option.fontMetrics.height());

    QSize pm(0, 0);
    if (hasPixmap) {
        pm = pixmapRect->size();
        pm.rwidth() += 2 * pixmapMargin;
    }
    if (hint) {
        h = qMax(checkRect->height(), qMax(textRect->height(), pm.height()));
        if (option.decorationPosition == QStyleOptionViewItem::Left
            || option.decorationPosition == QStyleOptionViewItem::Right)
            w = textRect->width() + pm.width();
        else
            w = qMax(textRect->width(), pm.width());
    } else {
        w = option.rect.width();
        h = option.rect.height();
    }

    int cw = 0;
    QRect check;
    if (checkRect->isValid()) {
        cw = checkRect->width() + 2 * checkMargin;
        if (hint)
            w += cw;
        if (option.direction == Qt::RightToLeft)
            check.setRect(x + w - cw, y, cw, h);
        else
            check.setRect(x + checkMargin, y, cw, h);
    }

    QRect display;
    QRect decoration;
    switch (option.decorationPosition) {
    case QStyleOptionViewItem::Top: {
        if (hasPixmap)
            pm.setHeight(pm.height() + pixmapMargin);
        h = hint ? textRect->height() : h - pm.height();
        if (option.direction == Qt::RightToLeft) {
            decoration.setRect(x, y, w - cw, pm.height());
            display.setRect(x, y + pm.height(), w - cw, h);
        } else {
            decoration.setRect(x + cw, y, w - cw, pm.height());
            display.setRect(x + cw, y + pm.height(), w - cw, h);
        }
        break;
    }
    case QStyleOptionViewItem::Bottom: {
        h = hint ? textRect->height() + pm.height() : h;
        if (option.direction == Qt::RightToLeft) {
            display.setRect(x, y, w - cw, textRect->height());
            decoration.setRect(x, y + textRect->height(), w - cw, h - textRect->height());
        } else {
            display.setRect(x + cw, y, w - cw, textRect->height());
            decoration.setRect(x + cw, y + textRect->height(), w - cw, h - textRect->height());
        }
        break;
    }
    case QStyleOptionViewItem::Left: {
        if (option.direction == Qt::LeftToRight) {
            decoration.setRect(x + cw, y, pm.width(), h);
            display.setRect(decoration.right() + 1, y, w - pm.width() - cw, h);
        } else {
            display.setRect(x, y, w - pm.width() - cw, h);
            decoration.setRect(display.right() + 1, y, pm.width(), h);
        }
        break;
    }
    case QStyleOptionViewItem::Right: {
        if (option.direction == Qt::LeftToRight) {
            display.setRect(x + cw, y, w - pm.width() - cw, h);
            decoration.setRect(display.right() + 1, y, pm.width(), h);
        } else {
            decoration.setRect(x, y, pm.width(), h);
            display.setRect(decoration.right() + 1, y, w - pm.width() - cw, h);
        }
        break;
    }
    default:
        qWarning("doLayout: decoration position is invalid");
        decoration = *pixmapRect;
        break;
    }

    if (!hint) {
        *checkRect = QStyle::alignedRect(option.direction, Qt::AlignCenter, checkRect->size(), check);
        *pixmapRect = QStyle::alignedRect(option.direction, option.decorationAlignment, pixmapRect->size(),
                                          decoration);
        if (option.showDecorationSelected)
            *textRect = display;
        else
            *textRect = QStyle::alignedRect(option.direction, option.displayAlignment,
                                            textRect->size().boundedTo(display.size()), display);
    } else {
        *checkRect = check;
        *pixmapRect = decoration;
        *textRect = display;
    }
}

QColor OstrelDefaultItemDelegate::getCellTextColor(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid())
        return qvariant_cast<QColor>(foreground);
    const QVariant style = index.data(ItemStyleDataRole);
    if (style.canConvert<KVDItemStyleData>()) {
        const KVDItemStyleData data = style.value<KVDItemStyleData>();
        if (!data.isEmpty()) {
            KVDItemStyleState state;
            state.selected = option.state & QStyle::State_Selected;
            state.editable = index.flags() & Qt::ItemIsEditable;
            state.state = index.data(ItemStyleStateRole).toInt();
            return qvariant_cast<QColor>(data.value(Qt::ForegroundRole, state));
        }
    }
    return QColor();
}

void OstrelDefaultItemDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                                            const QString &text) const
{
    QRect r = rect;
    if (tableShouldDoEditorDraw(option.index)) {
        bool readOnly = false;
        const GEditStyle style = const_cast<OstrelDefaultItemDelegate *>(this)->editStyle(option.index, readOnly);
        if (style == esDateTime || style == esComboBox)
            r.setRight(r.right() - 6);
    }
    QStyleOptionViewItem opt = option;
    const QColor color = getCellTextColor(option, option.index);
    if (color.isValid()) {
        opt.palette.setBrush(QPalette::All, QPalette::Text, color);
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, color);
    }
    // The view paints the selection itself.
    opt.state &= ~QStyle::State_Selected;
    doDrawDisplay(painter, opt, r, replaceNewLine(text), option.index);
}

void OstrelDefaultItemDelegate::doDrawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                                              const QRect &rect, const QString &text,
                                              const QModelIndex &index) const
{
    auto *d = const_cast<OstrelDefaultItemDelegatePrivate *>(d_func());
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(rect, option.palette.brush(group, QPalette::Highlight));
        painter->setPen(option.palette.color(group, QPalette::HighlightedText));
    } else {
        painter->setPen(option.palette.color(group, QPalette::Text));
    }
    if (text.isEmpty())
        return;
    if (option.state & QStyle::State_Editing) {
        painter->save();
        painter->setPen(option.palette.color(group, QPalette::Text));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    const QRect textRect = rect.marginsRemoved(textMargins(index));
    if (!textRect.isValid())
        return;
    const bool wrapText = option.features & QStyleOptionViewItem::WrapText;
    d->textOption.setWrapMode(wrapText ? d->textWrapMode : QTextOption::ManualWrap);
    d->textOption.setTextDirection(option.direction);
    d->textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    d->textLayout.setTextOption(d->textOption);
    d->textLayout.setFont(option.font);
    d->textLayout.setText(text);
    auto *self = const_cast<OstrelDefaultItemDelegate *>(this);
    QSizeF layoutSize = self->doTextLayout(d->textLayout, textRect.width());
    if (textRect.width() < layoutSize.width() || textRect.height() < layoutSize.height()) {
        const QString shortened = elidedText(d->textLayout, textRect, text, option);
        d->textLayout.setText(shortened);
        layoutSize = self->doTextLayout(d->textLayout, textRect.width());
        if (shortened != text)
            showCurIndexTooltip(index, false);
    }
    const QSize size(textRect.width(), int(layoutSize.height()));
    const QRect layoutRect = QStyle::alignedRect(option.direction, option.displayAlignment, size, textRect);
    if (!hasClipping() && (textRect.width() < layoutSize.width() || textRect.height() < layoutSize.height())) {
        painter->save();
        painter->setClipRect(rect);
        d->textLayout.draw(painter, layoutRect.topLeft(), QVector<QTextLayout::FormatRange>(), layoutRect);
        painter->restore();
    } else {
        d->textLayout.draw(painter, layoutRect.topLeft(), QVector<QTextLayout::FormatRange>(), layoutRect);
    }
}

QString OstrelDefaultItemDelegate::elidedText(QTextLayout &layout, const QRect &rect, const QString &text,
                                              const QStyleOptionViewItem &option) const
{
    if (layout.lineCount() == 0 || text.isEmpty())
        return text;
    const qreal lineHeight = layout.lineAt(0).height();
    int visible = lineHeight > 0 ? int(rect.height() / lineHeight) : 1;
    if (visible == 0 || !(option.features & QStyleOptionViewItem::WrapText))
        visible = 1;
    if (layout.lineCount() < visible)
        return text;
    const QTextLine line = layout.lineAt(visible - 1);
    const int start = line.textStart();
    QString last = text.mid(start, line.textLength());
    const int after = start + line.textLength();
    const QChar separator(QChar::LineSeparator);
    if (!last.isEmpty() && !last.endsWith(separator)) {
        last += text.mid(after);
    } else if (last.endsWith(separator) && after < text.size()) {
        last.replace(separator, QChar(0x2026));
    } else if (last.endsWith(separator)) {
        last.chop(1);
    }
    return text.left(start) + option.fontMetrics.elidedText(last, option.textElideMode, rect.width());
}

QRect OstrelDefaultItemDelegate::rect(const QStyleOptionViewItem &option, const QModelIndex &index, int role) const
{
    Q_D(const OstrelDefaultItemDelegate);
    const QVariant value = index.data(role);
    if (role == Qt::CheckStateRole)
        return doCheck(option, option.rect, value);
    if (!value.isValid() || value.isNull())
        return QRect();
    switch (value.userType()) {
    case QMetaType::QPixmap: {
        const QPixmap pixmap = qvariant_cast<QPixmap>(value);
        return QRect(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatio());
    }
    case QMetaType::QImage: {
        const QImage image = qvariant_cast<QImage>(value);
        return QRect(QPoint(0, 0), image.size() / image.devicePixelRatio());
    }
    case QMetaType::QIcon: {
        const QIcon::Mode mode = !(option.state & QStyle::State_Enabled) ? QIcon::Disabled
            : option.state & QStyle::State_Selected                      ? QIcon::Selected
                                                                         : QIcon::Normal;
        const QIcon::State state = option.state & QStyle::State_Open ? QIcon::On : QIcon::Off;
        return QRect(QPoint(0, 0), qvariant_cast<QIcon>(value).actualSize(option.decorationSize, mode, state));
    }
    case QMetaType::QColor:
        return QRect(QPoint(0, 0), option.decorationSize);
    default:
        break;
    }
    const QString text = const_cast<OstrelDefaultItemDelegate *>(this)->getTextFromIndex(index, role, value);
    const QFont font = zoomFont(index, option.font, d->factor, Qt::FontRole);
    return textRectangle(textLayoutBounds(option), font, text);
}

QSize OstrelDefaultItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant hint = index.data(Qt::SizeHintRole);
    if (hint.isValid())
        return qvariant_cast<QSize>(hint);
    QStyleOptionViewItem o = option;
    const QMargins margins = textMargins(index);
    if (option.rect.isValid())
        o.rect = o.rect.marginsRemoved(margins);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int frame = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget);
    QRect check = rect(o, index, Qt::CheckStateRole);
    if (check.isValid())
        o.rect.setLeft(o.rect.left() + check.width() + 2 * frame + 2);
    QRect decoration = rect(o, index, Qt::DecorationRole);
    if (decoration.isValid())
        o.rect.setLeft(o.rect.left() + decoration.width() + 2 * frame + 2);
    QRect display = rect(o, index, Qt::DisplayRole);
    innerDoLayout(option, &check, &decoration, &display, true);
    QRect r = decoration | display | check;
    if (!option.rect.isValid())
        r = r.marginsAdded(margins);
    return r.size();
}

QWidget *OstrelDefaultItemDelegate::getLabelFromGToolTipFrame() const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->toolTipFrame ? d->toolTipFrame->getLabelFromFrame() : nullptr;
}

void OstrelDefaultItemDelegate::setShowHintDelay(int milliseconds)
{
    Q_D(OstrelDefaultItemDelegate);
    if (d->toolTipFrame)
        d->toolTipFrame->setShowTooltipDelay(milliseconds);
}

void OstrelDefaultItemDelegate::setIsLeaveView(bool leave)
{
    Q_D(OstrelDefaultItemDelegate);
    if (d->toolTipFrame)
        d->toolTipFrame->setIsLeave(leave);
}

void OstrelDefaultItemDelegate::setCurTooltipHide()
{
    Q_D(OstrelDefaultItemDelegate);
    if (d->toolTipFrame)
        d->toolTipFrame->hide();
}
