#include "VYNProjListSimpleFrame.h"
#include "VYNProjListSimpleFrameNew.h"
#include "VYNProjListTableView.h"
#include "VYNProjectListModelBase.h"
#include "projectlistfixture.h"

#include <QHeaderView>
#include <QSignalSpy>

#include <memory>

namespace {

template <typename Frame>
class SimpleFrames : public ProjectListFixture
{
protected:
    void SetUp() override
    {
        ProjectListFixture::SetUp();
        if (HasFatalFailure())
            return;
        addProject("old", 1);
        addProject("new", 2);
        m_frame = std::make_unique<Frame>(nullptr, nullptr, Qt::WindowFlags(), VYNCWProjectList::ptProject);
        m_view = m_frame->template findChild<VYNProjListTableView *>();
        ASSERT_NE(m_view, nullptr);
        m_model = qobject_cast<VYNProjectListModelBase *>(m_view->model());
        ASSERT_NE(m_model, nullptr);
        ASSERT_EQ(m_model->rowCount(), 2);
        // The columns come from the grid style, which has no file here.
        const QStringList keys{"Status/Name", "DateModified", "LaseEditedBy"};
        for (int i = 0; i < keys.size(); ++i)
            ASSERT_TRUE(m_model->setHeaderData(i, Qt::Horizontal, keys.at(i), Qt::EditRole));
    }

    void TearDown() override
    {
        m_frame.reset();
        ProjectListFixture::TearDown();
    }

    QModelIndex rowOf(const QString &guid) const { return m_model->index(m_model->rowOfProject(guid), 1); }

    std::unique_ptr<Frame> m_frame;
    VYNProjListTableView *m_view = nullptr;
    VYNProjectListModelBase *m_model = nullptr;
};

using Frames = ::testing::Types<VYNProjListSimpleFrame, VYNProjListSimpleFrameNew>;
TYPED_TEST_SUITE(SimpleFrames, Frames);

} // namespace

TYPED_TEST(SimpleFrames, ClickChoosesAProjectWithoutResettingTheModel)
{
    QString name = "x", guid = "x";
    EXPECT_TRUE(this->m_frame->getSelProject(name, guid));
    EXPECT_TRUE(guid.isEmpty());
    EXPECT_TRUE(name.isEmpty());

    QSignalSpy resets(this->m_model, &QAbstractItemModel::modelReset);
    emit this->m_view->clicked(this->rowOf("old"));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_TRUE(this->m_frame->getSelProject(name, guid));
    EXPECT_EQ(guid, "old");
    EXPECT_EQ(name, "old");

    // An empty area keeps the choice.
    emit this->m_view->clicked(QModelIndex());
    this->m_frame->getSelProject(name, guid);
    EXPECT_EQ(guid, "old");
}

TYPED_TEST(SimpleFrames, DoubleClickAndCurrentRowReportTheProject)
{
    QSignalSpy doubled(this->m_frame.get(), &TypeParam::doubleClick);
    QSignalSpy valid(this->m_frame.get(), &TypeParam::selectedValid);

    emit this->m_view->doubleClicked(QModelIndex());
    EXPECT_EQ(doubled.count(), 0);
    emit this->m_view->doubleClicked(this->rowOf("new"));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toString(), "new");
    EXPECT_EQ(doubled.at(0).at(1).toString(), "new");

    this->m_view->setCurrentIndex(this->rowOf("old"));
    ASSERT_EQ(valid.count(), 1);
    EXPECT_TRUE(valid.at(0).at(0).toBool());
    this->m_view->setCurrentIndex(QModelIndex());
    ASSERT_EQ(valid.count(), 2);
    EXPECT_FALSE(valid.at(1).at(0).toBool());
}

TYPED_TEST(SimpleFrames, ReselectionByTheModelResetsAndMovesTheCurrentRow)
{
    QSignalSpy resets(this->m_model, &QAbstractItemModel::modelReset);
    emit this->m_model->selectGuidSignal("new");
    EXPECT_GE(resets.count(), 1);
    EXPECT_EQ(this->m_model->currentGuid(), "new");
    EXPECT_EQ(this->m_view->currentIndex().row(), this->m_model->rowOfProject("new"));
    EXPECT_EQ(this->m_view->currentIndex().column(), 0);

    // An unknown project changes nothing.
    emit this->m_model->selectGuidSignal("gone");
    EXPECT_EQ(this->m_model->currentGuid(), "new");
}

class SimpleFrameLooks : public ProjectListFixture
{
};

TEST_F(SimpleFrameLooks, CompactAndLibraryListsDifferWhereTheyShould)
{
    VYNProjListSimpleFrame compact(nullptr, nullptr, Qt::WindowFlags(), VYNCWProjectList::ptProject);
    VYNProjListSimpleFrameNew library(nullptr, nullptr, Qt::WindowFlags(), VYNCWProjectList::ptResourceLibrary);
    auto *compactView = compact.findChild<VYNProjListTableView *>();
    auto *libraryView = library.findChild<VYNProjListTableView *>();
    ASSERT_TRUE(compactView && libraryView);
    EXPECT_FALSE(libraryView->horizontalHeader()->sectionsClickable());
    EXPECT_EQ(libraryView->horizontalHeader()->maximumHeight(), 40);
    EXPECT_EQ(compactView->horizontalHeader()->minimumHeight(), 50);
    EXPECT_EQ(libraryView->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(compactView->focusPolicy(), Qt::NoFocus);
    for (VYNProjListTableView *view : {compactView, libraryView}) {
        EXPECT_FALSE(view->verticalHeader()->isVisible());
        EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(view->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}
