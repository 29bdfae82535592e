#include "NumberFormatSection.h"
#include "kvdxls.h"
#include "kvdxlsformat.h"

#include <gtest/gtest.h>

namespace {

TEST(KVDXlsUnits, DigitWidthsAndPixels)
{
    const struct
    {
        double width;
        int digit;
        double pixels;
    } toPixels[] = {
        {8.43, 7, 64.51}, {0.5, 7, 6.5}, {1, 7, 12.5}, {10, 13, 130 + 16 - 3 + 0.5}, {2, 29, 58 + 24 - 3 + 0.5},
    };
    for (const auto &c : toPixels)
        EXPECT_NEAR(digitWidthToPixel(c.width, c.digit), c.pixels, 1e-9) << c.width << " " << c.digit;
    EXPECT_EQ(int(digitWidthToPixel(8.43, 7)), 64);

    EXPECT_NEAR(pixelToDigitWidth(6, 7), (6.0 / 12 * 100 + 0.5) / 100, 1e-12);
    EXPECT_NEAR(pixelToDigitWidth(64, 7), ((64.0 - 5) / 7 * 100 + 0.5) / 100, 1e-12);
}

TEST(KVDXlsUnits, MaximumDigitWidthIsAtLeastSeven)
{
    EXPECT_GE(calcMaximumDigitWidth(L"Arial", 1), 7);
    EXPECT_GE(calcMaximumDigitWidth(L"Calibri", 11), 7);
    EXPECT_GT(calcMaximumDigitWidth(L"Arial", 72), calcMaximumDigitWidth(L"Arial", 10));
}

TEST(KVDXlsUnits, AlignmentConversions)
{
    EXPECT_EQ(QtAlignmentToXLSHorzAlignment(Qt::Alignment()), libxl::ALIGNH_GENERAL);
    EXPECT_EQ(QtAlignmentToXLSHorzAlignment(Qt::AlignLeft | Qt::AlignRight), libxl::ALIGNH_RIGHT);
    EXPECT_EQ(QtAlignmentToXLSHorzAlignment(Qt::AlignLeft | Qt::AlignJustify), libxl::ALIGNH_LEFT);
    EXPECT_EQ(QtAlignmentToXLSHorzAlignment(Qt::AlignJustify), libxl::ALIGNH_JUSTIFY);
    EXPECT_EQ(QtAlignmentToXLSHorzAlignment(Qt::AlignHCenter | Qt::AlignTop), libxl::ALIGNH_CENTER);

    EXPECT_EQ(QtAlignmentToXLSVertAlignment(Qt::Alignment()), libxl::ALIGNV_CENTER);
    EXPECT_EQ(QtAlignmentToXLSVertAlignment(Qt::AlignTop | Qt::AlignBottom), libxl::ALIGNV_TOP);
    EXPECT_EQ(QtAlignmentToXLSVertAlignment(Qt::AlignBottom), libxl::ALIGNV_BOTTOM);
    EXPECT_EQ(QtAlignmentToXLSVertAlignment(Qt::AlignJustify), libxl::ALIGNV_JUSTIFY);

    const int horizontal[] = {0, 0x9, 0xC, 0xA, 0, 0, 0xC, 0xC};
    for (int h = 0; h < 8; ++h)
        EXPECT_EQ(int(XLSHorzAlignmentToQtAlignment(libxl::AlignH(h))), horizontal[h]) << h;
    const int vertical[] = {0x28, 0x88, 0x48, 0, 0x88};
    for (int v = 0; v < 5; ++v)
        EXPECT_EQ(int(XLSVertAlignmentToQtAlignment(libxl::AlignV(v))), vertical[v]) << v;
    EXPECT_EQ(int(XLSAlignmentToQtAlignment(libxl::ALIGNH_RIGHT, libxl::ALIGNV_TOP)), 0x2A);
}

TEST(KVDXlsFormat, NumberTexts)
{
    const struct
    {
        double value;
        const char *format;
        const char *text;
    } cases[] = {
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567, "#,##0", "1,234,567"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {0.5, "0%", "50%"},
        {0.1234, "0.00%", "12.34%"},
        {7, "000", "007"},
        {-5, "00", "-05"},
        {5, "\"Total \"0", "Total 5"},
        {0.333333, "# ?/?", "0.333333"},
        {2.75, "# ?/?", "23/4"},
        {2, "# ?/?", "2"},
        {12345.678, "0.00E+00", "12345.7"},
        {12345.678, "@", "12345.7"},
        {0.5, "# ?/16", "0.5"},
        {3.14159, "0.00", "3.14"},
        {3, "0.0_)", "3.0 "},
        // Sections: positive;negative;zero.
        {5, "0.0;(0.0);\"zero\"", "5.0"},
        {0, "0.0;0.00;\"zero\"", "zero"},
        {-2, "0.0;0.00;\"zero\"", "-2.00"},
        // An empty section drops out, so the third becomes the second.
        {-2, "0.0;;0.000", "-2.000"},
        {0, "0.0;;0.000", "0.0"},
        {42.5, "", "42.5"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(kvdxlsformat::formatNumberText(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.format << " " << c.value;
    }
}

TEST(KVDXlsFormat, SectionTokens)
{
    NumberFormatSection section;
    section.parse(QStringLiteral("#,##0.00"));
    ASSERT_EQ(section.tokens().size(), 9u);
    EXPECT_EQ(section.tokens().front().type, 12);
    EXPECT_EQ(section.decimalTokenIndex(), 6);
    EXPECT_EQ(section.tokens()[6].type, 6);
    EXPECT_EQ(section.decimals(), 2);
    EXPECT_EQ(section.features(), (QList<int>{1, 2}));
}

TEST(KVDXlsFormat, BuiltInTextsAndDates)
{
    EXPECT_EQ(kvdxlsformat::builtInFormatText(0), QString());
    EXPECT_EQ(kvdxlsformat::builtInFormatText(3), QStringLiteral("#,##0"));
    EXPECT_EQ(kvdxlsformat::builtInFormatText(14), QStringLiteral("yyyy/m/d"));
    EXPECT_EQ(kvdxlsformat::builtInFormatText(47), QStringLiteral("yyyy/m/d"));
    EXPECT_EQ(kvdxlsformat::builtInFormatText(23), QString());

    const QTime time(9, 5, 7);
    EXPECT_EQ(kvdxlsformat::formatDateTimeText(QDate(1900, 1, 0), time, QStringLiteral("h:mm")),
              QStringLiteral("09:05:07"));
    EXPECT_EQ(kvdxlsformat::formatDateTimeText(QDate(2023, 11, 2), time, QStringLiteral("yyyy-m-d h:mm")),
              QStringLiteral("2023-11-2 09:05"));
    EXPECT_EQ(kvdxlsformat::formatDateTimeText(QDate(2023, 11, 2), time, QStringLiteral("H:MM")),
              QStringLiteral("2023-11-2"));
}

} // namespace
