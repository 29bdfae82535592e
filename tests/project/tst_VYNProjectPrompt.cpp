#include "projectfixture.h"

#include "IVYNProjectPrompt.h"
#include "VYNCheckInOutDelegate.h"
#include "VYNProjectMessagePrompt.h"

using namespace projecttest;

namespace {

// Keeps what the library tells and asks, and answers every question with `answer`.
class RecordingPrompt : public IVYNProjectPrompt
{
public:
    void information(const QString &text) override { told.append(text); }
    void informationWithDetails(const QString &title, const QString &text, const QVector<QString> &details) override
    {
        told.append(QStringList{title, text, QStringList(details.toList()).join(QLatin1Char(';'))}.join(
            QLatin1Char('|')));
    }
    bool askYesNo(const QString &text) override
    {
        asked.append(text);
        return answer;
    }

    bool answer = false;
    QStringList told;
    QStringList asked;
};

// A project whose library asks a recording prompt; any box that still shows is counted.
class ProjectPrompt : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        IVYNProjectPrompt::install(&prompt);
    }

    void TearDown() override
    {
        IVYNProjectPrompt::install(nullptr);
        ProjectFixture::TearDown();
    }

    RecordingPrompt prompt;
    BoxAnswerer boxes;
};

} // namespace

TEST(ProjectPromptDefault, IsTheMessageBoxesUntilAnotherIsInstalled)
{
    EXPECT_NE(dynamic_cast<VYNProjectMessagePrompt *>(IVYNProjectPrompt::current()), nullptr);
    {
        BoxAnswerer boxes(QStringLiteral("是"));
        EXPECT_TRUE(IVYNProjectPrompt::current()->askYesNo(QStringLiteral("继续？")));
        boxes.setPress(QStringLiteral("否"));
        EXPECT_FALSE(IVYNProjectPrompt::current()->askYesNo(QStringLiteral("继续？")));
        boxes.setPress(QString());
        EXPECT_FALSE(IVYNProjectPrompt::current()->askYesNo(QStringLiteral("继续？"))) << "closing the box declines";
        EXPECT_EQ(boxes.shown.size(), 3);
    }

    RecordingPrompt recording;
    IVYNProjectPrompt::install(&recording);
    EXPECT_EQ(IVYNProjectPrompt::current(), &recording);
    IVYNProjectPrompt::install(nullptr);
    EXPECT_NE(dynamic_cast<VYNProjectMessagePrompt *>(IVYNProjectPrompt::current()), nullptr);
}

TEST_F(ProjectPrompt, TheSaveAsksAndReportsThroughThePrompt)
{
    IVYNTable *base = table("BasePricingItem");
    ASSERT_TRUE(base && table("PricingItem")) << "the project database has no resource library";
    const IVYNRecordPtr first = addRow("BasePricingItem", {{"Code", "A"}});
    addRow("PricingItem", {{"ItemFrom", 2}, {"RefBasePricingItemID", 0}, {"RefPricingItemID", 0}, {"Code", "A"}});
    project->logCommand(QStringLiteral("codes"), nullptr);

    EXPECT_FALSE(project->saveAndUpload());
    EXPECT_EQ(prompt.asked, QStringList{QStringLiteral("检测到含有代码重复条目，是否自动添加后缀以示区分？")});
    EXPECT_EQ(server.calls("projectUploaded"), 0);

    prompt.answer = true;
    server.setSaveResult(11);
    EXPECT_FALSE(project->saveAndUpload());
    EXPECT_EQ(prompt.asked.size(), 2);
    EXPECT_EQ(first->asString(QStringLiteral("Code")), QStringLiteral("A_1"));
    EXPECT_EQ(prompt.told, QStringList{QStringLiteral("保存失败：工程保存路径过长，请修改后重试。")});
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ProjectPrompt, PartsHeldByOthersAreReportedThroughThePrompt)
{
    server.setCheckOutServer(true);
    const int bill = addRow("BillElement", {{"ItemPID", 1}, {"ItemType", 1}, {"Description", "Substructure"}})->id();
    const int element = addRow("BillElement", {{"ItemPID", bill}, {"ItemType", 2}, {"Description", "Piling"}})->id();
    server.holdByOther(BQModule, element, QStringLiteral("Bob"));
    VYNCheckInOutDelegate *checks = project->checkInOutDelegate();

    EXPECT_FALSE(checks->hasCheckout(BQModule, {bill, element}, VYNCheckInOutDelegate::OperateMsg));
    ASSERT_EQ(prompt.told.size(), 1);
    EXPECT_TRUE(prompt.told.first().startsWith(QStringLiteral("提示|含有其他用户签出章节页，操作失败")))
        << prompt.told.first().toStdString();
    EXPECT_TRUE(prompt.told.first().contains(QStringLiteral("节[Piling]已被Bob用户签出")));

    EXPECT_FALSE(checks->hasCheckout(BQModule, element, VYNCheckInOutDelegate::EditMsg));
    ASSERT_EQ(prompt.told.size(), 2);
    EXPECT_FALSE(prompt.told.last().isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
}
