#include "VYNSpiltTextUtilsFactory.h"
#include "VYNSplitTextUtils.h"
#include "VYNSplitTextUtils_2610.h"
#include "VYNSplitTextUtils_2672.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

const QChar Separator(QChar::LineSeparator);

VYNSplitTextUtilsIntf *splitter(const QString &name)
{
    return VYNSpiltTextUtilsFactory::getOrCreateSpiltTextObject(name);
}

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(12);
    return font;
}

// A width that holds the text but not one more character.
double widthFor(const QString &text)
{
    const QFontMetricsF metrics(testFont());
    return metrics.horizontalAdvance(text) + metrics.horizontalAdvance(QLatin1Char('a')) / 2;
}

VYNSplitTextResult split(const QString &name, const QString &text, double width, int lineSpacing = 0)
{
    VYNSplitTextParam param;
    param.text = text;
    param.width = width;
    param.font = testFont();
    param.lineSpacing = lineSpacing;
    VYNSplitTextResult result;
    splitter(name)->splitText(param, result);
    return result;
}

QStringList lines(const VYNSplitTextResult &result)
{
    QStringList list;
    for (const auto &entry : result.lineHeights)
        list << entry.first;
    return list;
}

} // namespace

TEST(VYNSplitText, FactoryHandsOutOneSplitterPerName)
{
    VYNSplitTextUtilsIntf *current = splitter(QString());
    ASSERT_NE(current, nullptr);
    EXPECT_NE(dynamic_cast<VYNSplitTextUtils *>(current), nullptr);
    EXPECT_EQ(splitter(QString()), current);
    auto *old2610 = splitter(QStringLiteral("2610"));
    auto *old2672 = splitter(QStringLiteral("2672"));
    ASSERT_NE(old2610, nullptr);
    ASSERT_NE(old2672, nullptr);
    EXPECT_EQ(dynamic_cast<VYNSplitTextUtils_2672 *>(old2610), nullptr);
    EXPECT_EQ(dynamic_cast<VYNSplitTextUtils *>(old2672), nullptr);
    EXPECT_NE(old2672, current);
    EXPECT_EQ(splitter(QStringLiteral("2700")), nullptr);
    EXPECT_EQ(splitter(QStringLiteral("3.0.0.2610")), nullptr);
}

TEST(VYNSplitText, SplitsTextsIntoLines)
{
    const double wide = 1000;
    struct Case
    {
        const char *title;
        QString name;
        QString text;
        double width;
        QStringList lines;
        QString joined;
    };
    const QString sep(Separator);
    const Case cases[] = {
        {"fits on one line", QString(), QStringLiteral("Excavation"), wide, {QStringLiteral("Excavation")},
         QStringLiteral("Excavation")},
        {"line feed", QString(), QStringLiteral("ab\ncd"), wide, {QStringLiteral("ab") + sep, QStringLiteral("cd")},
         QStringLiteral("ab") + sep + QStringLiteral("cd")},
        {"carriage return and line feed", QString(), QStringLiteral("ab\r\ncd"), wide,
         {QStringLiteral("ab") + sep, QStringLiteral("cd")}, QStringLiteral("ab") + sep + QStringLiteral("cd")},
        {"word wraps", QString(), QStringLiteral("aaa bbb"), widthFor(QStringLiteral("aaa b")),
         {QStringLiteral("aaa "), QStringLiteral("bbb")}, QStringLiteral("aaa ") + sep + QStringLiteral("bbb")},
        // The break would leave "," at the start of a line: the word goes down with it,
        // and with the newer rules so does the bracket glued to it.
        {"closing mark, 2672", QStringLiteral("2672"), QStringLiteral("xxxx(abcdefghij,k"),
         widthFor(QStringLiteral("xxxx(abcdefghij")), {QStringLiteral("xxxx"), QStringLiteral("(abcdefghij,k")},
         QStringLiteral("xxxx") + sep + QStringLiteral("(abcdefghij,k")},
        {"closing mark, current", QString(), QStringLiteral("xxxx(abcdefghij,k"),
         widthFor(QStringLiteral("xxxx(abcdefghij")), {QStringLiteral("xxxx"), QStringLiteral("(abcdefghij,k")},
         QStringLiteral("xxxx") + sep + QStringLiteral("(abcdefghij,k")},
        {"closing mark, 2610", QStringLiteral("2610"), QStringLiteral("xxxx(abcdefghij,k"),
         widthFor(QStringLiteral("xxxx(abcdefghij")), {QStringLiteral("xxxx("), QStringLiteral("abcdefghij,k")},
         QStringLiteral("xxxx(") + sep + QStringLiteral("abcdefghij,k")},
        {"one word stays", QString(), QStringLiteral("abcdefghij)kl"), widthFor(QStringLiteral("abcdefghij")),
         {QStringLiteral("abcdefghij"), QStringLiteral(")kl")},
         QStringLiteral("abcdefghij") + sep + QStringLiteral(")kl")},
        // Only the old rules keep an opening bracket from starting a line.
        {"opening bracket, 2610", QStringLiteral("2610"), QStringLiteral("aaa bbb (ccc"),
         widthFor(QStringLiteral("aaa bbb (")), {QStringLiteral("aaa "), QStringLiteral("bbb (ccc")},
         QStringLiteral("aaa ") + sep + QStringLiteral("bbb (ccc")},
        {"opening bracket, 2672", QStringLiteral("2672"), QStringLiteral("aaa bbb (ccc"),
         widthFor(QStringLiteral("aaa bbb (")), {QStringLiteral("aaa bbb "), QStringLiteral("(ccc")},
         QStringLiteral("aaa bbb ") + sep + QStringLiteral("(ccc")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        const VYNSplitTextResult result = split(c.name, c.text, c.width);
        EXPECT_EQ(lines(result).join(QLatin1Char('|')).toStdString(), c.lines.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(result.text, c.joined);
        ASSERT_EQ(result.lineWidths.size(), result.lineHeights.size());
        for (int i = 0; i < result.lineWidths.size(); ++i)
            EXPECT_EQ(result.lineWidths.at(i).first, result.lineHeights.at(i).first);
    }
}

TEST(VYNSplitText, HeightsCountLinesSpacingAndAFinalBreak)
{
    const double lineHeight = split(QString(), QStringLiteral("a"), 1000).height;
    ASSERT_GT(lineHeight, 0);

    const VYNSplitTextResult trailing = split(QString(), QStringLiteral("ab\n"), 1000);
    EXPECT_EQ(trailing.text, QStringLiteral("ab") + Separator);
    EXPECT_EQ(trailing.lineHeights.size(), 1);
    EXPECT_DOUBLE_EQ(trailing.height, 2 * lineHeight);

    // The current rules add spacing per line, the older ones per gap.
    const QString three = QStringLiteral("a\nb\nc");
    EXPECT_DOUBLE_EQ(split(QString(), three, 1000, 3).height, 3 * lineHeight + 9);
    EXPECT_DOUBLE_EQ(split(QStringLiteral("2610"), three, 1000, 3).height, 3 * lineHeight + 6);
    EXPECT_DOUBLE_EQ(split(QStringLiteral("2672"), three, 1000, 3).height, 3 * lineHeight + 6);

    VYNSplitTextParam empty;
    VYNSplitTextResult result;
    EXPECT_FALSE(splitter(QString())->splitText(empty, result));
    EXPECT_TRUE(result.text.isEmpty());
    EXPECT_TRUE(result.lineHeights.isEmpty());
}

TEST(VYNSplitText, BreaksAWordWiderThanTheLine)
{
    const QString word = QStringLiteral("abcdefghijklmnop");
    const VYNSplitTextResult result = split(QString(), word, widthFor(QStringLiteral("abcde")));
    ASSERT_GT(result.lineHeights.size(), 1);
    EXPECT_EQ(lines(result).join(QString()), word);
    EXPECT_EQ(QString(result.text).remove(Separator), word);
}

TEST(VYNSplitText, ShortenedLineKeepsTheNaturalWidthOfTheLayoutLine)
{
    const VYNSplitTextResult result = split(QStringLiteral("2672"), QStringLiteral("xx(abcdefghij,kl"),
                                            widthFor(QStringLiteral("xx(abcdefghij")));
    ASSERT_EQ(result.lineWidths.first().first, QStringLiteral("xx"));
    const QFontMetricsF metrics(testFont());
    EXPECT_GT(result.lineWidths.first().second, metrics.horizontalAdvance(QStringLiteral("xx(abcdefghi")));
}
