#include "IKVDErrorCallBack.h"
#include "KVDException.h"
#include "KVDItemDataRole.h"
#include "OstrelDefaultItemDelegate.h"

#include "GColorListEx.h"
#include "KVDPlainTextEditEx.h"
#include "KVDSpinBoxEx.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {
// A delegate whose edit style is chosen per test.
class StyledDelegate : public OstrelDefaultItemDelegate
{
public:
    GEditStyle style = esByDataType;
    GEditStyle editStyle(const QModelIndex &, bool &) override { return style; }
    using OstrelDefaultItemDelegate::eventFilter;
};

// A model whose writes throw.
class ThrowingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    bool setData(const QModelIndex &, const QVariant &, int) override { throw KVDException(QStringLiteral("refused")); }
};

class CountingCallBack : public IKVDErrorCallBack
{
public:
    explicit CountingCallBack(int &calls, bool handled) : m_calls(calls), m_handled(handled) {}
    bool dealWithError(const QString &) override { ++m_calls; return m_handled; }
private:
    int &m_calls;
    bool m_handled;
};

QStyleOptionViewItem cellOption(const QRect &rect = QRect(0, 0, 120, 24))
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.palette = QApplication::palette();
    option.decorationSize = QSize(16, 16);
    return option;
}

int inkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != QColor(Qt::white);
    return count;
}
}

TEST(DefaultDelegateText, MarginsComeFromTheirPackedRole)
{
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    model.setData(cell, QStringLiteral("text"));
    OstrelDefaultItemDelegate delegate;
    const QSize plain = delegate.sizeHint(cellOption(QRect()), cell);
    model.setData(cell, 4 | (3 << 8) | (20 << 16) | (10 << 24), TextMarginsRole);
    const QSize margined = delegate.sizeHint(cellOption(QRect()), cell);
    // Left 20 and right 10 replace the default margins around the text.
    EXPECT_GT(margined.width(), plain.width() + 20);
    EXPECT_GE(margined.height(), plain.height());
    model.setData(cell, QSize(33, 44), Qt::SizeHintRole);
    EXPECT_EQ(delegate.sizeHint(cellOption(), cell), QSize(33, 44));
}

TEST(DefaultDelegateText, WrappedTextIsMeasuredAtTheRemainingWidth)
{
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    model.setData(cell, QStringLiteral("one two three four five six seven eight nine ten"));
    OstrelDefaultItemDelegate delegate;
    QStyleOptionViewItem option = cellOption(QRect(0, 0, 60, 20));
    option.features |= QStyleOptionViewItem::WrapText;
    const QSize wrapped = delegate.sizeHint(option, cell);
    option.features &= ~QStyleOptionViewItem::WrapText;
    const QSize oneLine = delegate.sizeHint(option, cell);
    EXPECT_GT(wrapped.height(), oneLine.height());
    EXPECT_LT(wrapped.width(), oneLine.width());
}

TEST(DefaultDelegatePainting, TextAndCheckBoxesDrawWhileSelectionIsLeftToTheView)
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), QStringLiteral("Bill item"));
    model.setData(model.index(1, 0), true);
    OstrelDefaultItemDelegate delegate;
    for (int row = 0; row < 2; ++row) {
        QImage image(120, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option = cellOption();
        option.state |= QStyle::State_Selected;
        delegate.paint(&painter, option, model.index(row, 0));
        painter.end();
        EXPECT_GT(inkPixels(image), 10) << row;
        // No highlight fill: the corner stays white.
        EXPECT_EQ(image.pixelColor(119, 0), QColor(Qt::white)) << row;
    }
}

TEST(DefaultDelegatePainting, DiagonalsAndBackgroundFollowTheirRoles)
{
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    model.setData(cell, QStringLiteral(" "));
    model.setData(cell, 1, DiagonalDownRole);
    model.setData(cell, 2, DiagonalUpRole);
    OstrelDefaultItemDelegate delegate;
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option = cellOption(QRect(0, 0, 60, 60));
    option.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    option.showDecorationSelected = true;
    delegate.paint(&painter, option, cell);
    painter.end();
    EXPECT_NE(image.pixelColor(30, 30), QColor(Qt::white));
}

TEST(DefaultDelegateEditors, EachStyleRoundTripsThroughItsEditor)
{
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    StyledDelegate delegate;
    QWidget parent;
    const struct {
        GEditStyle style;
        QVariant value;
    } cases[] = {
        {esByDataType, 42},
        {esByDataType, 2.5},
        {esByDataType, qlonglong(1234567890123)},
        {esPlainText, QStringLiteral("text")},
        {esLineEdit, QStringLiteral("line")},
        {esPlainButtonEdit, QStringLiteral("button")},
        {esLineButtonEdit, QStringLiteral("button line")},
        {esDateTime, QDate(2024, 2, 29)},
        {esDateTime, QTime(12, 34, 56)},
        {esColorList, QColor(Qt::red)},
        {esLineWidth, 1.5},
        {esSpinBox, 7},
        {esDropDownWindow, QStringLiteral("window")},
    };
    for (const auto &c : cases) {
        delegate.style = c.style;
        model.setData(cell, c.value);
        QWidget *editor = delegate.createEditor(&parent, cellOption(), cell);
        ASSERT_NE(editor, nullptr) << c.style;
        EXPECT_EQ(delegate.curEditor(), editor);
        delegate.setEditorData(editor, cell);
        // A blank value of the same type, so the edit style stays the same.
        model.setData(cell, QVariant(c.value.userType(), nullptr));
        delegate.setModelData(editor, &model, cell);
        EXPECT_EQ(model.data(cell), c.value) << c.style << " " << c.value.toString().toStdString();
        delete editor;
    }
}

TEST(DefaultDelegateEditors, IntegerCellsGetAButtonlessFullRangeSpinBox)
{
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    model.setData(cell, 5);
    StyledDelegate delegate;
    QWidget parent;
    auto *spin = qobject_cast<QSpinBox *>(delegate.createEditor(&parent, cellOption(), cell));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), -2147483647 - 1);
    EXPECT_EQ(spin->maximum(), 2147483647);
    EXPECT_EQ(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_TRUE(spin->alignment() & Qt::AlignRight);

    delegate.style = esLineEdit;
    model.setData(cell, QStringLiteral("x"));
    auto *line = qobject_cast<QLineEdit *>(delegate.createEditor(&parent, cellOption(), cell));
    ASSERT_NE(line, nullptr);
    line->clear();
    delegate.setModelData(line, &model, cell);
    EXPECT_EQ(model.data(cell).userType(), QMetaType::QString);
}

TEST(DefaultDelegateEditors, NonEditableCellsGetNoEditor)
{
    class Locked : public OstrelDefaultItemDelegate
    {
    public:
        bool editable(const QModelIndex &) const override { return false; }
    } delegate;
    QStandardItemModel model(1, 1);
    QWidget parent;
    EXPECT_EQ(delegate.createEditor(&parent, cellOption(), model.index(0, 0)), nullptr);
    EXPECT_FALSE(delegate.isEditing());
}

TEST(DefaultDelegateEditors, ModelExceptionsGoToTheCallBackOrOnToTheCaller)
{
    ThrowingModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    StyledDelegate delegate;
    delegate.style = esLineEdit;
    QWidget parent;
    QWidget *editor = delegate.createEditor(&parent, cellOption(), cell);
    int calls = 0;
    delegate.setErrorCallBackPointer(new CountingCallBack(calls, true));
    EXPECT_NO_THROW(delegate.setModelData(editor, &model, cell));
    EXPECT_EQ(calls, 1);
    delegate.setErrorCallBackPointer(new CountingCallBack(calls, false));
    EXPECT_THROW(delegate.setModelData(editor, &model, cell), KVDException);
    EXPECT_EQ(calls, 2);
}

TEST(DefaultDelegateEditors, AnExceptionDuringACommitIsARefusedCommit)
{
    StyledDelegate delegate;
    delegate.style = esLineEdit;
    QStandardItemModel model(1, 1);
    QWidget parent;
    QWidget *editor = delegate.createEditor(&parent, cellOption(), model.index(0, 0));
    QObject::connect(&delegate, QOverload<QWidget *, bool &>::of(&OstrelDefaultItemDelegate::commitData),
                     [](QWidget *, bool &) { throw KVDException(QStringLiteral("model refused")); });
    QSignalSpy closes(&delegate, SIGNAL(closeEditor(QWidget *, bool &, QAbstractItemDelegate::EndEditHint)));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(delegate.eventFilter(editor, &tab));
    EXPECT_EQ(closes.count(), 0);

    // Without the exception the same key commits and closes.
    QObject::disconnect(&delegate, QOverload<QWidget *, bool &>::of(&OstrelDefaultItemDelegate::commitData),
                        nullptr, nullptr);
    EXPECT_TRUE(delegate.eventFilter(editor, &tab));
    EXPECT_EQ(closes.count(), 1);
}

TEST(DefaultDelegateEditors, EscapeClosesWithoutWriting)
{
    StyledDelegate delegate;
    delegate.style = esPlainText;
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("kept"));
    QWidget parent;
    QWidget *editor = delegate.createEditor(&parent, cellOption(), model.index(0, 0));
    QSignalSpy commits(&delegate, SIGNAL(commitData(QWidget *, bool &)));
    QSignalSpy closes(&delegate, SIGNAL(closeEditor(QWidget *, bool &, QAbstractItemDelegate::EndEditHint)));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(delegate.eventFilter(editor, &escape));
    EXPECT_EQ(commits.count(), 0);
    ASSERT_EQ(closes.count(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("kept"));
}
