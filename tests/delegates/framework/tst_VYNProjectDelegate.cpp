#include "delegatetesthelpers.h"

#include "VYNJOVDelegate.h"
#include "VYNJovLinkKey.h"
#include "VYNSqlCondition.h"
#include "VYNTextStyle.h"
#include "VYNTextStyleSet.h"

#include <QGuiApplication>
#include <QScreen>

using delegatetest::RegistryFixture;

namespace {

class ProjectDelegateTest : public RegistryFixture
{
protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The take-off link delegate is a project delegate like every other.
        m_delegate = m_delegates->jovDelegate();
        ASSERT_TRUE(m_delegate);
    }

    int count(const char *tableName) { return table(tableName)->recordsCount(); }

    VYNProjectDelegate *m_delegate = nullptr;
};

} // namespace

TEST_F(ProjectDelegateTest, ReadsAndWritesTheBoundProjectInfo)
{
    const IVYNRecordPtr info = m_delegates->projectInfoRecord();
    info->setAsString("ProjectGuid", "{p}");
    info->setAsInteger("ProjectType", 4);
    EXPECT_EQ(m_delegate->projectGuid(), "{p}");
    EXPECT_EQ(m_delegate->findProjectInfoByGuid("{p}"), info);
    EXPECT_FALSE(m_delegate->findProjectInfoByGuid("{q}"));
    EXPECT_EQ(m_delegate->projectKind(), 1);
    EXPECT_EQ(m_delegate->projectType(), 4);
    m_delegate->setProjectState(static_cast<projectinfo::VYNProjectState>(3));
    EXPECT_EQ(info->asInteger("ProjectState", true), 3);
    m_delegate->setProjectName("Tower");
    EXPECT_EQ(info->asString("ProjectName"), "Tower");

    // A project without a summed amount keeps its amount.
    info->setAsDouble("ProjectAmount", 42);
    EXPECT_EQ(m_delegate->recalcProjectAmount(), 0);
    EXPECT_EQ(m_delegate->projectAmount(), 42);
}

TEST_F(ProjectDelegateTest, InformationLines)
{
    const IVYNRecordPtr first = m_delegate->addProjectInfoDetail("Client", "ACME", -1);
    const IVYNRecordPtr second = m_delegate->addProjectInfoDetail("Site", "North", 0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(m_delegate->projectInfoDetails(), (IVYNRecordList{second, first}));

    EXPECT_TRUE(m_delegate->setProjectInfoDetailValue(first->id(), "Content", "Widgets Ltd"));
    EXPECT_EQ(first->asString("Content"), "Widgets Ltd");
    // Only the exact names are written; the row exists, so the answer is still true.
    EXPECT_TRUE(m_delegate->setProjectInfoDetailValue(first->id(), "name", "ignored"));
    EXPECT_EQ(first->asString("Name"), "Client");
    EXPECT_FALSE(m_delegate->setProjectInfoDetailValue(9999, "Name", "x"));

    m_delegate->removeProjectInfoDetail(second->id());
    EXPECT_EQ(m_delegate->projectInfoDetails(), IVYNRecordList{first});
}

TEST_F(ProjectDelegateTest, ExternalProjectsAndTheirTakeoffRecords)
{
    vyntest::VYNTestProject otherProject;
    std::unique_ptr<IVYNSQLiteModel> otherModel(CreateDBModel(otherProject.path(), false, QString(), QString()));
    std::unique_ptr<IVYNProjectDelegates> other(CreateProjectDelegates(otherModel.get(), QString(), false, false));
    const IVYNRecordPtr otherInfo = other->projectInfoRecord();
    otherInfo->setAsString("ProjectGuid", "{other}");
    otherInfo->setAsString("ProjectName", "Other");
    otherInfo->setAsString("ProjectArea", "12");

    const IVYNRecordPtr external = m_delegate->obtainExternalProject(other->jovDelegate());
    ASSERT_TRUE(external);
    EXPECT_EQ(m_delegate->obtainExternalProject(other->jovDelegate()), external);
    EXPECT_EQ(count("ExternalProject"), 1);
    EXPECT_EQ(external->asString("Description"), "Other");
    EXPECT_EQ(external->asString("ProjectArea"), "12");
    EXPECT_EQ(m_delegate->externalProjectItemType(external->id()), 0);
    EXPECT_EQ(m_delegate->findExternalProject("{other}"), external);

    const IVYNRecordPtr work = addRow("JOVBQWorkItem", {});
    const IVYNRecordPtr spare = addRow("JOVBQWorkItem", {});
    const IVYNRecordPtr classify = addRow("JOVBQClassifyInfo", {});
    addRow("JOVBillItemQtyDetail", {{"ProjectID", external->id()}, {"BQWorkItemID", work->id()}, {"ClassifyID", classify->id()}});
    addRow("JOVBillItemQtyDetail", {{"ProjectID", external->id()}, {"BQWorkItemID", work->id()}});
    m_delegate->removeExternalProjectByGuid("{other}");
    EXPECT_EQ(count("ExternalProject"), 0);
    EXPECT_EQ(count("JOVBillItemQtyDetail"), 0);
    EXPECT_EQ(count("JOVBQClassifyInfo"), 0);
    EXPECT_EQ(table("JOVBQWorkItem")->createRecordList(VYNSqlCondition(), true), IVYNRecordList{spare});
    other.reset();
}

TEST_F(ProjectDelegateTest, ReleasesTheQuantitiesOfOneSourceKind)
{
    const IVYNRecordPtr item = addRow("BillItem", {{"ItemType", 1}});
    const IVYNRecordPtr kind0 = addRow("ExternalProject", {{"ItemType", 0}});
    const IVYNRecordPtr kind1 = addRow("ExternalProject", {{"ItemType", 1}});
    addRow("BillItemQtyDetail", {{"BillItemID", item->id()}, {"ProjectID", kind0->id()}});
    addRow("BillItemQtyDetail", {{"BillItemID", item->id()}, {"ProjectID", kind1->id()}});
    addRow("BillItemQtyDetail", {{"BillItemID", item->id()}, {"ProjectID", kind0->id()}, {"BEQtyExpandDetailID", 7}});
    const IVYNRecordPtr work = addRow("JOVBQWorkItem", {});
    addRow("JOVBillItemQtyDetail", {{"BillItemID", item->id()}, {"ProjectID", kind0->id()}, {"BQWorkItemID", work->id()},
                                    {"BEQtyExpandDetailID", 7}});
    addRow("JOVBillItem", {{"BillItemID", item->id()}});

    // With an expand-column detail only that detail's links go; the JOVBillItem row stays.
    m_delegate->releaseQuantityLink(VYNJovLinkKey{item->id(), 7, 0});
    EXPECT_EQ(count("BillItemQtyDetail"), 2);
    EXPECT_EQ(count("JOVBQWorkItem"), 0);
    EXPECT_EQ(count("JOVBillItem"), 1);

    m_delegate->releaseQuantityLink(VYNJovLinkKey{item->id(), -1, 0});
    const IVYNRecordList left = table("BillItemQtyDetail")->createRecordList(VYNSqlCondition(), true);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first()->asInteger("ProjectID", true), kind1->id());
    EXPECT_EQ(count("JOVBillItem"), 0);
}

TEST_F(ProjectDelegateTest, LoadsTextStylesOfOneKind)
{
    addRow("FontSetting", {{"ItemKind", 2}, {"ItemType", 1}, {"FontName", "Arial"}, {"FontSize", 16},
                           {"FontStyle", 7}, {"FontColor", "#ff0000"}, {"BackColor", "yellow"}});
    addRow("FontSetting", {{"ItemKind", 2}, {"ItemType", 3}, {"FontName", "Tahoma"}, {"FontStyle", 2}});
    addRow("FontSetting", {{"ItemKind", 5}, {"ItemType", 1}, {"FontName", "Other"}});

    VYNTextStyleSet styles;
    EXPECT_TRUE(m_delegate->loadTextStyles(2, &styles));
    const VYNTextStyle *bill = styles.getTextStyle(9);
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->font.family(), "Arial");
    EXPECT_TRUE(bill->font.bold());
    EXPECT_TRUE(bill->font.italic());
    EXPECT_TRUE(bill->font.underline());
    const double dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 96;
    EXPECT_NEAR(bill->font.pointSizeF(), 16 * 72 / (dpi > 0 ? dpi : 96), 0.01);
    EXPECT_EQ(bill->fontColor, QColor(Qt::red));
    EXPECT_EQ(bill->backColor, QColor(Qt::yellow));
    const VYNTextStyle *note = styles.getTextStyle(3);
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->font.bold());
    EXPECT_TRUE(note->font.italic());

    VYNTextStyleSet none;
    EXPECT_FALSE(m_delegate->loadTextStyles(9, &none));
}

TEST_F(ProjectDelegateTest, ResourceCodesWithoutResources)
{
    // No resource has any code here, so only the validity of the code matters.
    EXPECT_EQ(m_delegate->generateResourceCode(QString()), "RO_1");
    EXPECT_EQ(m_delegate->generateResourceCode("1A"), "RO_1");
    EXPECT_EQ(m_delegate->generateResourceCode(QString::fromUtf8("砖")), QString::fromUtf8("砖"));
    EXPECT_EQ(m_delegate->generateResourceCode("A"), "A");
    EXPECT_EQ(m_delegate->uniqueCodeWithSuffix("1X"), "1X");
    EXPECT_FALSE(m_delegate->findResourceByCode(QString(), false));
}

TEST_F(ProjectDelegateTest, ItemTypesOfRecords)
{
    EXPECT_EQ(m_delegate->itemTypeOf(IVYNRecordPtr()), 0);
    EXPECT_EQ(m_delegate->itemTypeOf(addRow("BillItem", {{"ItemType", 3}})), 3);
    EXPECT_EQ(m_delegate->externalProjectItemType(12345), 0);
    EXPECT_EQ(m_delegate->findRecordByRecno("BillElement", 0)->id(), 1);
    EXPECT_FALSE(m_delegate->findRecordByRecno("BillElement", 5));
    EXPECT_FALSE(m_delegate->findRecordByRecno("NoSuchTable", 0));
}
