#include "OstrelDefaultItemDelegate.h"

#include "IKVDErrorCallBack.h"
#include "OstrelDefaultItemDelegatePrivate.h"
#include "KVDItemDataRole.h"

#include "GColorListEx.h"
#include "GFontListEx.h"
#include "GImageEditor.h"
#include "KVDCustomComboBoxEx.h"
#include "KVDCustomLineEdit.h"
#include "KVDDateTimeEditEx.h"
#include "KVDDoubleSpinBoxEx.h"
#include "KVDException.h"
#include "KVDLineButtonEditEx.h"
#include "KVDLineWidthComboBoxEx.h"
#include "KVDPlainButtonEditEx.h"
#include "KVDPlainTextEditEx.h"
#include "KVDSpinBoxEx.h"
#include "KVDWindowComboBoxEx.h"
#include "kvdcommon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QTextEdit>

#include <exception>


QFont ostrelZoomFont(const QModelIndex &index, const QFont &font, double factor, int role);

namespace {
enum class ValueKind { Integer, Float, LongLong, Bool, Other };

ValueKind kindOf(int type)
{
    if (variantTypeIsByte(type) || variantTypeIsShort(type) || variantTypeIsInt(type))
        return ValueKind::Integer;
    if (variantTypeIsFloat(type))
        return ValueKind::Float;
    if (type == QMetaType::LongLong)
        return ValueKind::LongLong;
    if (type == QMetaType::Bool)
        return ValueKind::Bool;
    return ValueKind::Other;
}

QString textOf(const QVariant &value)
{
    return value.isNull() ? QString() : variantToString(value);
}

// The value an editor of kind E holds, or no value when it is another kind of editor.
template <typename E, typename Get>
QVariant readFrom(QWidget *editor, Get get)
{
    auto *typed = qobject_cast<E *>(editor);
    return typed ? QVariant(get(typed)) : QVariant();
}

// Gives an editor of kind E its value through set and, when asked, selects its whole text.
template <typename E, typename Set>
void feed(QWidget *editor, bool selectAll, Set set)
{
    if (auto *typed = qobject_cast<E *>(editor)) {
        set(typed);
        if (selectAll)
            typed->selectAll();
    }
}

// Clears and restores a flag around a call, also when an exception passes.
class FlagGuard
{
public:
    FlagGuard(bool &flag, bool during)
        : m_flag(flag)
        , m_after(flag)
    {
        m_flag = during;
    }
    ~FlagGuard() { m_flag = m_after; }

private:
    bool &m_flag;
    bool m_after;
};
}

GEditStyle OstrelDefaultItemDelegate::editStyleByVariantType(QVariant::Type type)
{
    if (variantTypeIsDateTime(type))
        return esDateTime;
    switch (int(type)) {
    case QMetaType::Bool:
        return esCheckBox;
    case QMetaType::QFont:
        return esFontList;
    case QMetaType::QColor:
        return esColorList;
    case QMetaType::QImage:
        return esImage;
    default:
        return esByDataType;
    }
}

GEditStyle OstrelDefaultItemDelegate::resolvedEditStyle(const QModelIndex &index, bool &readOnly)
{
    GEditStyle style = editStyle(index, readOnly);
    if (style == esByDataType)
        style = editStyleByVariantType(QVariant::Type(index.data(Qt::EditRole).userType()));
    return style;
}

bool OstrelDefaultItemDelegate::selectAllOnFeed() const
{
    Q_D(const OstrelDefaultItemDelegate);
    return d->table && !tableAlwaysShowsEditor();
}

QWidget *OstrelDefaultItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    return const_cast<OstrelDefaultItemDelegate *>(this)->doCreateEditor(parent, option, index);
}

QWidget *OstrelDefaultItemDelegate::doCreateEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index)
{
    Q_D(OstrelDefaultItemDelegate);
    if (!editable(index)) {
        d->curEditor = nullptr;
        return nullptr;
    }
    d->editingIndex = index;
    bool readOnly = false;
    const bool selectAll = selectAllOnFeed();
    GEditStyle style = resolvedEditStyle(index, readOnly);
    const QVariant value = index.data(Qt::EditRole);
    const int type = value.userType();
    const QFont font = ostrelZoomFont(index, option.font, d->factor, EditorFontRole);
    bool keepMargins = false;
    QWidget *editor = nullptr;

    auto plainText = [&] {
        auto *edit = new KVDPlainTextEditEx(parent);
        edit->setFrameShape(QFrame::NoFrame);
        edit->setAutoFillBackground(true);
        edit->setReadOnly(readOnly);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return edit;
    };
    auto byDataType = [&]() -> QWidget * {
        const Qt::Alignment alignment = (option.displayAlignment & ~Qt::AlignLeft) | Qt::AlignRight;
        switch (kindOf(type)) {
        case ValueKind::Bool:
            return nullptr;
        case ValueKind::Integer:
        case ValueKind::Float: {
            QAbstractSpinBox *spin;
            if (kindOf(type) == ValueKind::Integer) {
                auto *box = new kvd::KVDSpinBoxEx(parent);
                box->setRange(-2147483647 - 1, 2147483647);
                spin = box;
            } else {
                spin = new kvd::KVDDoubleSpinBoxEx(parent);
            }
            spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
            spin->setAlignment(alignment);
            spin->setReadOnly(readOnly);
            initSpinBox(spin, index);
            keepMargins = true;
            return spin;
        }
        default:
            initSpinBox(nullptr, index);
            if (type == QMetaType::LongLong) {
                auto *line = new QLineEdit(parent);
                line->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("\\d*")), line));
                return line;
            }
            return plainText();
        }
    };

    switch (style) {
    case esNone:
    case esCheckBox:
    case esNoEditor:
        break;
    case esByDataType:
        editor = byDataType();
        break;
    case esLineEdit: {
        auto *line = new KVDCustomLineEdit(parent);
        line->setHasBorder(false);
        line->setReadOnly(readOnly);
        editor = line;
        break;
    }
    case esPlainButtonEdit:
    case esLineButtonEdit: {
        KVDAbstractButtonEdit *button = style == esPlainButtonEdit
            ? static_cast<KVDAbstractButtonEdit *>(new KVDPlainButtonEditEx(parent))
            : new KVDLineButtonEditEx(parent, nullptr);
        initEllipsisButtonEdit(button, index);
        button->setEditable(!readOnly);
        button->setHasBorder(false);
        editor = button;
        break;
    }
    case esDateTime: {
        QDateTime dateTime = QDateTime::currentDateTime();
        QString format;
        bool calendar = true;
        if (type == QMetaType::QDate) {
            dateTime.setDate(value.toDate());
            format = QStringLiteral("yyyy-MM-dd");
        } else if (type == QMetaType::QTime) {
            dateTime.setTime(value.toTime());
            format = QStringLiteral("hh:mm:ss");
            calendar = false;
        } else {
            dateTime = value.toDateTime();
            format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        }
        auto *edit = new KVDDateTimeEditEx(dateTime, parent);
        edit->setCalendarPopup(calendar);
        edit->setDisplayFormat(format);
        if (calendar)
            edit->setCalendarPopupOffset(-2, 3);
        edit->setHasBorder(false);
        initDateTimeEdit(edit, index);
        editor = edit;
        break;
    }
    case esImage:
        editor = new GImageEditor(parent);
        break;
    case esFontList: {
        auto *fonts = new GFontListEx(parent);
        fonts->setHasBorder(false);
        if (d->comboBoxConvenient)
            connect(fonts, SIGNAL(activated(int)), this, SLOT(doComboBoxActivated(int)));
        editor = fonts;
        break;
    }
    case esColorList: {
        GColorListEx *colors = createColorEditor(parent, qvariant_cast<QColor>(value), false);
        colors->setHasBorder(false);
        if (!readOnly) {
            colors->setEditable(true);
            colors->setIsShowRGBStr(true);
            colors->lineEdit()->setValidator(new QIntValidator(0, 16777215, colors->lineEdit()));
        }
        if (d->comboBoxConvenient)
            connect(colors, SIGNAL(colorBlockClicked(int)), this, SLOT(doComboBoxActivated(int)));
        editor = colors;
        break;
    }
    case esLineWidth: {
        auto *widths = new KVDLineWidthComboBoxEx(parent);
        widths->setHasBorder(false);
        if (d->comboBoxConvenient) {
            connect(widths, SIGNAL(itemClicked(int)), widths, SIGNAL(activated(int)));
            connect(widths, SIGNAL(activated(int)), this, SLOT(doComboBoxActivated(int)));
        }
        initLineWidthComboBox(widths, index);
        editor = widths;
        break;
    }
    case esSpinBox:
        if (kindOf(type) == ValueKind::Integer || kindOf(type) == ValueKind::Float) {
            QAbstractSpinBox *spin = kindOf(type) == ValueKind::Integer
                ? static_cast<QAbstractSpinBox *>(new kvd::KVDSpinBoxEx(parent))
                : new kvd::KVDDoubleSpinBoxEx(parent);
            if (selectAll)
                spin->selectAll();
            editor = spin;
        } else {
            editor = byDataType();
        }
        break;
    case esComboBox:
    case esComboBoxFullText: {
        auto *box = new KVDCustomComboBoxEx(parent);
        box->setHasBorder(false);
        box->KVDCustomComboBox::setReadOnly(readOnly);
        if (d->useComboBoxCompleter) {
            auto *completer = new QCompleter(box->model(), box);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            box->setCompleter(completer);
        }
        initComboBox(box, index);
        if (d->comboBoxConvenient && box->convenient()) {
            connect(box, SIGNAL(activated(int)), this, SLOT(doComboBoxActivated(int)));
            connect(box, SIGNAL(onSetCurrentIndex(int)), this, SLOT(doComboBoxActivated(int)));
        }
        editor = box;
        break;
    }
    case esDropDownWindow:
    case esDropDownWindowEllipsis:
    case esDropDownWindowNoButton:
        editor = createDropDownWindowEditor(parent, index, readOnly, style);
        break;
    default:
        editor = plainText();
        break;
    }

    d->curEditor = editor;
    if (editor) {
        if (!keepMargins) {
            const QMargins margins = editor->contentsMargins();
            editor->setContentsMargins(0, 0, margins.right(), margins.bottom());
        }
        editor->setProperty("KVDZoomFactor", d->factor);
        if (d->factor != 1.0) {
            if (auto *box = qobject_cast<KVDCustomComboBoxEx *>(editor)) {
                if (box->completer())
                    box->completer()->popup()->setProperty("KVDZoomFactor", d->factor);
                box->view()->setProperty("KVDZoomFactor", d->factor);
            }
        }
        editor->setFont(font);
    }
    return d->curEditor;
}

QWidget *OstrelDefaultItemDelegate::createDropDownWindowEditor(QWidget *parent, const QModelIndex &index,
                                                               bool readOnly, GEditStyle style)
{
    Q_D(OstrelDefaultItemDelegate);
    auto *box = new KVDWindowComboBoxEx(parent);
    if (style == esDropDownWindowEllipsis)
        box->setButtonTypes(KVDWindowComboBoxEx::EllipsisButton);
    else if (style == esDropDownWindowNoButton)
        box->setButtonTypes(KVDWindowComboBoxEx::NoButton);
    box->lineEdit()->setFrameShape(QFrame::NoFrame);
    box->setHasBorder(false);
    box->setEditable(!readOnly);
    initWindowComboBox(box, index);
    box->setComboBoxPopupOffset(-2, 3);
    if (d->comboBoxConvenient)
        connect(box, SIGNAL(onManualColsePopup()), this, SIGNAL(onCommitDataAndCloseEditor()));
    return box;
}

GColorListEx *OstrelDefaultItemDelegate::createColorEditor(QWidget *parent, QColor color, bool flag)
{
    return new GColorListEx(parent, color, flag);
}

void OstrelDefaultItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *self = const_cast<OstrelDefaultItemDelegate *>(this);
    auto *d = self->d_func();
    const bool selectAll = selectAllOnFeed();
    if (d->settingModelData && selectAll)
        return;
    const QVariant value = index.data(Qt::EditRole);
    d->editingIndex = index;
    bool readOnly = false;
    const GEditStyle style = self->resolvedEditStyle(index, readOnly);
    const int type = value.userType();

    auto feedPlainText = [&] {
        feed<QPlainTextEdit>(editor, selectAll, [&](QPlainTextEdit *edit) { edit->setPlainText(textOf(value)); });
    };

    switch (style) {
    case esNone:
    case esCheckBox:
    case esNoEditor:
        break;
    case esByDataType:
    case esSpinBox:
        switch (kindOf(type)) {
        case ValueKind::Bool:
            break;
        case ValueKind::Integer:
            feed<QSpinBox>(editor, selectAll, [&](QSpinBox *spin) { spin->setValue(value.toInt()); });
            break;
        case ValueKind::Float:
            feed<QDoubleSpinBox>(editor, selectAll, [&](QDoubleSpinBox *spin) { spin->setValue(value.toDouble()); });
            break;
        case ValueKind::LongLong:
            feed<QLineEdit>(editor, selectAll, [&](QLineEdit *line) { line->setText(value.toString()); });
            break;
        case ValueKind::Other:
            feedPlainText();
            break;
        }
        break;
    case esLineEdit:
        feed<QLineEdit>(editor, selectAll, [&](QLineEdit *line) { line->setText(textOf(value)); });
        break;
    case esPlainButtonEdit:
    case esLineButtonEdit:
        feed<KVDAbstractButtonEdit>(editor, selectAll,
                                    [&](KVDAbstractButtonEdit *button) { button->setText(textOf(value)); });
        break;
    case esDateTime:
        if (auto *edit = qobject_cast<QDateTimeEdit *>(editor)) {
            if (type == QMetaType::QTime)
                edit->setTime(value.toTime());
            else if (type == QMetaType::QDate)
                edit->setDate(value.toDate());
            else
                edit->setDateTime(value.toDateTime());
        }
        break;
    case esImage:
        if (auto *image = qobject_cast<GImageEditor *>(editor))
            image->setImage(qvariant_cast<QImage>(value));
        break;
    case esFontList:
        if (auto *fonts = qobject_cast<QFontComboBox *>(editor)) {
            fonts->setCurrentFont(qvariant_cast<QFont>(value));
            if (selectAll && fonts->lineEdit())
                fonts->lineEdit()->selectAll();
        }
        break;
    case esColorList:
        if (auto *colors = qobject_cast<GColorListEx *>(editor))
            colors->setCurrentColor(qvariant_cast<QColor>(value));
        break;
    case esLineWidth:
        if (auto *widths = qobject_cast<KVDLineWidthComboBoxEx *>(editor))
            widths->setCurLineWidth(value.toDouble());
        break;
    case esComboBox:
    case esComboBoxFullText:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            const QString text = textOf(value);
            int i = box->findData(text, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (i < 0 && !value.isNull()) {
                i = box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
                d->activatedComboIndex = i;
            }
            if (i >= 0)
                box->setCurrentIndex(i);
            if (box->isEditable())
                box->setEditText(text);
            if (selectAll && box->lineEdit())
                box->lineEdit()->selectAll();
        }
        break;
    case esDropDownWindow:
    case esDropDownWindowEllipsis:
    case esDropDownWindowNoButton:
        if (auto *box = qobject_cast<KVDWindowComboBoxEx *>(editor)) {
            box->setEditText(textOf(value));
            if (selectAll)
                static_cast<KVDWAbstractSpinBox *>(box)->selectAll();
        }
        break;
    default:
        feedPlainText();
        break;
    }
}

void OstrelDefaultItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    auto *self = const_cast<OstrelDefaultItemDelegate *>(this);
    auto *d = self->d_func();
    d->settingModelData = true;
    try {
        bool readOnly = false;
        d->editingIndex = index;
        const QVariant old = index.data(Qt::EditRole);
        const GEditStyle style = self->resolvedEditStyle(index, readOnly);
        const int type = old.userType();
        bool ok = true;
        auto write = [&](const QVariant &value) { ok = model->setData(index, value, Qt::EditRole); };
        auto writePlainText = [&] {
            if (auto *edit = qobject_cast<QPlainTextEdit *>(editor)) {
                const QString text = edit->toPlainText();
                write(text.isEmpty() ? QVariant() : QVariant(text));
            }
        };

        switch (style) {
        case esByDataType:
        case esSpinBox:
            switch (kindOf(type)) {
            case ValueKind::Integer:
                if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
                    bool same = false;
                    same = old.toLongLong(&same) == spin->value() && same;
                    write(same ? old : QVariant(spin->value()));
                }
                break;
            case ValueKind::Float:
                if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
                    write(old.toDouble() == spin->value() ? old : QVariant(spin->value()));
                break;
            case ValueKind::LongLong:
                if (auto *line = qobject_cast<QLineEdit *>(editor)) {
                    const qlonglong number = line->text().trimmed().toLongLong(nullptr, 10);
                    bool converts = false;
                    const qlonglong before = old.toLongLong(&converts);
                    write(converts && before == number ? old : QVariant(number));
                }
                break;
            case ValueKind::Bool:
                break;
            case ValueKind::Other:
                writePlainText();
                break;
            }
            break;
        case esLineEdit:
            if (auto *line = qobject_cast<QLineEdit *>(editor))
                write(line->text());
            break;
        case esPlainButtonEdit:
        case esLineButtonEdit:
            if (auto *button = qobject_cast<KVDAbstractButtonEdit *>(editor))
                write(button->text());
            break;
        case esCheckBox:
            if (editable(index) && !readOnly && (model->flags(index) & Qt::ItemIsEditable))
                model->setData(index, !index.data(Qt::DisplayRole).toBool(), Qt::EditRole);
            ok = true;
            break;
        case esNone:
            break;
        case esDateTime:
            if (auto *edit = qobject_cast<KVDDateTimeEdit *>(editor)) {
                edit->updateValue();
                const bool empty = edit->plainText().isEmpty();
                if (type == QMetaType::QTime)
                    write(empty ? QTime() : edit->time());
                else if (type == QMetaType::QDate)
                    write(empty ? QDate() : edit->date());
                else
                    write(empty ? QDateTime() : edit->dateTime());
            }
            break;
        case esImage:
            if (auto *image = qobject_cast<GImageEditor *>(editor))
                write(image->image());
            break;
        case esFontList:
            if (auto *fonts = qobject_cast<QFontComboBox *>(editor))
                write(fonts->currentFont());
            break;
        case esColorList:
            if (auto *colors = qobject_cast<GColorListEx *>(editor)) {
                const QString text = colors->currentText();
                if (!colors->isShowRGBStr() || text.isEmpty())
                    write(colors->currentColor());
                else
                    write(QColor(QLatin1Char('#') + intToColorHex(strToInt64(text, 10), 6)));
            }
            break;
        case esLineWidth:
            if (auto *widths = qobject_cast<KVDLineWidthComboBoxEx *>(editor))
                write(widths->curLineWidth());
            break;
        case esComboBox:
        case esComboBoxFullText:
            if (auto *box = qobject_cast<QComboBox *>(editor)) {
                const QString text = box->currentText();
                const int i = box->findData(text, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (i < 0) {
                    write(text);
                } else {
                    const QVariant data = box->itemData(i, Qt::UserRole);
                    write(data.isValid() ? data : QVariant(box->itemText(i)));
                }
                if (d->comboBoxConvenient) {
                    disconnect(box, SIGNAL(activated(int)), self, SLOT(doComboBoxActivated(int)));
                    if (qobject_cast<KVDCustomComboBoxEx *>(box))
                        disconnect(box, SIGNAL(onSetCurrentIndex(int)), self, SLOT(doComboBoxActivated(int)));
                }
            }
            break;
        case esDropDownWindow:
        case esDropDownWindowEllipsis:
        case esDropDownWindowNoButton: {
            auto *box = qobject_cast<KVDWindowComboBoxEx *>(editor);
            if (!box) {
                ok = false;
                break;
            }
            const QString text = box->editText();
            if (d->comboBoxConvenient)
                disconnect(box, SIGNAL(onManualColsePopup()), self, SIGNAL(onCommitDataAndCloseEditor()));
            write(text);
            break;
        }
        default:
            writePlainText();
            break;
        }
        d->lastSetDataOk = ok;
        d->settingModelData = false;
    } catch (const KVDException &error) {
        d->settingModelData = false;
        if (!d->errorCallBack || !d->errorCallBack->dealWithError(error.message()))
            throw;
    } catch (...) {
        d->settingModelData = false;
        throw;
    }
}

QVariant OstrelDefaultItemDelegate::currentEditorData(const QModelIndex &index, QWidget *editor)
{
    Q_D(OstrelDefaultItemDelegate);
    if (!index.isValid() || !editor)
        return QVariant();
    d->editingIndex = index;
    bool readOnly = false;
    const GEditStyle style = resolvedEditStyle(index, readOnly);
    const int type = index.data(Qt::EditRole).userType();
    auto plainText = [&]() -> QVariant {
        if (auto *edit = qobject_cast<QPlainTextEdit *>(editor)) {
            const QString text = edit->toPlainText();
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        return QVariant();
    };
    switch (style) {
    case esNone:
        return QVariant();
    case esByDataType:
    case esSpinBox:
        switch (kindOf(type)) {
        case ValueKind::Integer:
            return readFrom<QSpinBox>(editor, [](QSpinBox *spin) { return spin->value(); });
        case ValueKind::Float:
            return readFrom<QDoubleSpinBox>(editor, [](QDoubleSpinBox *spin) { return spin->value(); });
        case ValueKind::LongLong:
            return readFrom<QLineEdit>(editor, [](QLineEdit *line) { return line->text().trimmed().toLongLong(); });
        default:
            return plainText();
        }
    case esLineEdit:
        return readFrom<QLineEdit>(editor, [](QLineEdit *line) { return line->text(); });
    case esPlainButtonEdit:
    case esLineButtonEdit:
        return readFrom<KVDAbstractButtonEdit>(editor, [](KVDAbstractButtonEdit *button) { return button->text(); });
    case esDateTime:
        if (auto *edit = qobject_cast<QDateTimeEdit *>(editor)) {
            if (type == QMetaType::QTime)
                return edit->time();
            if (type == QMetaType::QDate)
                return edit->date();
            return edit->dateTime();
        }
        return QVariant();
    case esImage:
        return readFrom<GImageEditor>(editor, [](GImageEditor *image) { return image->image(); });
    case esFontList:
        return readFrom<QFontComboBox>(editor, [](QFontComboBox *fonts) { return fonts->currentFont(); });
    case esColorList:
        return readFrom<GColorListEx>(editor, [](GColorListEx *colors) { return colors->currentColor(); });
    case esLineWidth:
        return readFrom<KVDLineWidthComboBoxEx>(editor,
                              [](KVDLineWidthComboBoxEx *widths) { return widths->curLineWidth(); });
    case esComboBox:
    case esComboBoxFullText:
        return readFrom<QComboBox>(editor, [](QComboBox *box) { return box->currentText(); });
    case esDropDownWindow:
    case esDropDownWindowEllipsis:
    case esDropDownWindowNoButton:
        return readFrom<KVDWindowComboBoxEx>(editor, [](KVDWindowComboBoxEx *box) { return box->editText(); });
    default:
        return plainText();
    }
}

void OstrelDefaultItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    if (editor)
        editor->setGeometry(option.rect);
}

bool OstrelDefaultItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                            const QStyleOptionViewItem &option, const QModelIndex &index)
{
    bool readOnly = false;
    const bool blocked = editStyle(index, readOnly) == esNone || readOnly;
    if (blocked || !editable(index))
        return false;
    QStyleOptionViewItem opt = option;
    opt.rect.setLeft(opt.rect.left() + optionTreeIndent(option));
    const QVariant display = index.data(Qt::DisplayRole);
    if (display.userType() != QMetaType::Bool || !(model->flags(index) & Qt::ItemIsEditable))
        return QItemDelegate::editorEvent(event, model, opt, index);
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    auto *press = static_cast<QMouseEvent *>(event);
    const QRect check = boolCheckRect(opt, QVariant(true), index).adjusted(-1, -1, 1, 1);
    if (!check.contains(press->pos()) || press->button() != Qt::LeftButton)
        return false;
    model->setData(index, !display.toBool(), Qt::EditRole);
    return true;
}

bool OstrelDefaultItemDelegate::commitDataAndCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    Q_D(OstrelDefaultItemDelegate);
    if (d->committing)
        return false;
    FlagGuard guard(d->committing, true);
    bool canClose = true;
    emit commitData(editor, canClose);
    if (canClose) {
        emit closeEditor(editor, canClose, hint);
        if (!canClose)
            editor->setFocus(Qt::OtherFocusReason);
    } else {
        editor->setFocus(Qt::OtherFocusReason);
    }
    return canClose;
}

bool OstrelDefaultItemDelegate::commitCatchingErrors(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    Q_D(OstrelDefaultItemDelegate);
    try {
        return commitDataAndCloseEditor(editor, hint);
    } catch (const KVDException &error) {
        qWarning("OstrelDefaultItemDelegate: the commit failed: %s", error.what());
    } catch (const std::exception &error) {
        qWarning("OstrelDefaultItemDelegate: the commit failed: %s", error.what());
    } catch (...) {
        qWarning("OstrelDefaultItemDelegate: the commit failed with an unknown exception");
    }
    // A failed commit is a refused one: the editor stays for correction.
    d->lastSetDataOk = false;
    if (editor)
        editor->setFocus(Qt::OtherFocusReason);
    return false;
}

bool OstrelDefaultItemDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKeyPress(editor, static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
    case QEvent::Hide:
        return filterFocusLoss(editor, event);
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool OstrelDefaultItemDelegate::sendWithoutFilter(QWidget *editor, QEvent *event)
{
    editor->removeEventFilter(this);
    bool delivered = false;
    try {
        delivered = QCoreApplication::sendEvent(editor, event);
    } catch (...) {
        editor->installEventFilter(this);
        throw;
    }
    editor->installEventFilter(this);
    return delivered;
}

bool OstrelDefaultItemDelegate::filterKeyPress(QWidget *editor, QKeyEvent *event)
{
    Q_D(OstrelDefaultItemDelegate);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Escape: {
        bool canClose = true;
        emit closeEditor(editor, canClose, QAbstractItemDelegate::RevertModelCache);
        resetParentEnterJump();
        if (editor->parentWidget())
            editor->parentWidget()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case Qt::Key_Tab:
        if (!commitCatchingErrors(editor, QAbstractItemDelegate::EditNextItem))
            setTextAllSelected(editor);
        return true;
    case Qt::Key_Backtab:
        if (!commitCatchingErrors(editor, QAbstractItemDelegate::EditPreviousItem))
            setTextAllSelected(editor);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (modifiers & (Qt::AltModifier | Qt::ControlModifier))
            return cursorPosInsertANewLine(editor);
        d->closeEditEvent = event;
        const bool typed = qobject_cast<QLineEdit *>(editor) || qobject_cast<QPlainTextEdit *>(editor)
            || qobject_cast<KVDAbstractButtonEdit *>(editor) || qobject_cast<QSpinBox *>(editor)
            || qobject_cast<QDoubleSpinBox *>(editor) || qobject_cast<QComboBox *>(editor)
            || qobject_cast<QDateTimeEdit *>(editor) || qobject_cast<KVDWindowComboBoxEx *>(editor);
        if (typed) {
            if (!commitCatchingErrors(editor, QAbstractItemDelegate::SubmitModelCache))
                setTextAllSelected(editor);
            else if (parent() && d->isEnterJump)
                QCoreApplication::sendEvent(parent(), event);
            return true;
        }
        if (qobject_cast<QTextEdit *>(editor))
            return false;
        return !commitCatchingErrors(editor, QAbstractItemDelegate::SubmitModelCache);
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (modifiers & Qt::AltModifier) {
            event->accept();
            return true;
        }
        if ((modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) || modifiers == Qt::NoModifier)
            sendWithoutFilter(editor, event);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (modifiers & Qt::AltModifier) {
            if (auto *box = qobject_cast<QComboBox *>(editor)) {
                box->showPopup();
            } else if (qobject_cast<QDateTimeEdit *>(editor)) {
                const QPoint at(editor->width() - 10, editor->height() - 5);
                QMouseEvent press(QEvent::MouseButtonPress, at, editor->mapToGlobal(at), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(editor, &press);
            } else if (auto *window = qobject_cast<KVDWindowComboBoxEx *>(editor)) {
                window->showPopup();
            }
            event->accept();
            return true;
        }
        if (modifiers & Qt::ControlModifier)
            return true;
        if (commitCatchingErrors(editor, QAbstractItemDelegate::SubmitModelCache)) {
            if (!tableWidget())
                return false;
            QCoreApplication::sendEvent(tableWidget(), event);
        } else {
            setTextAllSelected(editor);
        }
        return true;
    case Qt::Key_F2:
        cursorMoveTextEnd(editor);
        return true;
    default:
        return false;
    }
}

bool OstrelDefaultItemDelegate::filterFocusLoss(QWidget *editor, QEvent *event)
{
    Q_D(OstrelDefaultItemDelegate);
    if (event->type() == QEvent::Hide && !editor->isWindow())
        return false;
    if (QApplication::focusWidget() == editor && editor->window() == QApplication::activeWindow())
        return false;
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == editor)
            return false;
    }
    if (!d->closeEditorOnFocusOut || !d->focusOutCommitAllowed)
        return false;
    if (d->repeatCommit) {
        d->repeatCommit = false;
        return false;
    }
    if (d->ignoreWindowDeactivation && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        return false;
    if (!d->table || !tableWidget() || !tableWidget()->isVisible())
        return false;
    return !commitCatchingErrors(editor, QAbstractItemDelegate::NoHint);
}

bool OstrelDefaultItemDelegate::setTextAllSelected(QWidget *editor)
{
    if (!editor || !editor->isVisible() || !editor->window()->isActiveWindow())
        return false;
    if (auto *edit = qobject_cast<QPlainTextEdit *>(editor)) {
        edit->selectAll();
        return true;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor)) {
        if (qobject_cast<QSpinBox *>(editor) || qobject_cast<QDoubleSpinBox *>(editor)) {
            spin->selectAll();
            return true;
        }
    }
    if (auto *button = qobject_cast<KVDAbstractButtonEdit *>(editor))
        return button->selectAll();
    if (!editor->hasFocus())
        return false;
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    return QCoreApplication::sendEvent(editor, &selectAll);
}

bool OstrelDefaultItemDelegate::cursorMoveTextEnd(QWidget *editor)
{
    if (auto *button = qobject_cast<KVDAbstractButtonEdit *>(editor)) {
        button->cursorMoveTextEnd();
        return true;
    }
    if (qobject_cast<QSpinBox *>(editor) || qobject_cast<QDoubleSpinBox *>(editor))
        return cursorMoveTextEndByEndKey(editor);
    if (auto *text = qobject_cast<QTextEdit *>(editor)) {
        text->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(editor)) {
        plain->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
        return true;
    }
    return false;
}

bool OstrelDefaultItemDelegate::cursorMoveTextEndByEndKey(QWidget *editor)
{
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &end);
    return true;
}

bool OstrelDefaultItemDelegate::cursorPosInsertANewLine(QWidget *editor)
{
    if (!qobject_cast<QTextEdit *>(editor) && !qobject_cast<KVDWindowComboBoxEx *>(editor)
        && !qobject_cast<QPlainTextEdit *>(editor))
        return false;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    sendWithoutFilter(editor, &enter);
    return true;
}

void OstrelDefaultItemDelegate::doComboBoxActivated(int index)
{
    Q_D(OstrelDefaultItemDelegate);
    d->activatedComboIndex = index;
    if (auto *box = qobject_cast<QComboBox *>(d->curEditor)) {
        FlagGuard guard(d->focusOutCommitAllowed, false);
        itemViewSelected(box, d->editingIndex, box->view()->currentIndex());
    }
    {
        FlagGuard guard(d->focusOutCommitAllowed, false);
        emit onCommitDataAndCloseEditor();
    }
    d->activatedComboIndex = -1;
}

QWidget *OstrelDefaultItemDelegate::curEditor() const { return d_func()->curEditor; }
void OstrelDefaultItemDelegate::setCurEditor(QWidget *editor) { d_func()->curEditor = editor; }
bool OstrelDefaultItemDelegate::isEditing() const { return d_func()->curEditor != nullptr; }
QModelIndex OstrelDefaultItemDelegate::currTreeEditting() const { return d_func()->editingIndex; }
void OstrelDefaultItemDelegate::setCurrTreeEditting(const QModelIndex &index) { d_func()->editingIndex = index; }
bool OstrelDefaultItemDelegate::closeEditorOnFocusOut() const { return d_func()->closeEditorOnFocusOut; }
bool OstrelDefaultItemDelegate::isComboBoxConvenient() const { return d_func()->comboBoxConvenient; }
void OstrelDefaultItemDelegate::setComboBoxConvenient(bool convenient) { d_func()->comboBoxConvenient = convenient; }
void OstrelDefaultItemDelegate::setIsEnterJump(bool enterJump) { d_func()->isEnterJump = enterJump; }
bool OstrelDefaultItemDelegate::isEnterJump() const { return d_func()->isEnterJump; }
void OstrelDefaultItemDelegate::setIsEnterJumpPro(bool enterJump) { d_func()->isEnterJumpPro = enterJump; }
bool OstrelDefaultItemDelegate::isEnterJumpPro() const { return d_func()->isEnterJumpPro; }
void OstrelDefaultItemDelegate::setUseComboBoxCompleter(bool use) { d_func()->useComboBoxCompleter = use; }
bool OstrelDefaultItemDelegate::useComboBoxCompleter() const { return d_func()->useComboBoxCompleter; }
void OstrelDefaultItemDelegate::setRepeatCommit(bool repeat) { d_func()->repeatCommit = repeat; }
bool OstrelDefaultItemDelegate::checkSetModelData() const { return d_func()->lastSetDataOk; }
void OstrelDefaultItemDelegate::setCheckSetModelData(bool ok) { d_func()->lastSetDataOk = ok; }
QEvent *OstrelDefaultItemDelegate::closeEditEvent() const { return d_func()->closeEditEvent; }

void OstrelDefaultItemDelegate::setCloseEditorOnFocusOut(bool close, bool ignoreWindowDeactivation)
{
    Q_D(OstrelDefaultItemDelegate);
    d->closeEditorOnFocusOut = close;
    d->ignoreWindowDeactivation = ignoreWindowDeactivation;
}

void OstrelDefaultItemDelegate::setErrorCallBackPointer(IKVDErrorCallBack *callBack)
{
    Q_D(OstrelDefaultItemDelegate);
    if (callBack == d->errorCallBack)
        return;
    delete d->errorCallBack;
    d->errorCallBack = callBack;
}
