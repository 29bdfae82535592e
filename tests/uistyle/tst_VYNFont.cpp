#include "VYNFont.h"
#include "VYNMicroFont.h"

TEST(VYNFont, DefaultIsArialAtTwelvePixels)
{
    const VYNFont font;
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(QFont(VYNFont::defaultFont()), QFont(font));
}

TEST(VYNMicroFont, Validity)
{
    struct Case { VYNMicroFont font; bool valid; const char *what; } cases[] = {
        {VYNMicroFont(), false, "default has size 0"},
        {VYNMicroFont(QString(), 10), false, "empty name"},
        {VYNMicroFont(QStringLiteral("Arial"), 10), true, "name and size"},
        // A font sized in pixels reports -1 points.
        {VYNMicroFont(VYNFont()), false, "from a pixel-sized font"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.font.isValid(), c.valid) << c.what;
    EXPECT_DOUBLE_EQ(VYNMicroFont(VYNFont()).fontSizeF(), -1.0);
}

TEST(VYNMicroFont, StyleWordRecordsSwitchedOnStyles)
{
    VYNMicroFont font(QStringLiteral("Arial"), 10);
    font.setItalic(false);
    EXPECT_EQ(font.fontStyle(), 0);
    EXPECT_TRUE(font.isNull(VYNMicroFont::FontItalic));

    font.setBold(true);
    font.setBold(false);
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.isNull(VYNMicroFont::FontBold));
    EXPECT_EQ(font.fontStyle(), 256);

    font.setItalic(true);
    EXPECT_FALSE(font.getFontStyle(VYNMicroFont::VYNFontStyle(VYNMicroFont::FontBold | VYNMicroFont::FontItalic)));
    font.setBold(true);
    EXPECT_TRUE(font.getFontStyle(VYNMicroFont::VYNFontStyle(VYNMicroFont::FontBold | VYNMicroFont::FontItalic)));
    EXPECT_TRUE(font.getFontStyle(VYNMicroFont::VYNFontStyle(0)));
    EXPECT_FALSE(font.isNull(VYNMicroFont::VYNFontStyle(0)));

    font.setFontStyle(static_cast<unsigned short>(VYNMicroFont::FontUnderline));
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.isNull(VYNMicroFont::FontBold));
}

TEST(VYNMicroFont, TakesStylesSizeAndFamilyFromAFont)
{
    QFont qfont(QStringLiteral("Tahoma"));
    qfont.setPointSizeF(9.5);
    qfont.setBold(true);
    qfont.setStrikeOut(true);
    VYNMicroFont font(qfont);
    EXPECT_EQ(font.fontName(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(font.fontSizeF(), 9.5);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.overLine());
    EXPECT_FALSE(font.italic());

    // setFont adds to the word: earlier marks stay.
    font.setFont(QFont(QStringLiteral("Tahoma"), 9));
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.isNull(VYNMicroFont::FontBold));
}

TEST(VYNMicroFont, TurnsIntoAPixelSizedFont)
{
    VYNMicroFont micro(QStringLiteral("Tahoma"), 10.9);
    micro.setBold(true);
    micro.setItalic(true);
    micro.setUnderline(true);
    micro.setOverLine(true);
    const VYNFont font(micro);
    EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(font.pixelSize(), 10);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.overline());
    EXPECT_FALSE(font.strikeOut());
}

TEST(VYNMicroFont, Comparison)
{
    const VYNMicroFont base(QStringLiteral("Arial"), 12.0);
    EXPECT_TRUE(base == VYNMicroFont(QStringLiteral("Arial"), 12.0 + 1e-13));
    EXPECT_FALSE(base == VYNMicroFont(QStringLiteral("Arial"), 12.0 + 1e-9));
    EXPECT_FALSE(base == VYNMicroFont(QStringLiteral("arial"), 12.0));

    // Same styles in force, different history.
    VYNMicroFont toggled = base;
    toggled.setBold(true);
    toggled.setBold(false);
    EXPECT_EQ(toggled.bold(), base.bold());
    EXPECT_FALSE(toggled == base);

    VYNMicroFont copy = toggled;
    EXPECT_TRUE(copy == toggled);
}
