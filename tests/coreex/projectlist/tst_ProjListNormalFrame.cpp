#include "VYNAppInfo.h"
#include "VYNProjListNormalFrame.h"
#include "VYNProjListTableView.h"
#include "VYNProjectListModelBase.h"
#include "projectlistfixture.h"

#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

namespace {

// Exposes the protected set-up pieces the tests check.
class Frame : public VYNProjListNormalFrame
{
public:
    using VYNProjListNormalFrame::VYNProjListNormalFrame;
    using VYNProjListNormalFrame::getGridViewStyle;
    using VYNProjListNormalFrame::projectType2String;
    using VYNProjListNormalFrame::resizeProjectNameColumn;
};

QString column(const QString &key, int width, bool visible = true, int sortOrder = -1)
{
    return QStringLiteral("<ColumnStyle><Width>%2</Width><Visible>%3</Visible><SortOrder>%4</SortOrder>"
                          "<GroupID>0</GroupID><ColumnInfo><ColumnType>0</ColumnType><FieldName>%1</FieldName>"
                          "</ColumnInfo></ColumnStyle>")
        .arg(key)
        .arg(width)
        .arg(visible ? "true" : "false")
        .arg(sortOrder);
}

class NormalFrame : public ProjectListFixture
{
protected:
    void TearDown() override
    {
        m_frame.reset();
        for (const QString &file : m_files)
            QFile::remove(file);
        ProjectListFixture::TearDown();
    }

    QString styleFile(const QString &style, const QString &user) const
    {
        return VYNAppInfo::getInstance()->appInfoData(aitUserGssPath) + style + "-" + user + ".gss";
    }

    void writeStyle(const QString &style, const QStringList &columns)
    {
        const QString file = styleFile(style, m_user->name());
        m_files << file;
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(("<GridStyle version=\"1\"><ColumnStyles>" + columns.join(QString()) + "</ColumnStyles></GridStyle>")
                      .toUtf8());
    }

    void makeFrame(VYNCWProjectList::TProjectsType kind = VYNCWProjectList::ptProject)
    {
        m_frame = std::make_unique<Frame>(nullptr, nullptr, Qt::WindowFlags(), kind);
        m_view = m_frame->findChild<VYNProjListTableView *>();
        ASSERT_NE(m_view, nullptr);
        m_model = qobject_cast<VYNProjectListModelBase *>(m_view->model());
        ASSERT_NE(m_model, nullptr);
    }

    std::unique_ptr<Frame> m_frame;
    VYNProjListTableView *m_view = nullptr;
    VYNProjectListModelBase *m_model = nullptr;
    QStringList m_files;
};

// A pop-up's values: row 0 selects all, then the values with their check states.
std::unique_ptr<QStandardItemModel> popup(bool all, const QList<QPair<QString, bool>> &values)
{
    auto model = std::make_unique<QStandardItemModel>();
    auto add = [&](const QString &text, bool checked) {
        auto *item = new QStandardItem(text);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        model->appendRow(item);
    };
    add("(All)", all);
    for (const auto &value : values)
        add(value.first, value.second);
    return model;
}

} // namespace

TEST_F(NormalFrame, EachListKindSetsUpItsModelPropertyAndStyleName)
{
    const struct
    {
        VYNCWProjectList::TProjectsType kind;
        const char *style;
        const char *name;
    } cases[] = {
        {VYNCWProjectList::TProjectsType(0), "ProjectListViewStyleV2", "Normal poject"},
        {VYNCWProjectList::TProjectsType(1), "ProjectListViewStyleV2", "Stand Library"},
        {VYNCWProjectList::TProjectsType(2), "ProjectListViewStyleV2", "RateLibrary"},
        {VYNCWProjectList::TProjectsType(3), "LibProjectListViewStyleNew", "BQLibrary"},
        {VYNCWProjectList::TProjectsType(4), "LibProjectListViewStyleNew", "ResourceLibrary"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        makeFrame(c.kind);
        EXPECT_EQ(m_model->projectsType(), c.kind);
        EXPECT_EQ(m_frame->property("ProjectType").toInt(), int(c.kind));
        EXPECT_EQ(m_frame->getGridViewStyle(), c.style);
        EXPECT_EQ(m_frame->projectType2String(c.kind), c.name);
        EXPECT_EQ(m_view->verticalHeader()->defaultSectionSize(), 44);
        EXPECT_FALSE(m_view->verticalHeader()->isVisible());
        EXPECT_FALSE(m_view->horizontalHeader()->isSortIndicatorShown());
        EXPECT_EQ(m_view->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(m_frame->width(), 1750);
        // The user's style file exists once the frame has written it.
        m_files << styleFile(c.style, m_user->name());
        m_frame.reset();
        EXPECT_TRUE(QFile::exists(styleFile(c.style, m_user->name())));
    }
    EXPECT_EQ(Frame(nullptr, nullptr, {}, VYNCWProjectList::ptProject).projectType2String(
                  VYNCWProjectList::TProjectsType(9)),
              QString());
}

TEST_F(NormalFrame, ColumnsComeFromTheUsersStyleAndHidingOneIsWrittenAtOnce)
{
    writeStyle("ProjectListViewStyleV2", {column("Status/Name", 300), column("projectCode", 120),
                                          column("Amount", 90), column("...", 40)});
    makeFrame();
    ASSERT_EQ(m_model->columnCount(), 4);
    EXPECT_EQ(m_model->columnKey(1), "projectCode");

    m_frame->showColumn(2, false);
    m_frame->showSettingColumn(false);
    EXPECT_TRUE(m_view->isColumnHidden(2));
    EXPECT_TRUE(m_view->isColumnHidden(3));
    // Out of range does nothing.
    m_frame->showColumn(-1, false);
    m_frame->showColumn(4, false);
    EXPECT_FALSE(m_view->isColumnHidden(1));

    // A new frame, as after a restart, shows the columns hidden.
    m_frame.reset();
    makeFrame();
    ASSERT_EQ(m_model->columnCount(), 4);
    EXPECT_TRUE(m_view->isColumnHidden(2));
    EXPECT_TRUE(m_view->isColumnHidden(3));
    EXPECT_FALSE(m_view->isColumnHidden(1));
}

TEST_F(NormalFrame, NameColumnFillsTheFrameButNeverBelowTheMinimum)
{
    writeStyle("ProjectListViewStyleV2", {column("Status/Name", 300), column("projectCode", 500),
                                          column("Amount", 500)});
    makeFrame();
    m_frame->resize(1750, 600);
    m_frame->resizeProjectNameColumn();
    EXPECT_EQ(m_view->columnWidth(0), 1750 - 40 - 1000);

    // An overflow shrinks the name column by just the overflow.
    m_view->setColumnWidth(2, 1500);
    m_frame->resizeProjectNameColumn();
    EXPECT_EQ(m_view->columnWidth(0), 710 - (2000 - 1710));

    m_view->setColumnWidth(2, 2500);
    m_frame->resizeProjectNameColumn();
    EXPECT_EQ(m_view->columnWidth(0), 168);
}

TEST_F(NormalFrame, OnlyAStoredSortOnADateColumnIsRestored)
{
    addProject("a", 3);
    addProject("b", 1);
    addProject("c", 2);
    const struct
    {
        QStringList columns;
        int column;
        Qt::SortOrder order;
    } cases[] = {
        {{column("Status/Name", 200), column("Amount", 90, true, 0), column("DateCreated", 90),
          column("datemodified", 90)},
         2, Qt::DescendingOrder},
        {{column("Status/Name", 200), column("Amount", 90), column("DateCreated", 90),
          column("datemodified", 90, true, 0)},
         3, Qt::AscendingOrder},
    };
    for (const auto &c : cases) {
        writeStyle("ProjectListViewStyleV2", c.columns);
        makeFrame();
        EXPECT_EQ(m_view->horizontalHeader()->sortIndicatorSection(), c.column);
        EXPECT_EQ(m_view->horizontalHeader()->sortIndicatorOrder(), c.order);
        m_frame.reset();
    }
}

TEST_F(NormalFrame, DefaultPageOnlyForAnEmptyListOutsideFilterMode)
{
    makeFrame();
    EXPECT_EQ(m_model->rowCount(), 0);
    EXPECT_TRUE(m_frame->canDrawDefaultPage());
    EXPECT_EQ(m_frame->converIfEmpty(""), "(Null)");
    EXPECT_EQ(m_frame->converIfEmpty(" "), " ");
}

TEST_F(NormalFrame, ColumnFiltersKeepItemsThatPassEveryColumn)
{
    writeStyle("ProjectListViewStyleV2", {column("Status/Name", 200), column("projectCode", 90),
                                          column("superivior", 90)});
    addProject("A", 1)->setCode("");
    addProject("A2", 2)->setCode("");
    addProject("A3", 3)->setCode("C-1");
    makeFrame();
    QList<VYNProjectItemInfo *> items = m_model->projectList(true);
    QList<VYNProjectItemInfo *> all = items;

    QSignalSpy status(m_frame.get(), &VYNProjectListFrameBase::colFilterStatusChanged);
    auto names = popup(false, {{"A", true}, {"A3", true}});
    m_frame->updateFilter("Status/Name", names.get(), false);
    auto codes = popup(false, {{"(Null)", true}, {"C-1", false}});
    m_frame->updateFilter("projectCode", codes.get(), false);
    ASSERT_EQ(status.count(), 2);
    EXPECT_EQ(status.at(1).at(0).toInt(), 1);
    EXPECT_TRUE(status.at(1).at(1).toBool());

    m_frame->doFilterCal(items, QString());
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->name(), "A");

    // Leaving the code column out lets A3 back in; its values list in item order.
    QList<VYNProjectItemInfo *> withoutCode = all;
    m_frame->doFilterCal(withoutCode, "PROJECTCODE");
    QStringList values;
    m_frame->parseProjListInfo(values, "projectcode", withoutCode);
    EXPECT_EQ(values.size(), 2);
    EXPECT_TRUE(values.contains("(Null)") && values.contains("C-1"));
    values.clear();
    m_frame->parseProjListInfo(values, "Amount", all);
    EXPECT_TRUE(values.isEmpty());

    // Selecting all clears the column's filter but keeps its key.
    auto allCodes = popup(true, {});
    m_frame->updateFilter("projectCode", allCodes.get(), false);
    EXPECT_FALSE(status.last().at(1).toBool());
    EXPECT_TRUE(m_frame->getColFilterMap().contains("projectCode"));
    EXPECT_TRUE(m_frame->getColFilterMap().value("projectCode").isEmpty());
    items = all;
    m_frame->doFilterCal(items, QString());
    EXPECT_EQ(items.size(), 2);
}

TEST_F(NormalFrame, EmptyChecksAndUnknownColumnsFilterNothing)
{
    makeFrame();
    m_frame->updateFilter("Status/Name", nullptr, false);
    EXPECT_TRUE(m_frame->getColFilterMap().isEmpty());

    QSignalSpy status(m_frame.get(), &VYNProjectListFrameBase::colFilterStatusChanged);
    auto none = popup(false, {{"A", false}});
    m_frame->updateFilter("NoSuchColumn", none.get(), false);
    EXPECT_EQ(status.count(), 0);
    EXPECT_TRUE(m_frame->getColFilterMap().contains("NoSuchColumn"));
    EXPECT_TRUE(m_frame->isFilterMapEmpty());
    EXPECT_EQ(m_frame->getLogicIndexByColname("NoSuchColumn"), -1);
}

namespace {
QStringList styleSheetWarnings;
void collectStyleSheetWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("Could not parse stylesheet")))
        styleSheetWarnings << message;
}
} // namespace

TEST_F(NormalFrame, StyleSheetsAreAccepted)
{
    styleSheetWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectStyleSheetWarnings);
    makeFrame(VYNCWProjectList::TProjectsType(0));
    m_frame->show();
    m_view->ensurePolished();
    m_view->horizontalHeader()->ensurePolished();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(styleSheetWarnings.isEmpty()) << styleSheetWarnings.join('\n').toStdString();
}
