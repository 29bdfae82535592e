#include "VYNNewProjectInfo.h"

#include <QJsonValue>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// Members that toJson never carries, each set to a value unlike the fresh one.
void fillOutsideJson(VYNNewProjectInfo &info, const QString &tag)
{
    info.setProName(QStringLiteral("Name ") + tag);
    info.setProGuid(QStringLiteral("{guid-") + tag + QLatin1Char('}'));
    info.setProPassword(QStringLiteral("secret ") + tag);
    info.setProjectType(4);
    info.setProjectKind(3);
    info.setProjectState(2);
    info.setProductTerritoryType(pttHK);
    info.setProAmount(99.5);
    info.setAddendumGuid(QStringLiteral("{add-") + tag + QLatin1Char('}'));
    info.setContractSum(QStringLiteral("1000 ") + tag);
    info.setPaymentType(QStringLiteral("monthly ") + tag);
    info.setCommencementDate(QDateTime(QDate(2001, 2, 3), QTime(4, 5)));
    info.setCompletionDate(QDateTime(QDate(2002, 3, 4), QTime(5, 6)));
    info.setParentProjectGuid(QStringLiteral("{parent-") + tag + QLatin1Char('}'));
    info.setId(17);
    info.setContractTitle(QStringLiteral("Title ") + tag);
    info.setLOANo(QStringLiteral("LOA ") + tag);
    info.setEmployerInfo(QStringLiteral("Employer ") + tag);
    info.setDateAwarded(QDateTime(QDate(2003, 4, 5), QTime(6, 7)));
    info.setCutoffDate(QDateTime(QDate(2004, 5, 6), QTime(7, 8)));
    info.setRetentionSum(QStringLiteral("5% ") + tag);
    info.setMaximumRetentionSum(QStringLiteral("10% ") + tag);
    info.setProgressClaimInterval(QStringLiteral("30 days ") + tag);
}

} // namespace

TEST(NewProjectInfo, FreshRecordsAreTenderOrPostContractProjectsDatedNow)
{
    for (bool contract : {false, true}) {
        SCOPED_TRACE(contract);
        const QDateTime before = QDateTime::currentDateTime();
        const VYNNewProjectInfo info(contract);
        const QDateTime after = QDateTime::currentDateTime();

        EXPECT_EQ(info.projectType(), contract ? 5 : 1);
        EXPECT_EQ(info.projectKind(), 1);
        EXPECT_EQ(info.projectState(), 0);
        EXPECT_EQ(info.id(), -1);
        EXPECT_EQ(int(info.productTerritoryType()), -1);
        EXPECT_EQ(info.proFloorArea(), 0.0);
        EXPECT_EQ(info.proCFA(), 0.0);
        EXPECT_EQ(info.proAmount(), 0.0);
        const QStringList texts{info.proName(), info.proType(), info.proCode(), info.proSupervisor(),
                                info.proOwner(), info.proProfession(), info.proPassword(), info.proGuid(),
                                info.projectArea(), info.addendumGuid(), info.proContractSum(),
                                info.paymentType(), info.parentProjectGuid(), info.contractTitle(),
                                info.LOANo(), info.employerInfo(), info.proRetentionSum(),
                                info.proMaximumRetentionSum(), info.progressClaimInterval()};
        for (const QString &text : texts)
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        EXPECT_TRUE(info.proReceiveDate().isNull());
        EXPECT_TRUE(info.dateAwarded().isNull());
        EXPECT_TRUE(info.cutoffDate().isNull());
        for (const QDateTime &now : {info.proTenderDate(), info.commencementDate(), info.completionDate()}) {
            EXPECT_LE(before, now);
            EXPECT_GE(after, now);
        }
    }
}

TEST(NewProjectInfo, EveryMemberKeepsWhatItsOwnSetterWasGiven)
{
    VYNNewProjectInfo info;
    info.setProType(QStringLiteral("type"));
    info.setProCode(QStringLiteral("code"));
    info.setProSupervisor(QStringLiteral("supervisor"));
    info.setProOwner(QStringLiteral("owner"));
    info.setProProfession(QStringLiteral("sector"));
    info.setProFloorArea(-12.5);
    info.setProCFA(0.0);
    info.setProReceiveDate(QDateTime(QDate(2000, 1, 2), QTime(3, 4)));
    info.setProTenderDate(QDateTime(QDate(2000, 5, 6), QTime(7, 8)));
    info.setProjectArea(QStringLiteral("  area  "));
    fillOutsideJson(info, QStringLiteral("x"));

    // Unchecked and untrimmed: only the form refuses such input.
    EXPECT_EQ(info.proFloorArea(), -12.5);
    EXPECT_EQ(info.projectArea(), QStringLiteral("  area  "));
    const QStringList texts{info.proName(), info.proType(), info.proCode(), info.proSupervisor(),
                            info.proOwner(), info.proProfession(), info.proPassword(), info.proGuid(),
                            info.addendumGuid(), info.proContractSum(), info.paymentType(),
                            info.parentProjectGuid(), info.contractTitle(), info.LOANo(), info.employerInfo(),
                            info.proRetentionSum(), info.proMaximumRetentionSum(), info.progressClaimInterval()};
    const QStringList expected{QStringLiteral("Name x"), QStringLiteral("type"), QStringLiteral("code"),
                               QStringLiteral("supervisor"), QStringLiteral("owner"), QStringLiteral("sector"),
                               QStringLiteral("secret x"), QStringLiteral("{guid-x}"), QStringLiteral("{add-x}"),
                               QStringLiteral("1000 x"), QStringLiteral("monthly x"), QStringLiteral("{parent-x}"),
                               QStringLiteral("Title x"), QStringLiteral("LOA x"), QStringLiteral("Employer x"),
                               QStringLiteral("5% x"), QStringLiteral("10% x"), QStringLiteral("30 days x")};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(info.projectType(), 4);
    EXPECT_EQ(info.projectKind(), 3);
    EXPECT_EQ(info.projectState(), 2);
    EXPECT_EQ(info.productTerritoryType(), pttHK);
    EXPECT_EQ(info.proAmount(), 99.5);
    EXPECT_EQ(info.id(), 17);
    EXPECT_EQ(info.proReceiveDate(), QDateTime(QDate(2000, 1, 2), QTime(3, 4)));
    EXPECT_EQ(info.proTenderDate(), QDateTime(QDate(2000, 5, 6), QTime(7, 8)));
    EXPECT_EQ(info.commencementDate(), QDateTime(QDate(2001, 2, 3), QTime(4, 5)));
    EXPECT_EQ(info.completionDate(), QDateTime(QDate(2002, 3, 4), QTime(5, 6)));
    EXPECT_EQ(info.dateAwarded(), QDateTime(QDate(2003, 4, 5), QTime(6, 7)));
    EXPECT_EQ(info.cutoffDate(), QDateTime(QDate(2004, 5, 6), QTime(7, 8)));
}

TEST(NewProjectInfo, AllFieldsConstructorFillsItsMembersAndLeavesTheRestBlank)
{
    const QDateTime tender(QDate(2020, 7, 1), QTime(9, 30));
    const VYNNewProjectInfo info(QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("code"),
                                 QStringLiteral("supervisor"), 10.5, 20.25, tender, QStringLiteral("pwd"), 4,
                                 QStringLiteral("{g}"), 3, QStringLiteral("{a}"), 2);
    EXPECT_EQ(info.proName(), QStringLiteral("name"));
    EXPECT_EQ(info.proType(), QStringLiteral("type"));
    EXPECT_EQ(info.proCode(), QStringLiteral("code"));
    EXPECT_EQ(info.proSupervisor(), QStringLiteral("supervisor"));
    EXPECT_EQ(info.proFloorArea(), 10.5);
    EXPECT_EQ(info.proCFA(), 20.25);
    EXPECT_EQ(info.proTenderDate(), tender);
    EXPECT_EQ(info.proPassword(), QStringLiteral("pwd"));
    EXPECT_EQ(info.projectType(), 4);
    EXPECT_EQ(info.proGuid(), QStringLiteral("{g}"));
    EXPECT_EQ(info.projectKind(), 3);
    EXPECT_EQ(info.addendumGuid(), QStringLiteral("{a}"));
    EXPECT_EQ(info.projectState(), 2);

    EXPECT_EQ(info.id(), -1);
    EXPECT_EQ(info.proAmount(), 0.0);
    EXPECT_EQ(int(info.productTerritoryType()), -1);
    EXPECT_TRUE(info.proOwner().isEmpty());
    EXPECT_TRUE(info.projectArea().isEmpty());
    for (const QDateTime &date : {info.proReceiveDate(), info.commencementDate(), info.completionDate(),
                                  info.dateAwarded(), info.cutoffDate()})
        EXPECT_TRUE(date.isNull());
}

TEST(NewProjectInfo, JsonCarriesTheTenBasicMembersAsTexts)
{
    VYNNewProjectInfo info;
    info.setProCode(QStringLiteral("P-01"));
    info.setProType(QStringLiteral("Hospital"));
    info.setProFloorArea(1234.5);
    info.setProCFA(0.0);
    info.setProSupervisor(QStringLiteral("Lee"));
    info.setProOwner(QStringLiteral("Board"));
    info.setProProfession(QStringLiteral("Health"));
    info.setProReceiveDate(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 59)));
    info.setProTenderDate(QDateTime(QDate(2021, 12, 31), QTime(23, 7)));
    info.setProjectArea(QStringLiteral("Kowloon"));

    const QJsonObject json = info.toJson();
    const QList<std::pair<QString, QString>> expected{
        {QStringLiteral("ProjectCode"), QStringLiteral("P-01")},
        {QStringLiteral("TypeDescription"), QStringLiteral("Hospital")},
        {QStringLiteral("FloorArea"), QStringLiteral("1234.5")},
        {QStringLiteral("CFA"), QStringLiteral("0")},
        {QStringLiteral("Supervisor"), QStringLiteral("Lee")},
        {QStringLiteral("Owner"), QStringLiteral("Board")},
        {QStringLiteral("Sector"), QStringLiteral("Health")},
        {QStringLiteral("RecieveTime"), QStringLiteral("2021-03-04 05:06")},
        {QStringLiteral("TenderDate"), QStringLiteral("2021-12-31 23:07")},
        {QStringLiteral("ProjectArea"), QStringLiteral("Kowloon")},
    };
    EXPECT_EQ(json.size(), expected.size());
    for (const auto &member : expected) {
        SCOPED_TRACE(member.first.toStdString());
        ASSERT_TRUE(json.value(member.first).isString());
        EXPECT_EQ(json.value(member.first).toString(), member.second);
    }
}

TEST(NewProjectInfo, JsonOfAFreshRecordHasNoReceiveTimeAndTheTenderDateOfNow)
{
    const VYNNewProjectInfo info;
    const QJsonObject json = info.toJson();
    EXPECT_EQ(json.value(QStringLiteral("RecieveTime")), QJsonValue(QString()));
    EXPECT_EQ(json.value(QStringLiteral("TenderDate")).toString(), info.proTenderDate().toString(DateFormat));
    EXPECT_EQ(json.value(QStringLiteral("FloorArea")), QJsonValue(QStringLiteral("0")));
}

TEST(NewProjectInfo, JsonLeavesOutNameGuidPasswordAndContractData)
{
    VYNNewProjectInfo first;
    VYNNewProjectInfo second;
    second.setProTenderDate(first.proTenderDate());
    fillOutsideJson(first, QStringLiteral("one"));
    fillOutsideJson(second, QStringLiteral("two"));
    EXPECT_EQ(first.toJson(), second.toJson());
}
