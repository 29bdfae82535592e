#include "../controller/coreextestsession.h"

#include "VYNSpellChecker.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Guid = "{0d6e5a10-4c1b-4f0e-8a57-3d2a9b6c7e01}";

TEST(SpellCheckerIgnoreList, ReloadTakesTheProjectsWordsInTableOrder)
{
    VYNSpellChecker *checker = VYNSpellChecker::getInstance();
    checker->insertIgnoreWord2Dictionary(QStringLiteral("stale"));
    coreextest::UserInfo userInfo("INSERT INTO IgnoreCheckedWords (ProjectGuid, IgnoreWord) VALUES ('" + Guid
                                  + "', 'formwork'), ('{another}', 'rebar'), ('" + Guid + "', 'Pilecap');");
    checker->reLoadIgnoreWordsFromUserInfo(QString::fromLatin1(Guid));
    EXPECT_EQ(VYNSpellCheckerTestAccess::ignoreWords(),
              (QStringList{QStringLiteral("formwork"), QStringLiteral("Pilecap")}));

    // A project without words of its own ignores nothing of the one before.
    checker->reLoadIgnoreWordsFromUserInfo(QStringLiteral("{unknown}"));
    EXPECT_TRUE(VYNSpellCheckerTestAccess::ignoreWords().isEmpty());
}

// When the table cannot be read the list is kept, never emptied.
TEST(SpellCheckerIgnoreList, AnUnreadableTableKeepsTheListAsItWas)
{
    VYNSpellChecker *checker = VYNSpellChecker::getInstance();
    checker->clearIgnoreWordFromDict();
    checker->insertIgnoreWord2Dictionary(QStringLiteral("formwork"));
    const QStringList before = VYNSpellCheckerTestAccess::ignoreWords();

    checker->reLoadIgnoreWordsFromUserInfo(QString::fromLatin1(Guid));
    EXPECT_EQ(VYNSpellCheckerTestAccess::ignoreWords(), before) << "no user information registered";
    {
        coreextest::UserInfo withoutTable("DROP TABLE IgnoreCheckedWords;");
        checker->reLoadIgnoreWordsFromUserInfo(QString::fromLatin1(Guid));
        EXPECT_EQ(VYNSpellCheckerTestAccess::ignoreWords(), before) << "no ignore table";
    }
}

} // namespace
