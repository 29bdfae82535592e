#include "IKVDCooperativeOfficeInterface.h"
#include "KVDItemDataRole.h"
#include "KVDItemSelectionModel.h"
#include "KVDTableView.h"
#include "OstrelHeaderView.h"
#include "../tableviewteststyle.h"

#include <GToolTipFrame.h>

#include <QApplication>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
using tableviewtest::GridStyle;

class InputView : public KVDTableView
{
public:
    using KVDTableView::edit;
    using KVDTableView::moveCursor;
    using KVDTableView::setSelection;
};

QStandardItemModel *makeModel(int rows, int columns, QObject *parent = nullptr)
{
    auto *model = new QStandardItemModel(rows, columns, parent);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    }
    return model;
}

struct InputGrid : ::testing::Test
{
    InputGrid()
        : model(makeModel(5, 4))
    {
        view.setModel(model.get());
        view.resize(600, 400);
        view.horizontalHeader()->setDefaultSectionSize(50);
        view.verticalHeader()->setDefaultSectionSize(20);
        view.show();
        view.doItemsLayout();
    }
    QModelIndex at(int row, int column) const { return model->index(row, column); }
    QPoint centre(int row, int column) const { return view.visualRect(at(row, column)).center(); }
    QSet<QModelIndex> selected() const
    {
        const QModelIndexList list = view.selectionModel()->selectedIndexes();
        return QSet<QModelIndex>(list.begin(), list.end());
    }
    QSet<QModelIndex> block(int top, int left, int bottom, int right) const
    {
        QSet<QModelIndex> cells;
        for (int r = top; r <= bottom; ++r) {
            for (int c = left; c <= right; ++c)
                cells.insert(at(r, c));
        }
        return cells;
    }
    void setFlags(int row, int column, Qt::ItemFlags flags) { model->item(row, column)->setFlags(flags); }

    std::unique_ptr<QStandardItemModel> model;
    InputView view;
};

QStringList warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}
} // namespace

TEST_F(InputGrid, RowSelectionIgnoresBadRangesKeepsTheColumnAndFollowsAHeaderDrag)
{
    view.setCurrentIndex(at(1, 2));
    const QSet<QModelIndex> before = selected();
    view.selectRows(3, 2);
    view.selectRows(-1, 0);
    view.selectRows(0, 5);
    EXPECT_EQ(selected(), before);

    view.selectRow(3);
    EXPECT_EQ(view.currentIndex(), at(3, 2));
    EXPECT_EQ(selected(), block(3, 0, 3, 3));

    emit view.verticalHeader()->sectionEntered(1);
    EXPECT_EQ(selected(), block(1, 0, 3, 3));
    EXPECT_EQ(view.currentIndex(), at(3, 2));

    view.setAllowSelectRow(false);
    view.selectRow(0);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_FALSE(view.currentIndex().isValid());
}

TEST_F(InputGrid, ColumnSelectionFollowsAHeaderDragAndSingleItemModeRefusesIt)
{
    view.setCurrentIndex(at(2, 0));
    emit view.horizontalHeader()->sectionPressed(1);
    emit view.horizontalHeader()->sectionEntered(3);
    EXPECT_EQ(selected(), block(0, 1, 4, 3));
    EXPECT_EQ(view.currentIndex(), at(2, 1));

    view.clearSelection();
    EXPECT_EQ(view.currentIndex(), at(2, 1));
    view.setSelectionMode(OstrelAbstractItemView::SingleSelection);
    view.selectColumn(0);
    view.selectRow(0);
    EXPECT_TRUE(selected().isEmpty());
}

TEST_F(InputGrid, CornerSelectionNormalisesItsCornersAndRangesListRowByRow)
{
    GridStyle gridStyle;
    view.setStyle(&gridStyle);
    view.setSelection(at(3, 2), at(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(selected(), block(1, 0, 3, 2));

    const QModelIndexList cells = view.rangeToList(QRect(0, 1, 2, 2));
    EXPECT_EQ(cells, (QModelIndexList{at(1, 0), at(1, 1), at(2, 0), at(2, 1)}));
    EXPECT_EQ(view.selectedBoundLineColor(), QColor("#39a9d1"));
    EXPECT_EQ(view.selectedBoundLineWidth(), 2);
    view.setStyle(nullptr);
}

TEST(KVDTableViewCursor, MovesThroughHiddenDisabledAndUnselectableCells)
{
    struct Case
    {
        const char *name;
        std::function<void(QStandardItemModel &, KVDTableView &)> setUp;
        QPoint from; // (column, row)
        OstrelAbstractItemView::CursorAction action;
        Qt::KeyboardModifiers modifiers;
        QPoint to; // (-1, -1): no cell
    };
    const auto unselectable = [](int row, int column) {
        return [=](QStandardItemModel &m, KVDTableView &) { m.item(row, column)->setFlags(Qt::ItemIsEnabled); };
    };
    const auto disabled = [](int row, int column) {
        return [=](QStandardItemModel &m, KVDTableView &) { m.item(row, column)->setEnabled(false); };
    };
    const auto nothing = [](QStandardItemModel &, KVDTableView &) {};
    const Case cases[] = {
        {"next wraps to the first cell", nothing, {2, 2}, OstrelAbstractItemView::MoveNext, {}, {0, 0}},
        {"previous wraps to the last cell", nothing, {0, 0}, OstrelAbstractItemView::MovePrevious, {}, {2, 2}},
        {"next wraps onto an enabled unselectable cell", unselectable(0, 0), {2, 2},
         OstrelAbstractItemView::MoveNext, {}, {0, 0}},
        {"right skips an unselectable cell", unselectable(0, 1), {0, 0}, OstrelAbstractItemView::MoveRight, {},
         {2, 0}},
        {"previous wrapping onto a disabled cell stops there", disabled(2, 2), {0, 0},
         OstrelAbstractItemView::MovePrevious, {}, {-1, -1}},
        {"down on the last row stays", nothing, {1, 2}, OstrelAbstractItemView::MoveDown, {}, {1, 2}},
        {"down skips a disabled cell", disabled(1, 1), {1, 0}, OstrelAbstractItemView::MoveDown, {}, {1, 2}},
        {"end stops at the last visible column",
         [](QStandardItemModel &, KVDTableView &v) { v.hideColumn(2); }, {0, 1}, OstrelAbstractItemView::MoveEnd,
         {}, {1, 1}},
        {"ctrl end goes to the last visible row",
         [](QStandardItemModel &, KVDTableView &v) { v.hideRow(2); }, {0, 0}, OstrelAbstractItemView::MoveEnd,
         Qt::ControlModifier, {2, 1}},
        {"ctrl home skips a hidden first row",
         [](QStandardItemModel &, KVDTableView &v) { v.hideRow(0); }, {2, 2}, OstrelAbstractItemView::MoveHome,
         Qt::ControlModifier, {0, 1}},
        {"all columns hidden gives nothing",
         [](QStandardItemModel &, KVDTableView &v) {
             for (int c = 0; c < 3; ++c)
                 v.hideColumn(c);
         },
         {0, 0}, OstrelAbstractItemView::MoveDown, {}, {-1, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QStandardItemModel> model(makeModel(3, 3));
        InputView view;
        view.setModel(model.get());
        view.resize(400, 300);
        view.setCurrentIndex(model->index(c.from.y(), c.from.x()));
        c.setUp(*model, view);
        const QModelIndex next = view.moveCursor(c.action, c.modifiers);
        if (c.to.x() < 0)
            EXPECT_FALSE(next.isValid());
        else
            EXPECT_EQ(next, model->index(c.to.y(), c.to.x()));
    }
}

TEST_F(InputGrid, EnterOpensEditableCellsAndMovesOverReadOnlyOnes)
{
    setFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    view.setCurrentIndex(at(0, 0));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentIndex(), at(0, 1));
    EXPECT_FALSE(view.isEditing());

    QTest::keyClick(&view, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(view.currentIndex(), at(0, 1));
    EXPECT_FALSE(view.isEditing());

    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentIndex(), at(0, 1));
    EXPECT_TRUE(view.isEditing());
}

TEST_F(InputGrid, EnterJumpProMovesOnAndOpensTheNextEditorInOnePress)
{
    view.setEnterJumpPro(true);
    EXPECT_TRUE(view.isEnterJump());
    setFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    view.setCurrentIndex(at(0, 0));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentIndex(), at(0, 1));
    EXPECT_TRUE(view.isEditing());

    view.setEnterJump(false);
    EXPECT_FALSE(view.isEnterJumpPro());
}

TEST_F(InputGrid, ARefusedCommitKeepsTheEditorTheCellAndTheScrollBarsAtBay)
{
    bool allow = false;
    QObject::connect(&view, &OstrelAbstractItemView::onCommitEditor,
                     [&](const QModelIndex &, const QVariant &, bool &commit) { commit = allow; });
    view.setCurrentIndex(at(1, 1));
    ASSERT_TRUE(view.edit(at(1, 1)));
    EXPECT_FALSE(view.commitDataAndCloseEditor());
    EXPECT_TRUE(view.isEditing());
    EXPECT_FALSE(view.isLegalData());
    EXPECT_FALSE(view.verticalScrollBar()->isEnabled());
    QApplication::processEvents();
    EXPECT_TRUE(view.verticalScrollBar()->isEnabled());

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(3, 3));
    EXPECT_EQ(view.currentIndex(), at(1, 1));
    EXPECT_TRUE(view.isEditing());

    allow = true;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(3, 3));
    EXPECT_EQ(view.currentIndex(), at(3, 3));
    EXPECT_FALSE(view.isEditing());
    EXPECT_TRUE(view.isLegalData());
}

TEST_F(InputGrid, ARefusedCloseKeepsTheEditorUntilForcedWithConsent)
{
    bool allow = false;
    int asked = 0;
    QObject::connect(&view, &OstrelAbstractItemView::onCloseEditor,
                     [&](const QModelIndex &, const QVariant &, bool &close) {
                         ++asked;
                         close = allow;
                     });
    view.setCurrentIndex(at(2, 2));
    ASSERT_TRUE(view.edit(at(2, 2)));
    EXPECT_FALSE(view.commitDataAndCloseEditor());
    EXPECT_TRUE(view.isEditing());
    EXPECT_FALSE(view.isLegalData());

    const int before = asked;
    EXPECT_FALSE(view.commitDataAndCloseEditor());
    EXPECT_TRUE(view.isEditing());

    allow = true;
    view.forceCloseEditor();
    EXPECT_GT(asked, before);
    EXPECT_FALSE(view.isEditing());
    EXPECT_TRUE(view.isLegalData());
}

TEST_F(InputGrid, EditingKeysBackspaceAltAndCtrlArrows)
{
    view.setCurrentIndex(at(1, 1));
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_TRUE(view.isEditing());
    auto *editor = view.viewport()->findChild<QPlainTextEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->toPlainText(), QStringLiteral("1,1"));
    view.forceCloseEditor();

    std::unique_ptr<QStandardItemModel> tall(makeModel(60, 3));
    view.setModel(tall.get());
    view.doItemsLayout();
    view.setCurrentIndex(tall->index(0, 0));
    const int value = view.verticalScrollBar()->value();
    QTest::keyClick(&view, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view.verticalScrollBar()->value(), value + view.verticalScrollBar()->singleStep());
    EXPECT_EQ(view.currentIndex(), tall->index(0, 0));
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.currentIndex(), tall->index(1, 0));
}

TEST_F(InputGrid, BoolCellsToggleInPlaceAndNeverOpenAnEditor)
{
    model->item(1, 1)->setData(true, Qt::DisplayRole);
    view.setCurrentIndex(at(1, 1));
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(at(1, 1).data(), QVariant(false));
    EXPECT_FALSE(view.isEditing());

    warnings.clear();
    const QtMessageHandler old = qInstallMessageHandler(collectWarnings);
    EXPECT_FALSE(view.edit(at(1, 1)));
    QStandardItemModel other(1, 1);
    EXPECT_FALSE(view.edit(other.index(0, 0)));
    qInstallMessageHandler(old);
    EXPECT_EQ(warnings, QStringList{QStringLiteral("edit: index was invalid")});

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre(1, 1));
    EXPECT_FALSE(view.isEditing());
}

namespace {
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
} // namespace

TEST_F(InputGrid, LinkCellsOpenOnlyStrictWebAndMailAddresses)
{
    UrlCatcher catcher;
    const QStringList schemes{"http", "https", "mailto", "file", "javascript", "ftp"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    const QStringList texts{"https://example.com/a b", "https://example.com/bill?x=1", "mailto:qs@example.com",
                            "example.com", "javascript:alert(1)", "file:///etc/passwd", "http://",
                            "ftp://example.com/"};
    for (const QString &text : texts) {
        model->item(2, 1)->setText(text);
        model->item(2, 1)->setData(dtLink, DisplayTypeRole);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(2, 1));
    }
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(catcher.opened,
              (QList<QUrl>{QUrl("https://example.com/bill?x=1"), QUrl("mailto:qs@example.com")}));
}

TEST_F(InputGrid, EllipsisButtonSitsUnderTheGridAndSignalsClicks)
{
    QSignalSpy clicks(&view, &KVDTableView::onEllipsisButtonClick);
    view.setShowEllipsisButton(true);
    QPushButton *button = nullptr;
    const QList<QPushButton *> buttons = view.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QPushButton *b : buttons) {
        if (b->styleSheet().contains(QStringLiteral("EllipsisButton")))
            button = b;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->styleSheet().size(), 302);
    EXPECT_TRUE(view.isShowEllipsisButton());
    EXPECT_TRUE(button->isVisible());
    const int lastRowBottom = view.verticalHeader()->length() + view.horizontalHeader()->drawWidth();
    EXPECT_EQ(button->y(), lastRowBottom);
    button->click();
    EXPECT_EQ(clicks.count(), 1);
    view.setShowEllipsisButton(false);
    EXPECT_FALSE(button->isVisible());
}

namespace {
class FakeOffice : public IKVDCooperativeOfficeInterface
{
public:
    QString currentEditor() override { return QStringLiteral("me"); }
    QColor currentThemeColor() override { return Qt::red; }
    bool isCellEdited(const QModelIndex &index) const override { return index.column() == 2; }
    QList<QModelIndex> editingCells() override { return {}; }
    QList<KVDEditData *> cellEditDatas(const QModelIndex &) override { return {}; }
    QString getCellEditors(const QModelIndex &index) override
    {
        return index.column() == 2 ? QStringLiteral("Ann") : QString();
    }
    void sendEditData(KVDEditData *) override {}
    void receiveEditEvent(KVDEditData *) override {}
    QColor getCellBackgroundColor(const QModelIndex &) const override { return Qt::yellow; }
    QColor getCellBorderColor(const QModelIndex &) const override { return Qt::blue; }
    bool canEditCellSameTime() const override { return false; }
};

class OfficeModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() && role == CooperativeOfficeRole)
            return QVariant::fromValue<IKVDCooperativeOfficeInterface *>(office);
        return QStandardItemModel::data(index, role);
    }
    IKVDCooperativeOfficeInterface *office = nullptr;
};

GToolTipFrame *shownTip()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *tip = qobject_cast<GToolTipFrame *>(w); tip && tip->isVisible())
            return tip;
    }
    return nullptr;
}

void hover(QWidget *viewport, const QPoint &at)
{
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}
} // namespace

TEST(KVDTableViewCooperation, HoverShowsWhoElseEditsACellAboveItsCorner)
{
    FakeOffice office;
    OfficeModel model(4, 4);
    model.office = &office;
    KVDTableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    view.doItemsLayout();

    hover(view.viewport(), view.visualRect(model.index(1, 1)).center());
    EXPECT_EQ(shownTip(), nullptr);

    const int w = view.selectedBoundLineWidth();
    for (int row : {1, 0}) {
        SCOPED_TRACE(row);
        hover(view.viewport(), view.visualRect(model.index(row, 1)).center());
        const QRect cell = view.visualRect(model.index(row, 2));
        hover(view.viewport(), cell.center());
        GToolTipFrame *tip = shownTip();
        ASSERT_NE(tip, nullptr);
        const QPoint corner = view.viewport()->mapToGlobal(cell.topRight());
        EXPECT_EQ(tip->pos(), QPoint(corner.x() + w - tip->width(),
                                     corner.y() - w - tip->height() + 1 + (row == 0 ? 1 : 0)));
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_EQ(shownTip(), nullptr);
}

#include "tst_KVDTableViewInput.moc"
