#include "projectlistfixture.h"

#include "VYNProjListNormalModel.h"
#include "VYNProjListSimpleModel.h"
#include "VYNProjListSimpleModelNew.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QImage>
#include <QSignalSpy>

namespace {

using Role = VYNProjectListModelBase::DataRole;

int s_testerFailures = 0;

void countTesterFailures(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category) == "qt.modeltest") {
        ++s_testerFailures;
        ADD_FAILURE() << message.toStdString();
    }
}

void defineColumns(VYNProjectListModelBase &model, const QStringList &keys)
{
    for (int i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(model.setHeaderData(i, Qt::Horizontal, keys.at(i), Qt::EditRole));
}

QStringList guids(const VYNProjectListModelBase &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const VYNProjectInfo *project = model.projectAt(row);
        result << (project ? project->guid() : QStringLiteral("-"));
    }
    return result;
}

class ProjectListModels : public ProjectListFixture
{
protected:
    // Five ungrouped projects: guid, name, code, created and modified day (0: null).
    void addSortFixture()
    {
        const struct
        {
            const char *guid, *name, *code;
            int created, modified;
        } rows[] = {
            {"b", "b", "P9", 1, 5}, {"a", "a", "P10", 2, 3}, {"Z", "Z", "", 3, 4},
            {"e", "", "", 4, 1},    {"nul", "m", "", 0, 2},
        };
        for (const auto &row : rows) {
            VYNProjectInfo *project = addProject(row.guid, row.created);
            project->setName(row.name);
            project->setCode(row.code);
            project->setModifiedTime(day(row.modified));
        }
    }
};

} // namespace

struct SortCase
{
    const char *column;
    Qt::SortOrder order;
    QStringList expected;
};

class ProjectListSortOrder : public ProjectListModels, public ::testing::WithParamInterface<SortCase>
{
};

TEST_P(ProjectListSortOrder, BothSortsFollowTheColumnKey)
{
    addSortFixture();
    const SortCase &c = GetParam();
    VYNProjListNormalModel model(nullptr, VYNCWProjectList::ptProject);
    defineColumns(model, {"Status/Name", "DateCreated", "DateModified", "projectCode"});
    model.sort(model.columnOfKey(c.column), c.order);
    EXPECT_EQ(guids(model), c.expected);

    // A refresh sorts again by the stored key and order.
    emit m_list->beginChanged();
    EXPECT_EQ(guids(model), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectListSortOrder,
    ::testing::Values(SortCase{"DateCreated", Qt::AscendingOrder, {"b", "a", "Z", "e", "nul"}},
                      SortCase{"DateCreated", Qt::DescendingOrder, {"nul", "e", "Z", "a", "b"}},
                      SortCase{"DateModified", Qt::AscendingOrder, {"e", "nul", "a", "Z", "b"}},
                      SortCase{"DateModified", Qt::DescendingOrder, {"b", "Z", "a", "nul", "e"}},
                      // Empty names first ascending; bytes, so capitals before small letters.
                      SortCase{"Status/Name", Qt::AscendingOrder, {"e", "Z", "a", "b", "nul"}},
                      SortCase{"Status/Name", Qt::DescendingOrder, {"nul", "b", "a", "Z", "e"}},
                      // P10 before P9; the blank block by modification time.
                      SortCase{"projectCode", Qt::AscendingOrder, {"e", "nul", "Z", "a", "b"}},
                      SortCase{"projectCode", Qt::DescendingOrder, {"b", "a", "Z", "nul", "e"}}),
    [](const ::testing::TestParamInfo<SortCase> &info) {
        const QString name = QString::fromLatin1(info.param.column).remove('/')
                             + (info.param.order == Qt::DescendingOrder ? "Descending" : "Ascending");
        return name.toStdString();
    });

TEST_F(ProjectListModels, OnlyTheFourSortColumnsSortAndSignal)
{
    addSortFixture();
    VYNProjListNormalModel model(nullptr, VYNCWProjectList::ptProject);
    defineColumns(model, {"Status/Name", "Amount", "DateModified"});
    qRegisterMetaType<Qt::SortOrder>();
    QSignalSpy sortBy(&model, &VYNProjectListModelBase::sortBy);
    const QStringList before = guids(model);
    model.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(guids(model), before);
    EXPECT_EQ(sortBy.count(), 0);
    model.sort(2, Qt::DescendingOrder);
    ASSERT_EQ(sortBy.count(), 1);
    EXPECT_EQ(sortBy.at(0).at(0).toString(), "DateModified");
    EXPECT_EQ(sortBy.at(0).at(1).value<Qt::SortOrder>(), Qt::DescendingOrder);
}

TEST_F(ProjectListModels, SimpleListIgnoresATextSort)
{
    addSortFixture();
    VYNProjListSimpleModel model(nullptr, VYNCWProjectList::ptProject);
    defineColumns(model, {"Status/Name", "DateModified"});
    model.sort(1, Qt::AscendingOrder);
    const QStringList byModified = guids(model);
    EXPECT_EQ(byModified, QStringList({"e", "nul", "a", "Z", "b"}));
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(guids(model), byModified);
    emit m_list->beginChanged();
    EXPECT_EQ(guids(model), byModified) << "the stored key is still the modification time";
}

TEST_F(ProjectListModels, ColumnsAreDefinedOnceAndHeadersFollowTheirKeys)
{
    VYNProjListNormalModel model(nullptr, VYNCWProjectList::ptProject);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal).isValid());
    defineColumns(model, {"Status/Name", "projectcode", "Amount"});
    EXPECT_FALSE(model.setHeaderData(2, Qt::Horizontal, "DateCreated", Qt::EditRole));
    EXPECT_FALSE(model.setHeaderData(3, Qt::Horizontal, "DateCreated", Qt::DisplayRole));
    EXPECT_FALSE(model.setHeaderData(3, Qt::Vertical, "DateCreated", Qt::EditRole));
    EXPECT_EQ(model.columnKey(2), "Amount");
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.columnOfKey("status/name"), 0);
    EXPECT_EQ(model.columnOfKey("nothing"), -1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("状态/工程名称"));
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal).isValid()) << "header keys are exact";
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::EditRole).toString(), "projectcode");
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());

    VYNProjListSimpleModelNew simple(nullptr, VYNCWProjectList::ptProject);
    defineColumns(simple, {"Name", "DateModified", "LaseEditedBy", "Status/Name"});
    EXPECT_EQ(simple.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("工程名称"));
    EXPECT_EQ(simple.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(simple.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

TEST_F(ProjectListModels, RemovingTheCurrentProjectSelectsItsNeighbour)
{
    addProject("new", 3);
    addProject("mid", 2);
    addProject("old", 1);
    VYNProjListSimpleModel model(nullptr, VYNCWProjectList::ptProject);
    QSignalSpy removed(&model, &VYNProjectListModelBase::removeProjectSignal);
    QSignalSpy selected(&model, &VYNProjectListModelBase::selectGuidSignal);
    model.setCurrentGuid("mid", true);

    emit m_list->projectRemoved("new");
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(selected.count(), 0) << "not the current project";

    emit m_list->projectPermissionRemoved("MID");
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), "old");
    EXPECT_EQ(model.currentGuid(), "old");
}

TEST_F(ProjectListModels, OnlyProjectsCreatedByTheUserBecomeCurrent)
{
    addProject("p", 1);
    VYNProjListSimpleModel model(nullptr, VYNCWProjectList::ptProject);
    QSignalSpy updated(&model, &VYNProjectListModelBase::upadateGuidSignal);
    emit m_list->projectOrPermNew("p", false);
    EXPECT_TRUE(model.currentGuid().isEmpty());
    EXPECT_EQ(updated.count(), 0);
    emit m_list->projectOrPermNew("p", true);
    EXPECT_EQ(model.currentGuid(), "p");
    EXPECT_EQ(model.currentProjectName(), "p");
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(0).toString(), "p");
}

TEST_F(ProjectListModels, NormalModelCellsOfGroupsSeparatorsAndProjects)
{
    VYNProjectInfo *published = addProject("pub", 3);
    published->setProjectState(1);
    published->setCFA(0.0000000000001);
    published->setBidStatus(1);
    VYNProjectInfo *contract = addProject("post", 2, QString(), QString(), 5);
    contract->setProjectState(1);
    contract->setCFA(0.5);
    contract->setAmount("1,000.00");
    addProject("g1", 2);
    addProject("g2", 1);
    addGroup(7, "Group", {"g1", "g2"});
    group(7)->setCreateTime(day(1));
    VYNProjListNormalModel model(nullptr, VYNCWProjectList::ptProject);
    defineColumns(model, {"Status/Name", "CFA", "BidStatus", "...", "Amount"});
    ASSERT_EQ(guids(model), QStringList({"pub", "post", "-", "-", "g1", "g2"}));

    const QModelIndex separator = model.index(2, 3);
    EXPECT_EQ(model.data(separator, Qt::BackgroundRole).value<QColor>(), QColor(240, 240, 240));
    EXPECT_FALSE(model.data(separator, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(separator, Role::RowLineRole).toBool());

    const QModelIndex groupName = model.index(3, 0);
    EXPECT_EQ(model.data(groupName, Role::GroupCountRole).toString(), "2 projects    2 visible");
    EXPECT_TRUE(model.data(groupName, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model.data(groupName, Role::NameRole).toString(), "Group");
    EXPECT_FALSE(model.data(groupName, Role::GuidRole).isValid());

    EXPECT_FALSE(model.data(model.index(0, 1)).isValid()) << "CFA within 1e-12 of zero shows nothing";
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "0.5");
    EXPECT_EQ(model.data(model.index(1, 4)).toString(), "1,000.00");
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), "...");
    const auto bid = model.data(model.index(0, 2), Role::GuidRole).value<QPair<QString, QImage>>();
    EXPECT_EQ(bid.first, QString::fromUtf8("中标"));
    EXPECT_EQ(model.data(model.index(0, 1), Role::GuidRole).toString(), "pub");

    // Not open: the type icon alone.
    EXPECT_TRUE(model.data(model.index(0, 0), Role::StateIconsRole).toString().endsWith("/publish.png"));
    EXPECT_TRUE(model.data(model.index(1, 0), Role::StateIconsRole).toString().endsWith("/post_contract.png"));
    EXPECT_EQ(model.data(model.index(1, 1), Role::StateIconsRole).toString(), QString());
    EXPECT_TRUE(model.data(model.index(4, 0), Role::StateIconsRole).toString().isEmpty());
}

TEST_F(ProjectListModels, OnlyTheProjectListEditsDragsAndDrops)
{
    addProject("p", 2);
    addGroup(1, "G", {});
    group(1)->setCreateTime(day(1));
    addProject("lib", 2, QString(), QString(), 3, VYNCWProjectList::ptBQLibrary);
    addGroup(2, "L", {}, "BQLibrary");
    group(2, "BQLibrary")->setCreateTime(day(1));

    VYNProjListNormalModel projects(nullptr, VYNCWProjectList::ptProject);
    defineColumns(projects, {"Status/Name", "Amount"});
    ASSERT_EQ(guids(projects), QStringList({"p", "-", "-"}));
    EXPECT_TRUE(projects.flags(projects.index(0, 0)) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(projects.flags(projects.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(projects.flags(projects.index(2, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(projects.flags(projects.index(2, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(projects.flags(projects.index(1, 0)) & Qt::ItemIsDropEnabled) << "separators take drops";

    VYNProjListNormalModel library(nullptr, VYNCWProjectList::ptBQLibrary);
    defineColumns(library, {"Status/Name"});
    ASSERT_EQ(library.rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(library.flags(library.index(row, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    VYNProjListSimpleModel simple(nullptr, VYNCWProjectList::ptProject);
    defineColumns(simple, {"Status/Name"});
    EXPECT_EQ(simple.flags(simple.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
}

TEST_F(ProjectListModels, SimpleModelsAnswerTheirColumns)
{
    VYNProjectInfo *project = addProject("p", 1);
    project->setProjectState(1);
    project->setLastEditor("Ann", "ann@firm.com");
    project->setModifiedTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    VYNProjListSimpleModelNew model(nullptr, VYNCWProjectList::ptProject);
    defineColumns(model, {"status/NAME", "DateModified", "LaseEditedBy", "Name", "name"});
    EXPECT_EQ(model.data(model.index(0, 0), Role::NameRole).toString(), "p");
    EXPECT_TRUE(model.data(model.index(0, 0), Role::StateIconsRole).toString().endsWith("/publish.png"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Mar 5,2024 09:07");
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "Ann");
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), "p");
    EXPECT_FALSE(model.data(model.index(0, 4)).isValid()) << "the name column's key is exact";
    EXPECT_EQ(model.data(model.index(0, 4), Role::GuidRole).toString(), "p");
    EXPECT_EQ(model.data(model.index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(91, 91, 91));
}

struct FilterCase
{
    const char *name;
    VYNProjListNormalModel::ColumnFilters filters;
    QStringList kept;
};

TEST_F(ProjectListModels, ColumnFiltersKeepItemsThatPassEveryEntry)
{
    VYNProjectInfo *coded = addProject("coded", 1);
    coded->setCode("P1");
    coded->setSupervisor("Sam");
    VYNProjectInfo *bare = addProject("bare", 2);
    VYNProjectInfo *other = addProject("other", 3);
    other->setCode("P2");
    const QList<VYNProjectItemInfo *> items{coded, bare, other};

    const FilterCase cases[] = {
        {"no-entries", {}, {"coded", "bare", "other"}},
        {"empty-list-accepts-all", {{"projectCode", {}}}, {"coded", "bare", "other"}},
        {"null-code", {{"projectCode", {"(Null)"}}}, {"bare"}},
        {"key-any-case", {{"PROJECTCODE", {"P1", "P2"}}}, {"coded", "other"}},
        {"names", {{"Status/Name", {"bare", "other"}}}, {"bare", "other"}},
        {"every-entry", {{"Status/Name", {"coded", "bare"}}, {"superivior", {"Sam"}}}, {"coded"}},
        {"values-exact", {{"superivior", {"sam"}}}, {}},
        {"unknown-key", {{"owner", {"x"}}}, {"coded", "bare", "other"}},
    };
    for (const FilterCase &c : cases) {
        QStringList kept;
        for (VYNProjectItemInfo *item : VYNProjListNormalModel::filterItems(items, c.filters))
            kept << item->name();
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

TEST_F(ProjectListModels, ModelsStayConsistentThroughRefreshes)
{
    addProject("T", 1);
    addProject("A", 2, "T");
    addProject("C", 3, QString(), "T", 5);
    addProject("x", 4);
    addGroup(1, "G", {"T", "A", "C"});
    group(1)->setCreateTime(day(1));
    s_testerFailures = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countTesterFailures);
    VYNProjListNormalModel normal(nullptr, VYNCWProjectList::ptProject);
    VYNProjListSimpleModel simple(nullptr, VYNCWProjectList::ptProject);
    QAbstractItemModelTester normalTester(&normal, QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester simpleTester(&simple, QAbstractItemModelTester::FailureReportingMode::Warning);
    defineColumns(normal, {"Status/Name", "DateCreated"});
    defineColumns(simple, {"Status/Name", "DateModified"});

    normal.setCurrentGuid("x", true);
    addProject("y", 5);
    emit m_list->beginChanged();
    EXPECT_EQ(normal.rowOfProject("y"), 0);
    EXPECT_EQ(simple.rowOfProject("y"), 0);
    EXPECT_EQ(normal.currentGuid(), "x") << "a rebuild keeps the current project";
    emit m_list->changed();
    normal.sort(0, Qt::AscendingOrder);
    normal.setRows(normal.projectList(true));
    EXPECT_EQ(guids(normal), QStringList({"C", "A", "T", "x", "y"}));
    EXPECT_TRUE(normal.hiddenRows().isEmpty());
    simple.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(simple.indexOfGuid("T").row(), simple.rowOfProject("T"));
    EXPECT_FALSE(simple.indexOfGuid("none").isValid());
    qInstallMessageHandler(previous);
    EXPECT_EQ(s_testerFailures, 0);
}
