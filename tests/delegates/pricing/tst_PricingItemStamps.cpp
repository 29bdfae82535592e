#include "pricingtesthelpers.h"

#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNUser.h"

#include <QDateTime>

using pricingtest::PricingFixture;

namespace {

// The stamps come from the user logged in to the collaboration back end: the
// tests log in to the small test back end built beside them.
class PricingStamps : public PricingFixture
{
protected:
    void TearDown() override
    {
        PricingFixture::TearDown();
        VYNCollaborator::delInstance();
        VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNNetCollaboration.so");
    }

    void logIn()
    {
        ASSERT_TRUE(VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNTestCollaboration.so"));
        VYNCollaborator *collaborator = VYNCollaborator::getInstance();
        ASSERT_TRUE(collaborator->setCollaborationServer(VYNCollaborator::NetServer));
        collaborator->initLoginManager();
        VYNCWLogin *login = collaborator->loginManager();
        ASSERT_TRUE(login);
        ASSERT_EQ(login->login("anna@example.com", "secret", QString(), QString(), QString()), VYNErrorCode(1));
    }

    static bool isRecent(const QDateTime &time) { return qAbs(time.secsTo(QDateTime::currentDateTime())) < 60; }
};

} // namespace

TEST_F(PricingStamps, NothingIsStampedWithoutALoggedInUser)
{
    const IVYNRecordPtr row = item({{"ItemType", 2}});
    EXPECT_FALSE(pricing()->stampCreated(row, QString(), 1, QString()));
    EXPECT_FALSE(pricing()->stampModified(row, QString()));
    EXPECT_TRUE(row->isNull("CreatorEmail"));
    EXPECT_TRUE(row->isNull("LastModifyTime"));
}

TEST_F(PricingStamps, CreatorModifierAndTime)
{
    logIn();
    if (HasFatalFailure())
        return;
    const IVYNRecordPtr row = item({{"ItemType", 2}});
    EXPECT_TRUE(pricing()->stampCreated(row, QString(), 3, "Lib A"));
    EXPECT_EQ(row->asString("CreatorEmail"), "anna@example.com");
    EXPECT_EQ(row->asString("CreatorName"), "anna");
    EXPECT_EQ(row->asString("LastModifyUserName"), "anna");
    EXPECT_TRUE(isRecent(row->asDateTime("LastModifyTime")));
    EXPECT_EQ(pricing()->pricingSourceText(row, "PricingSourceType"), "From RL[Lib A]");
    EXPECT_EQ(pricing()->pricingSourceText(row, "CreatorName"), "anna") << "a name the user map lacks stays stored";

    // A time text in the stamp format is written as given, read in English month names.
    EXPECT_TRUE(pricing()->stampModified(row, "Mar 5,2021 14:07:09"));
    EXPECT_EQ(row->asDateTime("LastModifyTime"), QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(pricing()->pricingSourceText(row, "lastmodifytime"), "Mar 5,2021 14:07:09");
    // A text that does not read as a time stamps the present, not an empty time.
    EXPECT_TRUE(pricing()->stampModified(row, "5.3.2021"));
    EXPECT_TRUE(isRecent(row->asDateTime("LastModifyTime")));

    EXPECT_FALSE(pricing()->stampModifiedItems({}, QString()));
    EXPECT_TRUE(pricing()->stampCreatedItems({row, row}, QString(), 4, "Supplier list"));
    EXPECT_EQ(pricing()->pricingSourceText(row, "PricingSourceType"), "Supplier list");
    row->setAsInteger("PricingSourceType", 0);
    EXPECT_EQ(pricing()->pricingSourceText(row, "PricingSourceType"), QString());
    EXPECT_EQ(pricing()->pricingSourceText(row, "PricingSourceDesc"), QString());
}

TEST_F(PricingStamps, LinesShowTheirSourcesCreatorAndTheirOwnModifier)
{
    logIn();
    if (HasFatalFailure())
        return;
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr resource = item({{"ItemType", 2},
                                         {"ItemFrom", 2},
                                         {"CreatorEmail", "bob@example.com"},
                                         {"CreatorName", "Bob"},
                                         {"PricingSourceType", 1}});
    const IVYNRecordPtr usedLine = line(top, resource);
    EXPECT_TRUE(pricing()->stampModified(usedLine, QString()));
    EXPECT_EQ(pricing()->pricingSourceText(usedLine, "CreatorName"), "Bob");
    EXPECT_EQ(pricing()->pricingSourceText(usedLine, "LastModifyUserName"), "anna");
    EXPECT_EQ(pricing()->pricingSourceText(usedLine, "PricingSourceType"), "Manual Input");
    EXPECT_EQ(pricing()->userDisplayName(QString()), QString());
    EXPECT_EQ(pricing()->userDisplayName("nobody@example.com"), QString());
}

TEST_F(PricingStamps, RowsToStampForAChange)
{
    const IVYNRecordPtr top = topItem();
    const IVYNRecordPtr resource = item({{"ItemType", 2}, {"ItemFrom", 2}});
    const IVYNRecordPtr composite = item({{"ItemType", 3}, {"ItemFrom", 2}});
    const IVYNRecordPtr inComposite = line(composite, resource);
    const IVYNRecordPtr compositeLine = line(top, composite);
    const IVYNRecordPtr direct = line(top, resource);

    // Description belongs to the source; wastage to the line itself.
    const IVYNRecordList byDescription = pricing()->itemsToStampForChange(direct, "Description");
    ASSERT_FALSE(byDescription.isEmpty());
    EXPECT_EQ(byDescription.first(), resource);
    EXPECT_EQ(byDescription, (IVYNRecordList{resource, inComposite, composite, compositeLine, top, direct, top}));
    EXPECT_EQ(pricing()->itemsToStampForChange(direct, "wastage").first(), direct);
    EXPECT_TRUE(pricing()->changeBelongsToSource(direct, "LaborBasePrice"));
    EXPECT_FALSE(pricing()->changeBelongsToSource(direct, "Qty"));
    EXPECT_TRUE(pricing()->changeBelongsToSource(composite, "Qty")) << "a composite of the resource list";
    EXPECT_FALSE(pricing()->changeBelongsToSource(compositeLine, "Qty"));

    const IVYNRecordPtr unitRate = item({{"ItemType", 1}});
    line(top, unitRate);
    EXPECT_EQ(pricing()->itemsToStamp(unitRate), IVYNRecordList{unitRate});
    EXPECT_EQ(pricing()->itemsToStampForChange(unitRate, "Code"), IVYNRecordList{unitRate});
    EXPECT_TRUE(pricing()->isPricingSourceField("creatorname"));
    EXPECT_FALSE(pricing()->isPricingSourceField("Code"));
}
