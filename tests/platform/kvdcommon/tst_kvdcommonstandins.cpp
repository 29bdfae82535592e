#include "GComPtr.h"
#include "GInterfaceObject.h"
#include "GObjectList.h"
#include "kvdcommon.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct Counted : GInterfaceObject
{
    explicit Counted(int *deaths)
        : deaths(deaths)
    {
    }
    ~Counted() override { ++*deaths; }
    int *deaths;
};

struct Tracked
{
    explicit Tracked(int *deaths)
        : deaths(deaths)
    {
    }
    ~Tracked() { ++*deaths; }
    int *deaths;
};
} // namespace

TEST(KVDCommonPointers, ComPtrHoldsExactlyOneReference)
{
    int deaths = 0;
    auto *object = new Counted(&deaths);
    {
        GComPtr<Counted> first(object);
        GComPtr<Counted> copy = first;
        GComPtr<Counted> moved = std::move(copy);
        EXPECT_FALSE(copy);
        first.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 0);
    object->Release();
    EXPECT_EQ(deaths, 1);

    GComPtr<Counted> adopted;
    adopted.attach(new Counted(&deaths));
    Counted *back = adopted.detach();
    EXPECT_EQ(deaths, 1);
    back->Release();
    EXPECT_EQ(deaths, 2);
}

TEST(KVDCommonPointers, ObjectListDeletesWhatItHoldsButNotWhatWasTaken)
{
    int deaths = 0;
    Tracked *kept = nullptr;
    {
        GObjectList<Tracked> list;
        for (int i = 0; i < 3; ++i)
            list.append(new Tracked(&deaths));
        kept = list.take(0);
        list.removeAt(0);
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(list.count(), 1);
    }
    EXPECT_EQ(deaths, 2);
    delete kept;
}

TEST(KVDCommonText, SmallTextFunctions)
{
    EXPECT_EQ(leftStr(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(leftStr(QStringLiteral("ab"), 5), QStringLiteral("ab"));
    EXPECT_EQ(leftStr(QStringLiteral("ab"), -1), QString());
    EXPECT_EQ(stringReplace(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+")), QStringLiteral("a+b+c"));
    EXPECT_EQ(stringReplace(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), QStringLiteral("yyyy/MM/dd hh:mm")),
              QStringLiteral("2024/03/05 07:08"));
    EXPECT_EQ(loadQssFile(QStringLiteral(":/no/such.qss")), QString());
    EXPECT_FALSE(getKVDi18nStr("g_rsHasNoActiveSheet").isEmpty());
    EXPECT_NE(getKVDi18nStr("g_rsHasNoActiveSheet"), QStringLiteral("g_rsHasNoActiveSheet"));
    EXPECT_EQ(getKVDi18nStr("unknown_id"), QStringLiteral("unknown_id"));
}

TEST(KVDCommonText, QuotedTextsReadBackWhole)
{
    const QChar q('"');
    const QString texts[] = {QString(), QStringLiteral("plain"), QStringLiteral("say \"hi\""),
                             QStringLiteral("\"\""), QStringLiteral("a\tb\r\nc"), QStringLiteral("\"")};
    for (const QString &text : texts) {
        const QString quoted = quotedStr(text, q);
        EXPECT_TRUE(quoted.startsWith(q) && quoted.endsWith(q)) << qPrintable(quoted);
        EXPECT_EQ(dequotedStr(quoted, q), text) << qPrintable(quoted);
    }
    EXPECT_EQ(quotedStr(QStringLiteral("a\"b"), q), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(quotedStr(QStringLiteral("it's"), QChar('\'')), QStringLiteral("'it''s'"));
    // Not quoted, or never closed: left alone.
    EXPECT_EQ(dequotedStr(QStringLiteral("abc"), q), QStringLiteral("abc"));
    EXPECT_EQ(dequotedStr(QStringLiteral("\"abc"), q), QStringLiteral("\"abc"));
    // Stops at the first single closing quote.
    EXPECT_EQ(dequotedStr(QStringLiteral("\"ab\"cd"), q), QStringLiteral("ab"));
}

TEST(KVDCommonFiles, CreateDirMakesEveryMissingParent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(createDir(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(createDir(path));
    EXPECT_FALSE(createDir(QString()));
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(createDir(dir.filePath(QStringLiteral("file/sub"))));
}
