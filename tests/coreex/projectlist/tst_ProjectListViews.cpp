#include "projectlistfixture.h"

#include "VYNProjListNormalModel.h"
#include "VYNProjListTableView.h"
#include "VYNProjectListDelegate.h"
#include "VYNProjectListHeaderView.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// A header of 12 sections of 100 pixels over a plain model.
struct HeaderFixture
{
    QStandardItemModel model{1, 12};
    VYNProjectListHeaderView header{Qt::Horizontal};
    HeaderFixture()
    {
        header.setModel(&model);
        header.setMinimumSectionSize(10);
        for (int section = 0; section < 12; ++section)
            header.resizeSection(section, 100);
        header.resize(1200, 50);
        header.show();
    }
    void click(QPoint press, QPoint release)
    {
        QTest::mousePress(header.viewport(), Qt::LeftButton, {}, press);
        QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, release);
    }
};

} // namespace

TEST(ProjectListHeaderView, FilterIconClickNeedsPressAndReleaseOnAFilterableIcon)
{
    HeaderFixture f;
    QSignalSpy spy(&f.header, &VYNProjectListHeaderView::clickFilterIconSignal);
    // A press widens a section to its own minimum, so the icon is found anew each time:
    // it ends 10 pixels before the section's right edge and is 16 pixels wide.
    auto icon = [&f](int section) {
        return QPoint(f.header.sectionViewportPosition(section) + f.header.sectionSize(section) - 18, 25);
    };
    auto inside = [&f](int section) { return QPoint(f.header.sectionViewportPosition(section) + 20, 25); };
    f.click(icon(1), icon(1));
    EXPECT_EQ(spy.count(), 0) << "icons are off";

    f.header.setFilterIconStatus(true);
    f.click(icon(1), icon(1));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    f.click(icon(1), inside(1));
    f.click(inside(1), icon(1));
    f.click(icon(2), icon(2)); // section 2 has no icon
    EXPECT_EQ(spy.count(), 1);
}

TEST(ProjectListHeaderView, PressNearASectionStartBoundsTheVisibleSectionBefore)
{
    HeaderFixture f;
    f.header.hideSection(2);
    // Section 3 now starts at x 200.
    QTest::mousePress(f.header.viewport(), Qt::LeftButton, {}, QPoint(205, 25));
    QTest::mouseRelease(f.header.viewport(), Qt::LeftButton, {}, QPoint(205, 25));
    EXPECT_EQ(f.header.minimumSectionSize(), 118);
    QTest::mousePress(f.header.viewport(), Qt::LeftButton, {}, QPoint(250, 25));
    EXPECT_EQ(f.header.minimumSectionSize(), 104);
    f.header.resize(1500, 50);
    QTest::mousePress(f.header.viewport(), Qt::LeftButton, {}, QPoint(1400, 25));
    EXPECT_EQ(f.header.minimumSectionSize(), 104) << "no section under the point";
}

TEST(ProjectListHeaderView, FilterMarksAndLastVisibleSection)
{
    HeaderFixture f;
    f.header.onChangedColFIlterIcon(1, true);
    f.header.onChangedColFIlterIcon(1, true);
    f.header.onChangedColFIlterIcon(1, false);
    EXPECT_TRUE(f.header.filteredColumns().contains(1));
    f.header.setFilterIconStatus(false);
    EXPECT_TRUE(f.header.filteredColumns().isEmpty());

    f.header.hideSection(11);
    EXPECT_EQ(f.header.isLastShowSection(10), 1);
    EXPECT_EQ(f.header.isLastShowSection(11), 0);
    EXPECT_EQ(f.header.visibleColumn(), 11);
}

class ProjectListTableView : public ProjectListFixture
{
protected:
    // Group 1 holding "p1" with its addendum "p1a", group 2 holding "p2".
    void build()
    {
        addProject("p1", 1);
        addProject("p1a", 2, "p1");
        addProject("p2", 3);
        addGroup(1, "One", {"p1", "p1a"});
        addGroup(2, "Two", {"p2"});
        model = std::make_unique<VYNProjListNormalModel>(nullptr, VYNCWProjectList::ptProject);
        for (const char *key : {"Status/Name", "DateCreated", "Amount", "..."})
            model->setHeaderData(model->columnCount(), Qt::Horizontal, QString::fromLatin1(key), Qt::EditRole);
        model->reloadProjects(0, 1);
        view = std::make_unique<VYNProjListTableView>();
        view->setModel(model.get());
        view->setItemDelegate(&delegate);
        view->setSortingEnabled(true);
        view->resize(800, 600);
        view->show();
    }
    int rowOf(int type, int skip = 0) const
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            VYNProjectItemInfo *item = model->itemAt(model->index(row, 0));
            if (item && item->getProjectItemInfoType() == type && skip-- == 0)
                return row;
        }
        return -1;
    }
    QPoint centre(int row, int column) const { return view->visualRect(model->index(row, column)).center(); }

    std::unique_ptr<VYNProjListNormalModel> model;
    VYNProjectListDelegate delegate;
    std::unique_ptr<VYNProjListTableView> view;
};

TEST_F(ProjectListTableView, ClickOnGroupFoldsItExceptInTheLastColumn)
{
    build();
    const int groupRow = rowOf(VYNProjectItemInfo::GroupItemType);
    ASSERT_GE(groupRow, 0);
    const QList<int> members = model->groupRows(model->index(groupRow, 0)).mid(1);
    ASSERT_FALSE(members.isEmpty());

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(groupRow, 3));
    EXPECT_FALSE(view->isRowHidden(members.first())) << "the last column opens the menu, not a fold";

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(groupRow, 0));
    for (int row : members)
        EXPECT_TRUE(view->isRowHidden(row));
    EXPECT_EQ(model->hiddenRows().size(), members.size());

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(groupRow, 0));
    EXPECT_TRUE(model->hiddenRows().isEmpty() || model->hiddenRows().size() < members.size());
}

TEST_F(ProjectListTableView, SeparatorPressIsIgnoredAndProjectPressSignals)
{
    build();
    QSignalSpy spy(view.get(), &VYNProjListTableView::clickProjetctSignal);
    const int separator = rowOf(VYNProjectItemInfo::SpacerItemType);
    if (separator >= 0) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre(separator, 0));
        EXPECT_EQ(spy.count(), 0);
        EXPECT_FALSE(view->selectionModel()->isRowSelected(separator, {}));
    }
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre(rowOf(VYNProjectItemInfo::GroupItemType), 0));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
}

TEST_F(ProjectListTableView, OnlySortableColumnsMoveTheArrow)
{
    build();
    auto *header = static_cast<VYNProjectListHeaderView *>(view->horizontalHeader());
    view->sortDefault();
    EXPECT_EQ(header->sortColumnInfo(), 1);
    EXPECT_EQ(header->sortOrderInfo(), Qt::DescendingOrder);
    view->onSectionClicked(2); // "Amount" does not sort
    EXPECT_EQ(header->sortColumnInfo(), 1);
    view->onSectionClicked(0);
    EXPECT_EQ(header->sortColumnInfo(), 0);
    view->sortByColumn(9, Qt::AscendingOrder);
    EXPECT_EQ(header->sortColumnInfo(), 0);
}

TEST_F(ProjectListTableView, DoubleClickOpensOnlyProjects)
{
    build();
    QSignalSpy spy(view.get(), &VYNProjListTableView::openProject);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre(rowOf(VYNProjectItemInfo::GroupItemType), 0));
    EXPECT_EQ(spy.count(), 0);
    const int project = rowOf(VYNProjectItemInfo::ProjectItemType);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre(project, 1));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QModelIndex>().row(), project);
}

TEST_F(ProjectListTableView, ClosingTheGroupEditorClearsTheModelReference)
{
    build();
    const QModelIndex group = model->index(rowOf(VYNProjectItemInfo::GroupItemType), 0);
    QWidget *editor = delegate.createEditor(view->viewport(), QStyleOptionViewItem(), group);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("ProjectGroupLineEdit"));
    QPointer<QWidget> alive(editor);
    delegate.destroyEditor(editor, group);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // Painting every cell of the list runs through the name, heading and grid-line paths.
    QImage image(800, 600, QImage::Format_ARGB32);
    view->render(&image);
}
