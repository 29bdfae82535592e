#include "VYNAbstractTableView.h"
#include "VYNDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNDefaultCornerWidget.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNHeaderView.h"
#include "VYNMultiHeaderView.h"
#include "VYNTableViewHeaderColumn.h"
#include "VYNVertHeaderCustomStyle.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "KVDItemSelectionModel.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"
#include "vynschemanames.h"

#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyleOptionHeader>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor kIconColour(255, 0, 255);
const QColor kGroupColour(0, 170, 0);

QPixmap iconPixmap()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(kIconColour);
    return pixmap;
}

// Icons on the first four columns, groups on the last three, a group colour
// on "Unit".
class GroupRole : public VYNDefaultItemDataRole
{
public:
    QVariant getHorzHeaderIcon(int section, VYNTableViewHeaderColumn *) override
    {
        return section <= 3 ? QVariant(QIcon(iconPixmap())) : QVariant();
    }
    QVariant getHeaderGroupHeader(int section, Qt::Orientation orientation) override
    {
        return orientation == Qt::Horizontal && section >= 2;
    }
    QVariant getHeaderGroupBackColor(int section, Qt::Orientation) override
    {
        return section == 3 ? QVariant(kGroupColour) : QVariant();
    }
};

class RecordGrid : public VYNAbstractTableView
{
public:
    void beginSetVisibleSelection() override
    {
        ++begins;
        VYNAbstractTableView::beginSetVisibleSelection();
    }
    void endSetVisibleSelection() override
    {
        ++ends;
        VYNAbstractTableView::endSetVisibleSelection();
    }
    int begins = 0;
    int ends = 0;
};

void send(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

bool sameColour(const QImage &image, int x, int y, const QColor &colour)
{
    return QColor(image.pixel(x, y)).rgb() == colour.rgb();
}

// Bill items under five columns: "Code", "Amounts|Qty", "Amounts|Rate", "Unit"
// and "Remark", each 80 pixels wide.
class HeaderViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        db.reset(CreateSQLiteModel(project.path(), true, QString(), QString()));
        ASSERT_TRUE(db);
        IVYNTable *items = db->findTable(vyntable::BillItem());
        ASSERT_NE(items, nullptr);
        for (int i = 0; i < 3; ++i) {
            IVYNRecordPtr record = items->newRecord();
            record->setAsString(vynfield::BillItem::Code(), QStringLiteral("r%1").arg(i));
            ASSERT_TRUE(items->insertRecord(-1, record, false));
        }
        const QList<QPair<QString, QString>> columns = {
            {vynfield::BillItem::Code(), "Code"},       {vynfield::BillItem::Qty(), "Amounts|Qty"},
            {vynfield::BillItem::Rate(), "Amounts|Rate"}, {vynfield::BillItem::Unit(), "Unit"},
            {vynfield::BillItem::Remark(), "Remark"}};
        for (const auto &column : columns)
            model.settings()->addColum(new VYNTableViewHeaderColumn(column.first, column.second, NormalCol), false);
        model.registerItemDataRole(&role);
        model.setView(items->createView(), nullptr, false);
        grid.reset(new RecordGrid);
        grid->setModel(&model);
    }

    void TearDown() override
    {
        grid.reset();
        model.registerItemDataRole(nullptr);
        model.settings()->clear();
    }

    VYNMultiHeaderView *installMulti()
    {
        auto *header = new VYNMultiHeaderView(Qt::Horizontal);
        header->setTableView(grid.get());
        grid->setHorizontalHeader(header);
        show();
        return header;
    }

    VYNHeaderView *installPlain()
    {
        auto *header = new VYNHeaderView(Qt::Horizontal);
        header->setTableView(grid.get());
        grid->setHorizontalHeader(header);
        show();
        return header;
    }

    void show()
    {
        grid->resize(600, 300);
        grid->show();
        for (int column = 0; column < 5; ++column)
            grid->setColumnWidth(column, 80);
        QApplication::processEvents();
    }

    static int sectionEnd(OstrelHeaderView *header, int section)
    {
        return header->sectionViewportPosition(section) + header->sectionSize(section);
    }
    static int sectionMiddle(OstrelHeaderView *header, int section)
    {
        return header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    }
    static QPoint lower(OstrelHeaderView *header, int x) { return QPoint(x, header->viewport()->height() - 3); }

    void press(OstrelHeaderView *header, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        send(header->viewport(), QEvent::MouseButtonPress, lower(header, x), button, button);
    }
    void release(OstrelHeaderView *header, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        send(header->viewport(), QEvent::MouseButtonRelease, lower(header, x), button, Qt::NoButton);
    }
    void drag(OstrelHeaderView *header, int x)
    {
        send(header->viewport(), QEvent::MouseMove, lower(header, x), Qt::NoButton, Qt::LeftButton);
    }
    void hover(OstrelHeaderView *header, int x)
    {
        send(header->viewport(), QEvent::MouseMove, lower(header, x), Qt::NoButton, Qt::NoButton);
    }

    QSet<QPair<int, int>> selectedCells() const
    {
        QSet<QPair<int, int>> cells;
        for (const QModelIndex &index : grid->selectionModel()->selectedIndexes())
            cells.insert({index.row(), index.column()});
        return cells;
    }

    vyntest::VYNTestProject project;
    std::unique_ptr<IVYNSQLiteModel> db;
    GroupRole role;
    VYNDataSourceModel model;
    std::unique_ptr<RecordGrid> grid;
};

} // namespace

TEST_F(HeaderViews, CaptionsSplitIntoLevelsAndAGroupCaptionSpansItsColumns)
{
    VYNMultiHeaderView *header = installMulti();
    ASSERT_EQ(header->rowCount(), 2);
    struct Case
    {
        int column;
        bool upper;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {0, true, 0, 0, 0, 1},  // a single caption fills both levels
        {1, true, 1, 0, 2, 0},  // "Amounts" over Qty and Rate
        {2, true, 1, 0, 2, 0},
        {1, false, 1, 1, 1, 1}, // "Qty" alone below
        {2, false, 2, 1, 2, 1},
    };
    for (const Case &c : cases) {
        const int y = c.upper ? 2 : header->viewport()->height() - 3;
        int left = -2, top = -2, right = -2, bottom = -2;
        header->visualSpanIndex(QPoint(sectionMiddle(header, c.column), y), left, top, right, bottom);
        EXPECT_EQ(QList<int>({left, top, right, bottom}), QList<int>({c.left, c.top, c.right, c.bottom}))
            << "column " << c.column << (c.upper ? " upper" : " lower");
    }
    EXPECT_EQ(header->headerSectionText(0, 1), "Amounts");
    EXPECT_EQ(header->headerSectionText(1, 2), "Rate");
}

TEST_F(HeaderViews, OnlyAGroupSectionWithAnIconReportsAGroupIconClick)
{
    VYNMultiHeaderView *header = installMulti();
    struct Case
    {
        int section;
        int fromEnd; // pixels left of the section's end
        bool iconClick;
    };
    const Case cases[] = {
        {3, 1, true},   {3, 16, true}, {3, 17, false}, // the icon's 16 pixels
        {2, 8, true},                                  // a group in a caption group
        {0, 8, false},                                 // an icon but no group
        {4, 8, false},                                 // a group without an icon
    };
    for (const Case &c : cases) {
        int clicked = -1;
        bool iconWhenClicked = false;
        auto connection = QObject::connect(header, &OstrelHeaderView::sectionClicked, [&](int section) {
            clicked = section;
            iconWhenClicked = header->clickGroupIcon();
        });
        grid->clearSelection();
        grid->selectionModel()->select(model.index(1, 0), QItemSelectionModel::ClearAndSelect);
        const QSet<QPair<int, int>> before = selectedCells();
        const int x = sectionEnd(header, c.section) - c.fromEnd;
        press(header, x);
        EXPECT_EQ(header->clickGroupIcon(), c.iconClick) << "section " << c.section << " at " << c.fromEnd;
        if (c.iconClick)
            EXPECT_EQ(selectedCells(), before) << "an icon press selects nothing";
        else
            EXPECT_NE(selectedCells(), before) << "an ordinary press selects the column";
        release(header, x);
        EXPECT_EQ(clicked, c.section) << "section " << c.section << " at " << c.fromEnd;
        EXPECT_EQ(iconWhenClicked, c.iconClick);
        QObject::disconnect(connection);
    }
}

TEST_F(HeaderViews, AGroupIconClickLeavesTheColumnOrderAlone)
{
    VYNMultiHeaderView *header = installMulti();
    grid->selectColumn(3);
    int ready = 0;
    int asked = 0;
    QObject::connect(header, &VYNMultiHeaderView::readyMoveSection, [&](int) { ++ready; });
    QObject::connect(header, &VYNMultiHeaderView::canMoveSection, [&](int, bool &) { ++asked; });
    const int x = sectionEnd(header, 3) - 4;
    press(header, x);
    drag(header, sectionMiddle(header, 0));
    release(header, sectionMiddle(header, 0));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(header->visualIndex(3), 3);
}

TEST_F(HeaderViews, ARefusedRightPressDoesNothingAtAll)
{
    VYNMultiHeaderView *header = installMulti();
    const int icon = sectionEnd(header, 3) - 4;
    press(header, icon);
    release(header, icon);
    ASSERT_TRUE(header->clickGroupIcon());

    header->setAcceptedRightButton(false);
    press(header, sectionMiddle(header, 0), Qt::RightButton);
    EXPECT_TRUE(header->clickGroupIcon()) << "the press was not even looked at";

    header->setAcceptedRightButton(true);
    press(header, sectionMiddle(header, 0), Qt::RightButton);
    EXPECT_FALSE(header->clickGroupIcon());
}

TEST_F(HeaderViews, OnlyASelectedColumnGetsReadyToMoveAndTheOwnerMayRefuse)
{
    VYNMultiHeaderView *header = installMulti();
    QList<int> asked;
    QList<int> ready;
    QList<int> before;
    bool refuse = false;
    QObject::connect(header, &VYNMultiHeaderView::canMoveSection, header,
                     [&](int section, bool &canMove) {
                         asked << section;
                         if (refuse)
                             canMove = false;
                     },
                     Qt::DirectConnection);
    QObject::connect(header, &VYNMultiHeaderView::readyMoveSection, [&](int section) { ready << section; });
    QObject::connect(header, &VYNMultiHeaderView::beforeMoveSection, [&](int section) { before << section; });

    // Not selected: not movable, nobody asked.
    grid->selectColumn(0);
    press(header, sectionMiddle(header, 1));
    release(header, sectionMiddle(header, 1));
    EXPECT_FALSE(header->isMovable());
    EXPECT_TRUE(asked.isEmpty());

    grid->selectColumn(1);
    press(header, sectionMiddle(header, 1));
    EXPECT_TRUE(header->isMovable());
    EXPECT_EQ(asked, QList<int>({1}));
    EXPECT_EQ(ready, QList<int>({1}));
    EXPECT_EQ(before, QList<int>({1}));
    release(header, sectionMiddle(header, 1));

    asked.clear();
    ready.clear();
    refuse = true;
    grid->selectColumn(1);
    press(header, sectionMiddle(header, 1));
    release(header, sectionMiddle(header, 1));
    EXPECT_EQ(asked, QList<int>({1}));
    EXPECT_FALSE(header->isMovable());
    EXPECT_TRUE(ready.isEmpty());

    // Without default moves the header keeps whatever state it was given.
    asked.clear();
    header->setDefaultMovable(false);
    header->setMovable(true);
    press(header, sectionMiddle(header, 4));
    release(header, sectionMiddle(header, 4));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(header->isMovable());
}

TEST_F(HeaderViews, TheDropSideFollowsTheMiddleOfTheTargetSection)
{
    VYNMultiHeaderView *header = installMulti();
    struct Case
    {
        int moving;
        int target;
        int offset; // from the target's middle
        bool front;
    };
    const Case cases[] = {
        {0, 3, -5, true}, {0, 3, 5, false}, {0, 3, 0, true},  // dragging right
        {4, 0, -5, true}, {4, 0, 5, false}, {4, 0, 0, false}, // dragging left
    };
    for (const Case &c : cases) {
        int about = 0;
        int after = 0;
        auto a = QObject::connect(header, &VYNMultiHeaderView::aboutToMoveSection, [&] { ++about; });
        auto b = QObject::connect(header, &VYNMultiHeaderView::afterMoveSection, [&] { ++after; });
        header->clearSectionMove();
        grid->selectColumn(c.moving);
        const int start = header->sectionViewportPosition(c.moving) + 10;
        press(header, start);
        ASSERT_TRUE(header->isMovable());
        const int x = sectionMiddle(header, c.target) + c.offset;
        drag(header, x);
        EXPECT_EQ(header->moveTarColumnFront(), c.front)
            << "moving " << c.moving << " over " << c.target << " at " << c.offset;
        release(header, x);
        EXPECT_TRUE(header->moveTarColumnFront()) << "reset at the release";
        EXPECT_EQ(about, 1);
        EXPECT_EQ(after, 1);
        QObject::disconnect(a);
        QObject::disconnect(b);
    }
}

TEST_F(HeaderViews, GroupColourFillsInsideTheBorderAndGroupCaptionsShowNoIcon)
{
    VYNMultiHeaderView *header = installMulti();
    grid->selectionModel()->clear();
    const QImage image = header->viewport()->grab().toImage();
    ASSERT_FALSE(image.isNull());

    const int unit = header->sectionViewportPosition(3);
    EXPECT_TRUE(sameColour(image, unit + 3, 3, kGroupColour));
    EXPECT_TRUE(sameColour(image, unit + 1, 1, kGroupColour));
    EXPECT_FALSE(sameColour(image, unit, 3, kGroupColour)) << "the border stays";
    EXPECT_FALSE(sameColour(image, unit - 3, 3, kGroupColour)) << "the section before has no colour";

    // The icon of "Qty" and "Rate" shows on their own captions, never on the
    // "Amounts" caption above them; "Code" keeps its icon.
    int iconPixels = 0;
    int codeIconPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < sectionEnd(header, 2); ++x) {
            if (!sameColour(image, x, y, kIconColour))
                continue;
            if (x < sectionEnd(header, 0)) {
                ++codeIconPixels;
                continue;
            }
            ++iconPixels;
            int left = -1, top = -1, right = -1, bottom = -1;
            header->visualSpanIndex(QPoint(x, y), left, top, right, bottom);
            ASSERT_EQ(left, right) << "icon drawn in the multi-column caption at " << x << "," << y;
        }
    }
    EXPECT_GT(iconPixels, 0);
    EXPECT_GT(codeIconPixels, 0);
}

TEST_F(HeaderViews, ASectionWithAnIconShowsOnlyTheIcon)
{
    VYNHeaderView *header = installPlain();
    grid->selectionModel()->clear();
    // Wide enough that the captions are not elided alike.
    grid->setColumnWidth(1, 200);
    grid->setColumnWidth(2, 200);
    const QImage image = header->viewport()->grab().toImage();
    const int height = image.height();
    auto section = [&](int s) {
        return image.copy(header->sectionViewportPosition(s), 0, header->sectionSize(s), height);
    };
    // "Amounts|Qty" and "Amounts|Rate" differ only in text.
    EXPECT_EQ(section(1), section(2));
    bool iconShown = false;
    const QImage qty = section(1);
    for (int y = 0; y < qty.height() && !iconShown; ++y) {
        for (int x = 0; x < qty.width() && !iconShown; ++x)
            iconShown = sameColour(qty, x, y, kIconColour);
    }
    EXPECT_TRUE(iconShown);
    EXPECT_NE(section(4), section(3)) << "a section without an icon shows its text";
}

TEST_F(HeaderViews, TheVerticalHeaderStyleDropsTheTextOfLabelsWithAnIcon)
{
    VYNVertHeaderCustomStyle style;
    auto draw = [&](const QString &text, bool withIcon) {
        QImage image(80, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionHeader option;
        option.rect = image.rect();
        option.text = text;
        option.textAlignment = Qt::AlignCenter;
        option.palette = QApplication::palette();
        option.fontMetrics = QApplication::fontMetrics();
        if (withIcon)
            option.icon = QIcon(iconPixmap());
        QPainter painter(&image);
        style.drawControl(QStyle::CE_HeaderLabel, &option, &painter);
        return image;
    };
    EXPECT_EQ(draw("Code", true), draw(QString(), true));
    EXPECT_NE(draw("Code", false), draw(QString(), false));
}

TEST_F(HeaderViews, HeadersPaintInsideTheGridsVisibleSelectionHooks)
{
    VYNMultiHeaderView *columns = installMulti();
    auto *rows = new VYNHeaderView(Qt::Vertical);
    rows->setTableView(grid.get());
    grid->setVerticalHeader(rows);
    QApplication::processEvents();
    for (OstrelHeaderView *header : {static_cast<OstrelHeaderView *>(columns), static_cast<OstrelHeaderView *>(rows)}) {
        grid->begins = grid->ends = 0;
        header->viewport()->grab();
        EXPECT_GT(grid->begins, 0);
        EXPECT_EQ(grid->begins, grid->ends);
    }
}

TEST_F(HeaderViews, CursorsPointIntoTheGrid)
{
    struct Picture
    {
        QCursor cursor;
        QSize size;
    };
    const VYNHeaderView rows(Qt::Vertical);
    const VYNHeaderView columns(Qt::Horizontal);
    const VYNDefaultCornerWidget cornerButton(nullptr);
    const Picture pictures[] = {
        {columns.headerCursor(), QSize(11, 16)},
        {rows.headerCursor(), QSize(16, 11)},
        {cornerButton.cornerCursor(), QSize(13, 13)},
    };
    for (const Picture &p : pictures) {
        EXPECT_EQ(p.cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(p.cursor.pixmap().size(), p.size);
        EXPECT_EQ(p.cursor.hotSpot(), QPoint(p.size.width() / 2, p.size.height() / 2));
    }
}

TEST_F(HeaderViews, HoverCursorsOverSectionsHandlesAndGroupIcons)
{
    VYNMultiHeaderView *multi = installMulti();
    hover(multi, sectionMiddle(multi, 0));
    EXPECT_EQ(multi->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(multi->cursor().pixmap().size(), QSize(11, 16));
    hover(multi, sectionEnd(multi, 3) - 12);
    EXPECT_EQ(multi->cursor().shape(), Qt::PointingHandCursor);
    hover(multi, sectionEnd(multi, 3) - 20);
    EXPECT_EQ(multi->cursor().shape(), Qt::BitmapCursor);
    hover(multi, sectionEnd(multi, 0));
    EXPECT_EQ(multi->cursor().shape(), Qt::SplitHCursor);

    VYNHeaderView *plain = installPlain();
    hover(plain, sectionMiddle(plain, 1));
    EXPECT_EQ(plain->cursor().shape(), Qt::BitmapCursor);
    hover(plain, sectionEnd(plain, 1));
    EXPECT_EQ(plain->cursor().shape(), Qt::SplitHCursor);
}

TEST_F(HeaderViews, EveryGridGetsTheCornerButtonWhichResetsItsCursorOnLeave)
{
    auto *corner = qobject_cast<VYNDefaultCornerWidget *>(grid->cornerWidget());
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(corner->cursor().pixmap().size(), QSize(13, 13));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(corner, &leave);
    EXPECT_EQ(corner->cursor().shape(), Qt::ArrowCursor);
}
