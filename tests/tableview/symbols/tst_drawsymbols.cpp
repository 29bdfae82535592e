#include "OstrelDiaDrawSymbol.h"
#include "OstrelMeterDrawSymbol.h"
#include "OstrelSymbolPos.h"
#include "ostreldiasymbols.h"
#include "ostreldrawsymbols.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
const QString phi(QChar(0x03A6));

// The rectangle covered by pixels of the pen colour.
QRect penPixels(const QImage &image, QColor pen = Qt::red)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 100 && c.blue() < 100 && pen == Qt::red)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

template <typename Draw>
QImage render(Draw draw, QSize size = QSize(200, 60))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    QFont font = QApplication::font();
    font.setPointSize(10);
    painter.setFont(font);
    draw(painter);
    return image;
}

QImage dia(const QString &text, Qt::Alignment alignment, int percent = 100, QSize size = QSize(200, 60))
{
    return render([&](QPainter &p) {
        QRect r(0, 0, size.width() - 1, size.height() - 1);
        drawDiaSymbol(&p, percent, text, alignment, r);
    }, size);
}

QImage meter(const QString &text, Qt::Alignment alignment, QRect rect = QRect(0, 0, 200, 60))
{
    return render([&](QPainter &p) { drawTextMx(&p, text, alignment, rect); });
}
}

TEST(DiameterSymbols, APatternNeedsItsTrailingBlank)
{
    EXPECT_FALSE(includeDiaSymbol(phi + "A"));
    EXPECT_TRUE(includeDiaSymbol(phi + "A "));
    EXPECT_TRUE(includeDiaSymbol("x" + phi + "16 y"));
    EXPECT_FALSE(includeDiaSymbol("16 A "));

    auto found = ostreldiasymbols::findDiaSymbols(phi + "B " + phi + "A " + phi + "16 ");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->position, 0);
    EXPECT_EQ(found[0]->symbolIndex, 7);
    EXPECT_EQ(found[1]->position, 3);
    EXPECT_EQ(found[1]->symbolIndex, 6);
    EXPECT_EQ(found[2]->position, 6);
    EXPECT_EQ(found[2]->symbolIndex, 0);
    ostreldiasymbols::deleteSymbols(found);

    OstrelSymbolPos a(1, 0), b(1, 3), c(2, 0);
    EXPECT_TRUE(compare(&a, &b));
    EXPECT_TRUE(compare(&a, &c));
    EXPECT_FALSE(compare(&c, &a));
}

TEST(DiameterSymbols, EveryPictureLoads)
{
    for (int row = 0; row < ostreldiasymbols::symbolCount; ++row)
        EXPECT_FALSE(QImage(ostreldiasymbols::picturePath(row)).isNull()) << row;
}

TEST(DiameterSymbols, PicturesAreScaledIntoAnInclusiveTargetInThePenColour)
{
    const QSize picture = QImage(ostreldiasymbols::picturePath(6)).size();
    const QImage at100 = dia(phi + "A ", Qt::AlignLeft | Qt::AlignTop, 100);
    const QImage at200 = dia(phi + "A ", Qt::AlignLeft | Qt::AlignTop, 200);
    const QRect small = penPixels(at100);
    const QRect large = penPixels(at200);
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(large.isNull());
    EXPECT_TRUE(QRect(0, 0, picture.width() + 1, picture.height() + 1).contains(small));
    EXPECT_TRUE(QRect(0, 0, 2 * picture.width() + 1, 2 * picture.height() + 1).contains(large));
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
}

TEST(DiameterSymbols, AdjacentSymbolsDrawSideBySideWithoutBlanks)
{
    const int width = QImage(ostreldiasymbols::picturePath(6)).width();
    const QRect one = penPixels(dia(phi + "A ", Qt::AlignLeft | Qt::AlignTop));
    const QRect two = penPixels(dia(phi + "A " + phi + "B ", Qt::AlignLeft | Qt::AlignTop));
    EXPECT_EQ(two.left(), one.left());
    // The second picture starts on the first one's right edge.
    EXPECT_LE(two.right(), 2 * width);
    EXPECT_GT(two.right(), one.right());
}

TEST(DiameterSymbols, TextIsPlacedByTheAlignment)
{
    const QString text = QStringLiteral("HRB ") + phi + "C 25";
    const QRect left = penPixels(dia(text, Qt::AlignLeft | Qt::AlignTop));
    const QRect right = penPixels(dia(text, Qt::AlignRight | Qt::AlignBottom));
    const QRect centre = penPixels(dia(text, Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_LT(left.left(), 3);
    EXPECT_LT(left.top(), 10);
    EXPECT_GT(right.right(), 190);
    EXPECT_GT(right.bottom(), 50);
    EXPECT_NEAR(centre.center().x(), 100, 8);
    EXPECT_NEAR(centre.center().y(), 30, 8);

    // Without a symbol the text is placed by the same rules.
    const QRect plain = penPixels(dia(QStringLiteral("HRB 25"), Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_GT(plain.right(), 190);
    EXPECT_NEAR(plain.center().y(), 30, 8);
}

TEST(MeterSymbols, FindsUnitsAndSharps)
{
    EXPECT_TRUE(includeM2M3(QStringLiteral("10 m2")));
    EXPECT_TRUE(includeM2M3(QStringLiteral("M3")));
    EXPECT_FALSE(includeM2M3(QStringLiteral("m 2")));
    EXPECT_TRUE(includeSharp(QStringLiteral("#8")));
    EXPECT_FALSE(includeSharp(QStringLiteral("8")));
    OstrelMeterDrawSymbol meterSymbol;
    EXPECT_TRUE(meterSymbol.canHandle(QStringLiteral("#8")));
    EXPECT_FALSE(meterSymbol.canHandle(QStringLiteral("m")));
}

TEST(MeterSymbols, UnitSpellingsAndPlaceholdersDrawAlike)
{
    const Qt::Alignment left = Qt::AlignLeft;
    const QImage lower = meter(QStringLiteral("5m2"), left);
    EXPECT_EQ(lower, meter(QStringLiteral("5M2"), left));
    EXPECT_EQ(lower, meter(QStringLiteral("5") + QChar(0x5F0D), left));
    EXPECT_NE(lower, meter(QStringLiteral("5m3"), left));
    EXPECT_NE(lower, meter(QStringLiteral("5m 2"), left));
}

TEST(MeterSymbols, NothingIsDrawnWithoutWidthAndLineBreaksStartNewLines)
{
    EXPECT_TRUE(penPixels(meter(QStringLiteral("10m2"), Qt::AlignLeft, QRect(5, 5, 1, 40))).isNull());

    const QRect oneLine = penPixels(meter(QStringLiteral("12m2"), Qt::AlignLeft));
    const QRect twoLines = penPixels(meter(QStringLiteral("12m2\n34#"), Qt::AlignLeft));
    EXPECT_GT(twoLines.height(), oneLine.height() + 5);

    // Each line is aligned on its own: a short second line ends where the first does.
    const QRect right = penPixels(meter(QStringLiteral("1234m3\n5"), Qt::AlignRight));
    EXPECT_GT(right.right(), 190);
    EXPECT_EQ(right.top(), twoLines.top());
}
