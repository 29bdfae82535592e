#include "VYNDefaultItemDelegate.h"

#include "VYNAbstractDataSourceModel.h"

#include "KVDItemDataRole.h"
#include "KVDStyleOptionViewItem.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const int FloatFieldType = 6;
const int TextFieldType = 10;

// A neighbour of a found word that still lets it count as a word of its own:
// none, no letter, or a Chinese character, which whole-word search does not see as a boundary.
bool isWordBoundary(const QChar &c)
{
    return c.isNull() || !c.isLetter() || (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5);
}
}

int VYNDefaultItemDelegate::m_nCurDPI = 0;

VYNDefaultItemDelegate::VYNDefaultItemDelegate(QObject *parent)
    : OstrelDefaultItemDelegate(parent)
{
    // Read when the first delegate is made: a screen exists only once the application runs.
    if (m_nCurDPI == 0) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            m_nCurDPI = qRound(screen->logicalDotsPerInchY());
    }
}

VYNDefaultItemDelegate::~VYNDefaultItemDelegate() = default;

QSize VYNDefaultItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant hint = index.data(Qt::SizeHintRole);
    if (hint.isValid())
        return qvariant_cast<QSize>(hint);
    if (const_cast<VYNDefaultItemDelegate *>(this)->queryDisplayType(index) != dtRichText)
        return OstrelDefaultItemDelegate::sizeHint(option, index);

    const QStyleOptionViewItem options = setOptions(index, option);
    QString html = index.data(Qt::DisplayRole).toString();
    setHtmlFontSize(html, options.font.pointSizeF());
    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(textLayoutBounds(option).width());
    return blocksBounds(document).size().toSize();
}

QWidget *VYNDefaultItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    if (!canEditable(index))
        return nullptr;
    QWidget *editor = OstrelDefaultItemDelegate::createEditor(parent, option, index);
    if (!editor)
        return nullptr;
    editor->setObjectName(QStringLiteral("vyn_editor_temp"));

    const QColor foreground = qvariant_cast<QColor>(index.data(Qt::ForegroundRole));
    const QColor background = qvariant_cast<QColor>(index.data(Qt::BackgroundRole));
    QString sheet = QStringLiteral("QMenu{border: 1px solid #c6c6c6;}");
    if (foreground.isValid() && background.isValid())
        sheet += QStringLiteral("QWidget#vyn_editor_temp{color:%1;background-color:%2;}")
                     .arg(foreground.name(), background.name());
    const QVariant fontValue = index.data(Qt::FontRole);
    const QFont font = fontValue.isValid() ? qvariant_cast<QFont>(fontValue) : QFont();
    sheet += QStringLiteral("QWidget#vyn_editor_temp,QPlainTextEdit{%1}").arg(getFontStyleSheet(font));
    editor->setStyleSheet(sheet);
    return editor;
}

GEditStyle VYNDefaultItemDelegate::editStyle(const QModelIndex &index, bool &readOnly)
{
    // A spin box would round and limit the value; a floating-point field is typed as text.
    if (getFieldDataType(index) == FloatFieldType)
        return esLineEdit;
    return OstrelDefaultItemDelegate::editStyle(index, readOnly);
}

void VYNDefaultItemDelegate::paintRichTextType(QPainter *painter, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    QStyleOptionViewItem options = setOptions(index, option);
    options.rect = option.rect;
    if (option.state & QStyle::State_HasFocus)
        options.state &= ~QStyle::State_HasFocus;

    QString html = index.data(Qt::DisplayRole).toString();
    // The style sizes the text rectangle from the option's text, which the library's options leave out.
    options.text = html;
    options.features |= QStyleOptionViewItem::HasDisplay;
    setHtmlFontSize(html, options.font.pointSizeF());
    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(option.rect.width());

    painter->save();
    const QStyle *style = options.widget ? options.widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &options, nullptr);
    document.setDocumentMargin(style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);

    QPoint origin = textRect.topLeft();
    if (option.displayAlignment & Qt::AlignVCenter) {
        const QRectF bounds = blocksBounds(document);
        if (!bounds.isEmpty() && bounds.height() < textRect.height())
            origin.ry() += (textRect.height() - int(bounds.height())) / 2 - int(bounds.y());
    }
    painter->translate(origin);
    painter->setClipRect(textRect.translated(-origin));

    setUnderLineStyle(options.font, index, document);
    setBackground(index, document);

    document.documentLayout()->draw(painter, QAbstractTextDocumentLayout::PaintContext());
    painter->restore();
}

bool VYNDefaultItemDelegate::canEditable(const QModelIndex &) const
{
    return true;
}

void VYNDefaultItemDelegate::resizeRowHeight(const QStyleOptionViewItem &, const QModelIndex &) const {}

bool VYNDefaultItemDelegate::setUnderLineStyle(const QFont &, const QModelIndex &, QTextDocument &) const
{
    return false;
}

void VYNDefaultItemDelegate::setBackground(const QModelIndex &, QTextDocument &) const {}

void VYNDefaultItemDelegate::itemPaint(QPainter *painter, const KVDStyleOptionViewItem *option,
                                       const QModelIndex &index) const
{
    KVDStyleOptionViewItem copy = *option;
    if (option->treeLevel < 0) {
        paint(painter, copy, index);
        return;
    }
    painter->save();
    painter->setClipRect(option->rect);
    copy.state &= ~(QStyle::State_HasFocus | QStyle::State_Sunken);
    drawTreeBranch(painter, &copy);
    copy.rect.setLeft(copy.rect.left() + cellContentHorizontalOffset(option));
    paint(painter, copy, index);
    painter->restore();
}

bool VYNDefaultItemDelegate::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        // Another window took the focus: the editor stays open with what was typed.
        if (!QApplication::focusWidget())
            return false;
        break;
    case QEvent::Show:
        m_bCaretMode = false;
        m_bHasInput = false;
        break;
    case QEvent::InputMethodQuery:
        m_bHasInput = true;
        break;
    case QEvent::MouseButtonPress:
        if (m_bHasInput && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_bCaretMode = true;
        m_bHasInput = true;
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F2) {
            m_bCaretMode = true;
            m_bHasInput = true;
        } else if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && !m_bCaretMode) {
            // Until the user enters the editor, the arrows move to the neighbouring cell.
            QKeyEvent replacement(key->type(), key->key() == Qt::Key_Left ? Qt::Key_Backtab : Qt::Key_Tab,
                                  key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                                  key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
            return OstrelDefaultItemDelegate::eventFilter(object, &replacement);
        } else if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) {
            m_bHasInput = true;
        }
        break;
    }
    default:
        break;
    }
    return OstrelDefaultItemDelegate::eventFilter(object, event);
}

int VYNDefaultItemDelegate::cellContentHorizontalOffset(const KVDStyleOptionViewItem *option) const
{
    if (!option || option->treeLevel < 0)
        return 0;
    const int decorationRight = const_cast<VYNDefaultItemDelegate *>(this)->treeDecorationRect(option).right();
    if (decorationRight == 0)
        return 0;
    return decorationRight + 3 - option->rect.x() + 1;
}

QString VYNDefaultItemDelegate::getFieldName(const QModelIndex &index) const
{
    VYNAbstractDataSourceModel *model = getModel(index);
    return model ? model->getFieldName(index) : QString();
}

QString VYNDefaultItemDelegate::getFontStyleSheet(const QFont &font) const
{
    const double zoom = factor();
    const QString size = font.pointSizeF() > 0
        ? QStringLiteral("%1pt").arg(QString::number(font.pointSizeF() * zoom))
        : QStringLiteral("%1px").arg(int(font.pixelSize() * zoom));
    QString decoration;
    if (font.underline())
        decoration += QStringLiteral("underline ");
    if (font.overline())
        decoration += QStringLiteral("overline ");
    if (decoration.isEmpty())
        decoration = QStringLiteral("none");
    return QStringLiteral("font-family:%1;font-size:%2;font-style:%3;font-weight:%4;text-decoration:%5;")
        .arg(font.family(), size, font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"),
             font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"), decoration);
}

void VYNDefaultItemDelegate::setHtmlFontSize(QString &html, double points) const
{
    static const QRegularExpression declaration(QStringLiteral("font-size:\\d+(\\.\\d+)*px"));
    const QRegularExpressionMatch match = declaration.match(html);
    if (!match.hasMatch())
        return;
    html.replace(match.capturedStart(), match.capturedLength(),
                 QStringLiteral("font-size:%1px").arg(pointSizeToPixelSize(points)));
}

void VYNDefaultItemDelegate::setTextCharFormat(QTextDocument &document, const QString &word,
                                               const QList<QPair<int, int>> &ranges) const
{
    QTextCursor block(&document);
    block.beginEditBlock();
    const QTextDocument::FindFlags wholeWords = QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords;
    for (QTextCursor found = document.find(word, 0, wholeWords); !found.isNull();
         found = document.find(word, found, wholeWords))
        setCharFormat(found, ranges);
    block.endEditBlock();

    block.movePosition(QTextCursor::Start);
    block.beginEditBlock();
    for (QTextCursor found = document.find(word, 0, QTextDocument::FindCaseSensitively); !found.isNull();
         found = document.find(word, found, QTextDocument::FindCaseSensitively)) {
        const int start = found.selectionStart();
        const int end = found.selectionEnd();
        const QChar before = start > 0 ? document.characterAt(start - 1) : QChar();
        const QChar after = end < document.characterCount() - 1 ? document.characterAt(end) : QChar();
        if (isWordBoundary(before) && isWordBoundary(after))
            setCharFormat(found, ranges);
    }
    block.endEditBlock();
}

bool VYNDefaultItemDelegate::wordInFillBackSymbol(const QList<QPair<int, int>> &ranges,
                                                  const QTextCursor &cursor) const
{
    const int position = cursor.position();
    for (const QPair<int, int> &range : ranges) {
        if (range.first < position && position <= range.second)
            return true;
    }
    return false;
}

void VYNDefaultItemDelegate::setCharFormat(QTextCursor &cursor, const QList<QPair<int, int>> &ranges) const
{
    QTextCharFormat format = cursor.charFormat();
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    if (wordInFillBackSymbol(ranges, cursor))
        format.setForeground(QBrush(QColor(77, 81, 255)));
    cursor.mergeCharFormat(format);
}

int VYNDefaultItemDelegate::getFieldDataType(const QModelIndex &index) const
{
    VYNAbstractDataSourceModel *model = getModel(index);
    return model ? model->getFieldDataType(index) : TextFieldType;
}

VYNAbstractDataSourceModel *VYNDefaultItemDelegate::getModel(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    return qobject_cast<VYNAbstractDataSourceModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

int VYNDefaultItemDelegate::pointSizeToPixelSize(double points) const
{
    return int(m_nCurDPI * points / 72);
}

QRectF VYNDefaultItemDelegate::blocksBounds(QTextDocument &document) const
{
    QRectF bounds;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        bounds |= layout->blockBoundingRect(block);
    return bounds;
}
