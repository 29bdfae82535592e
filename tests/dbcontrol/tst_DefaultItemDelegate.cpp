#include "VYNDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNDefaultItemDelegate.h"
#include "VYNTableViewHeaderColumn.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"

#include "KVDItemDataRole.h"
#include "KVDStyleOptionViewItem.h"
#include "KVDTableView.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class GridView : public KVDTableView
{
public:
    using KVDTableView::edit;
};

// Opens the protected tools to the tests.
class ToolDelegate : public VYNDefaultItemDelegate
{
public:
    using VYNDefaultItemDelegate::cellContentHorizontalOffset;
    using VYNDefaultItemDelegate::getFieldName;
    using VYNDefaultItemDelegate::getFontStyleSheet;
    using VYNDefaultItemDelegate::m_nCurDPI;
    using VYNDefaultItemDelegate::setHtmlFontSize;
    using VYNDefaultItemDelegate::setTextCharFormat;

    QRect treeDecorationRect(const KVDStyleOptionViewItem *option) override
    {
        return decoration.isNull() ? VYNDefaultItemDelegate::treeDecorationRect(option) : decoration;
    }
    bool setUnderLineStyle(const QFont &, const QModelIndex &, QTextDocument &document) const override
    {
        ++underlineCalls;
        paintedText = document.toPlainText();
        QTextCursor cursor(&document);
        cursor.setPosition(1);
        paintedPixelSize = cursor.charFormat().font().pixelSize();
        return false;
    }

    QRect decoration;
    mutable int underlineCalls = 0;
    mutable QString paintedText;
    mutable int paintedPixelSize = 0;
};

class TakingOverRole : public VYNDefaultItemDataRole
{
public:
    void getDisplayValue(const QModelIndex &, std::shared_ptr<IVYNField>, QVariant &value) override
    {
        value = QStringLiteral("<%1>").arg(value.toString());
    }
    void getEditValue(const QModelIndex &, std::shared_ptr<IVYNField>, QVariant &value) override
    {
        value = value.toString().toLower();
    }
};

// A grid over the bill items of a fresh project with one item, its text,
// floating-point and integer fields side by side.
class DelegateGrid : public ::testing::Test
{
protected:
    enum Column { Code, Description, Qty, ItemType };

    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        db.reset(CreateSQLiteModel(project.path(), true, QString(), QString()));
        ASSERT_TRUE(db);
        items = db->findTable(QStringLiteral("BillItem"));
        ASSERT_NE(items, nullptr);
        record = items->newRecord();
        record->setAsString("Code", "A1");
        record->setAsString("Description", "Concrete");
        record->setAsVariant("Qty", 2.5);
        record->setAsInteger("ItemType", 3);
        ASSERT_TRUE(items->insertRecord(-1, record, false));

        for (const char *field : {"Code", "Description", "Qty", "ItemType"})
            model.settings()->addColum(new VYNTableViewHeaderColumn(field, field, NormalCol), false);
        tableView = items->createView();
        model.setView(tableView, nullptr, false);

        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.resize(600, 300);
        view.show();
        QApplication::setActiveWindow(&view);
        view.setFocus();
        view.doItemsLayout();
    }

    void TearDown() override
    {
        view.setModel(nullptr);
        model.registerItemDataRole(nullptr);
        model.settings()->clear();
    }

    QModelIndex cell(Column column) { return model.nodeToIndex(model.getItemByRec(record), column); }

    // Opens the editor of a cell as the user would, with the cell current.
    QWidget *open(Column column)
    {
        view.setCurrentIndex(cell(column));
        if (!view.edit(cell(column)))
            return nullptr;
        QWidget *editor = delegate.curEditor();
        if (editor)
            editor->setFocus();
        return editor;
    }

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    IVYNRecordPtr record;
    std::shared_ptr<IVYNTableView> tableView;
    VYNDataSourceModel model;
    GridView view;
    ToolDelegate delegate;
};

} // namespace

TEST_F(DelegateGrid, EachFieldKindGetsItsEditorWhichWritesBackOnReturn)
{
    struct Case {
        Column column;
        std::function<QString(QWidget *)> shown;
        std::function<void(QWidget *)> type;
        QVariant stored;
    };
    const Case cases[] = {
        {Code,
         [](QWidget *e) { return qobject_cast<QPlainTextEdit *>(e) ? qobject_cast<QPlainTextEdit *>(e)->toPlainText() : QString("?"); },
         [](QWidget *e) { qobject_cast<QPlainTextEdit *>(e)->setPlainText("B2"); }, QString("B2")},
        // A floating-point field is typed as text, not in a spin box that rounds it.
        {Qty,
         [](QWidget *e) { return qobject_cast<QLineEdit *>(e) ? qobject_cast<QLineEdit *>(e)->text() : QString("?"); },
         [](QWidget *e) { qobject_cast<QLineEdit *>(e)->setText("4.125"); }, 4.125},
        {ItemType,
         [](QWidget *e) { return qobject_cast<QSpinBox *>(e) ? qobject_cast<QSpinBox *>(e)->text() : QString("?"); },
         [](QWidget *e) { qobject_cast<QSpinBox *>(e)->setValue(7); }, 7},
    };
    const QStringList before{"A1", "2.5", "3"};
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(model.getFieldName(c.column).toStdString());
        EXPECT_EQ(delegate.getFieldName(cell(c.column)), model.getFieldName(c.column));
        QWidget *editor = open(c.column);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->objectName(), "vyn_editor_temp");
        ASSERT_EQ(c.shown(editor), before[i++]);
        c.type(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(view.isEditing());
        EXPECT_EQ(record->asVariant(model.getFieldName(c.column)), c.stored);
    }
}

TEST_F(DelegateGrid, EscapeDropsTheTypedTextAndFocusLossToAnotherWindowKeepsIt)
{
    auto *editor = qobject_cast<QPlainTextEdit *>(open(Description));
    ASSERT_NE(editor, nullptr);
    editor->setPlainText("Steel");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(view.isEditing());
    EXPECT_EQ(record->asString("Description"), "Concrete");

    // The grid commits on focus loss, but not when the user switched to another window.
    view.setCloseEditorOnFocusOut(true, false);
    editor = qobject_cast<QPlainTextEdit *>(open(Description));
    ASSERT_NE(editor, nullptr);
    editor->setPlainText("Steel");
    // No widget of the program has the focus once another window takes it.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(view.isEditing());
    EXPECT_EQ(editor->toPlainText(), "Steel");
    EXPECT_EQ(record->asString("Description"), "Concrete");
}

TEST_F(DelegateGrid, ArrowsLeaveTheCellUntilTheUserEntersTheEditor)
{
    // Typed text alone does not enter the editor: Left commits and moves to the previous cell.
    QWidget *editor = open(Description);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "abc");
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_EQ(record->asString("Description"), "abc");
    EXPECT_EQ(view.currentIndex().column(), int(Code));

    // Right does the same towards the next cell.
    editor = open(Description);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "xyz");
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(record->asString("Description"), "xyz");
    EXPECT_EQ(view.currentIndex().column(), int(Qty));

    // After F2, or a second left click into the editor, the arrows move the caret.
    const std::function<void(QWidget *)> enterings[] = {
        [](QWidget *e) { QTest::keyClick(e, Qt::Key_F2); },
        [](QWidget *e) {
            QWidget *area = qobject_cast<QPlainTextEdit *>(e) ? qobject_cast<QPlainTextEdit *>(e)->viewport() : e;
            QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(2, 2));
        },
    };
    for (const auto &enter : enterings) {
        auto *text = qobject_cast<QPlainTextEdit *>(open(Description));
        ASSERT_NE(text, nullptr);
        QTest::keyClicks(text, "pq");
        enter(text);
        QTextCursor cursor = text->textCursor();
        cursor.movePosition(QTextCursor::End);
        text->setTextCursor(cursor);
        QTest::keyClick(text, Qt::Key_Left);
        EXPECT_TRUE(view.isEditing());
        EXPECT_EQ(view.currentIndex().column(), int(Description));
        EXPECT_EQ(text->textCursor().position(), text->toPlainText().size() - 1);
        QTest::keyClick(text, Qt::Key_Escape);
    }
}

TEST_F(DelegateGrid, DataRoleHooksTakeOverTheShownAndEditedValues)
{
    TakingOverRole role;
    model.registerItemDataRole(&role);
    EXPECT_EQ(cell(Code).data().toString(), "<A1>");

    auto *editor = qobject_cast<QPlainTextEdit *>(open(Description));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), "concrete");
    QTest::keyClick(editor, Qt::Key_Escape);
    // Qty's edit value becomes a text here, yet its editor is still chosen by the field.
    QWidget *qty = open(Qty);
    EXPECT_NE(qobject_cast<QLineEdit *>(qty), nullptr);
    if (qty)
        QTest::keyClick(qty, Qt::Key_Escape);
    model.registerItemDataRole(nullptr);
}

TEST(DefaultDelegate, EditorStyleSheetCarriesTheCellColoursOnlyWhenBothAreSet)
{
    QStandardItemModel model(2, 1);
    QFont font("Arial");
    font.setPointSize(10);
    font.setBold(true);
    for (int row = 0; row < 2; ++row) {
        model.setData(model.index(row, 0), "text");
        model.setData(model.index(row, 0), font, Qt::FontRole);
    }
    model.setData(model.index(0, 0), QColor(Qt::red), Qt::ForegroundRole);
    model.setData(model.index(0, 0), QBrush(QColor(0, 0, 255)), Qt::BackgroundRole);
    model.setData(model.index(1, 0), QColor(Qt::red), Qt::ForegroundRole);

    ToolDelegate delegate;
    QWidget parent;
    const QString fontRule = QStringLiteral("QWidget#vyn_editor_temp,QPlainTextEdit{%1}").arg(delegate.getFontStyleSheet(font));
    std::unique_ptr<QWidget> coloured(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    ASSERT_TRUE(coloured);
    EXPECT_EQ(coloured->styleSheet(), "QMenu{border: 1px solid #c6c6c6;}"
                                      "QWidget#vyn_editor_temp{color:#ff0000;background-color:#0000ff;}"
                                          + fontRule);
    std::unique_ptr<QWidget> plain(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(1, 0)));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->styleSheet(), "QMenu{border: 1px solid #c6c6c6;}" + fontRule);
}

TEST(DefaultDelegate, FontStyleSheetFollowsTheViewZoom)
{
    QStandardItemModel model(1, 1);
    GridView view;
    view.setModel(&model);
    ToolDelegate delegate;
    view.setItemDelegate(&delegate);

    QFont pixels("Arial");
    pixels.setPixelSize(13);
    QFont points("Arial");
    points.setPointSize(10);
    QFont decorated = points;
    decorated.setBold(true);
    decorated.setItalic(true);
    decorated.setUnderline(true);
    decorated.setOverline(true);

    struct Case {
        double zoom;
        QFont font;
        QString sheet;
    } cases[] = {
        {1.0, pixels, "font-family:Arial;font-size:13px;font-style:normal;font-weight:normal;text-decoration:none;"},
        {1.5, pixels, "font-family:Arial;font-size:19px;font-style:normal;font-weight:normal;text-decoration:none;"},
        {1.5, points, "font-family:Arial;font-size:15pt;font-style:normal;font-weight:normal;text-decoration:none;"},
        {1.0, decorated,
         "font-family:Arial;font-size:10pt;font-style:italic;font-weight:bold;text-decoration:underline overline ;"},
    };
    for (const Case &c : cases) {
        view.zoomTableView(c.zoom);
        ASSERT_DOUBLE_EQ(delegate.factor(), c.zoom);
        EXPECT_EQ(delegate.getFontStyleSheet(c.font), c.sheet);
    }
}

TEST(DefaultDelegate, HtmlFontSizeFollowsTheScreenResolution)
{
    ToolDelegate delegate;
    ASSERT_GT(ToolDelegate::m_nCurDPI, 0);
    const QString twelve = QString::number(int(ToolDelegate::m_nCurDPI * 9 / 72.0));
    const struct {
        QString html;
        QString expected;
    } cases[] = {
        {"<p style=\"font-size:40px\">a</p><p style=\"font-size:30px\">b</p>",
         "<p style=\"font-size:" + twelve + "px\">a</p><p style=\"font-size:30px\">b</p>"},
        {"<span style=\"font-size:10.5px\">a</span>", "<span style=\"font-size:" + twelve + "px\">a</span>"},
        {"<span style=\"FONT-SIZE:10px\">a</span>", "<span style=\"FONT-SIZE:10px\">a</span>"},
        {"<span style=\"font-size:10pt\">a</span>", "<span style=\"font-size:10pt\">a</span>"},
    };
    for (const auto &c : cases) {
        QString html = c.html;
        delegate.setHtmlFontSize(html, 9);
        EXPECT_EQ(html, c.expected);
    }
}

TEST(DefaultDelegate, RichTextCellsAreMeasuredAndPaintedAtTheCellFontSize)
{
    QStandardItemModel model(2, 1);
    const QModelIndex rich = model.index(0, 0);
    QFont font("Arial");
    font.setPointSize(9);
    model.setData(rich, "<p style=\"font-size:60px\">Concrete pour</p>");
    model.setData(rich, font, Qt::FontRole);
    model.setData(rich, int(dtRichText), DisplayTypeRole);
    const QModelIndex hinted = model.index(1, 0);
    model.setData(hinted, QSize(33, 44), Qt::SizeHintRole);
    model.setData(hinted, int(dtRichText), DisplayTypeRole);

    GridView view;
    view.setModel(&model);
    ToolDelegate delegate;
    view.setItemDelegate(&delegate);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 80);
    option.font = font;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;

    EXPECT_EQ(delegate.sizeHint(option, hinted), QSize(33, 44));
    // The 60 px of the stored text give way to the 9 points of the cell.
    const QSize size = delegate.sizeHint(option, rich);
    EXPECT_GT(size.height(), 0);
    EXPECT_LT(size.height(), 40);

    QImage image(300, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, rich);
    painter.end();
    EXPECT_EQ(delegate.underlineCalls, 1);
    EXPECT_EQ(delegate.paintedText, "Concrete pour");
    EXPECT_EQ(delegate.paintedPixelSize, int(ToolDelegate::m_nCurDPI * 9 / 72.0));
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y)
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(ink);
}

TEST(DefaultDelegate, WordsAreMarkedOnlyAtWordBoundsAndColouredInsideFillBackRanges)
{
    ToolDelegate delegate;
    auto marked = [](QTextDocument &document, int position) {
        QTextCursor cursor(&document);
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    const struct {
        QString text;
        int at;
        bool underlined;
    } bounds[] = {
        {"pour concrete", 0, true},
        {"repouring", 2, false},
        {QStringLiteral("浇pour筑"), 1, true},
        {QStringLiteral("浇pours"), 1, false},
    };
    for (const auto &c : bounds) {
        SCOPED_TRACE(c.text.toStdString());
        QTextDocument document(c.text);
        delegate.setTextCharFormat(document, "pour", {});
        EXPECT_EQ(marked(document, c.at).underlineStyle() == QTextCharFormat::WaveUnderline, c.underlined);
        if (c.underlined) {
            EXPECT_EQ(marked(document, c.at).underlineColor(), QColor(Qt::red));
        }
    }

    // "pour" ends at position 6 of "a pour".
    const struct {
        QList<QPair<int, int>> ranges;
        bool coloured;
    } ranges[] = {
        {{}, false},
        {{{6, 12}}, false},
        {{{0, 2}, {1, 6}}, true},
    };
    for (const auto &c : ranges) {
        QTextDocument document("a pour");
        delegate.setTextCharFormat(document, "pour", c.ranges);
        const QTextCharFormat format = marked(document, 2);
        EXPECT_EQ(format.underlineStyle(), QTextCharFormat::WaveUnderline);
        EXPECT_EQ(format.foreground().color() == QColor(77, 81, 255), c.coloured);
    }
}

TEST(DefaultDelegate, TreeCellContentStartsPastTheDecoration)
{
    ToolDelegate delegate;
    KVDStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 20);
    option.treeLevel = 1;
    delegate.decoration = QRect(28, 4, 13, 13);
    EXPECT_EQ(delegate.cellContentHorizontalOffset(&option), 44);
    option.rect.moveLeft(10);
    EXPECT_EQ(delegate.cellContentHorizontalOffset(&option), 34);
    delegate.decoration = QRect(-12, 0, 13, 13);
    EXPECT_EQ(delegate.cellContentHorizontalOffset(&option), 0);
    option.treeLevel = -1;
    EXPECT_EQ(delegate.cellContentHorizontalOffset(&option), 0);
    EXPECT_EQ(delegate.cellContentHorizontalOffset(nullptr), 0);
}

TEST(DefaultDelegate, SelectionPicturesPaintTheCellPastItsTreeMarkWithoutBackground)
{
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, "Concrete");
    model.setData(index, QBrush(QColor(0, 0, 255)), Qt::BackgroundRole);
    ToolDelegate delegate;

    for (int level : {-1, 2}) {
        SCOPED_TRACE(level);
        KVDStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 24);
        option.font = QApplication::font();
        option.fontMetrics = QFontMetrics(option.font);
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.treeLevel = level;

        QImage image(240, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.itemPaint(&painter, &option, index);
        painter.end();

        int firstInk = -1;
        bool blue = false;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                blue = blue || (c.blue() > 200 && c.red() < 60 && c.green() < 60);
                if (c != QColor(Qt::white) && firstInk < 0)
                    firstInk = x;
            }
        }
        EXPECT_FALSE(blue);
        ASSERT_GE(firstInk, 0);
        if (level < 0)
            EXPECT_LT(firstInk, 10);
        else
            EXPECT_GE(firstInk, delegate.cellContentHorizontalOffset(&option));
    }
}
