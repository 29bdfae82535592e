#include "IBookT.h"
#include "IFontT.h"
#include "IFormatT.h"
#include "ISheetT.h"
#include "VYNXLSHeaders.h"
#include "VYNXLSReadWrite.h"
#include "VYNXLSRow.h"
#include "VYNXLSSheet.h"
#include "libxl.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct BookReleaser
{
    void operator()(libxl::IBookT *book) const { book->release(); }
};
using BookPtr = std::unique_ptr<libxl::IBookT, BookReleaser>;

VYNXLSHeader header(const char *name, const QRect &rect, const QString &text)
{
    VYNXLSHeader h;
    h.name = QString::fromLatin1(name);
    h.rect = rect;
    h.text = text;
    return h;
}

} // namespace

TEST(VYNXLSReadWrite, BookKindFollowsTheXlsxSuffixInAnyCase)
{
    const struct
    {
        const char *name;
        bool saved;
    } cases[] = {{"Bill.xlsx", true}, {"BILL.XLSX", true}, {"Bill.Xlsx", true},
                 {"Bill.xls", false}, {"BILL.XLS", false}, {"Bill.xlsx.xls", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        VYNXLSReadWrite book(file);
        ASSERT_NE(book.appendSheet(QStringLiteral("S")), nullptr);
        EXPECT_EQ(book.save(), c.saved);
        EXPECT_EQ(QFile::exists(file), c.saved);
        if (!c.saved) {
            EXPECT_TRUE(book.errorMessage().contains(QStringLiteral(".xlsx"))) << book.errorMessage().toStdString();
        }
    }
}

TEST(VYNXLSReadWrite, WritesAFormattedSheetThatReadsBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bill.xlsx"));
    {
        VYNXLSReadWrite book(file);
        VYNXLSSheet *sheet = book.appendSheet(QStringLiteral("Bill"));
        ASSERT_NE(sheet, nullptr);
        VYNXLSHeaders *headers = sheet->headers();
        headers->append(header("code", QRect(0, 0, 1, 2), QStringLiteral("Code")));
        headers->append(header("amounts", QRect(1, 0, 2, 1), QStringLiteral("Amounts")));
        headers->append(header("qty", QRect(1, 1, 1, 1), QStringLiteral("Qty")));
        headers->append(header("total", QRect(2, 1, 1, 1), QStringLiteral("Total")));
        sheet->writeHeaders();
        EXPECT_EQ(sheet->findRow(QStringLiteral("#HEADER_Flag_1")), sheet->rows(1));

        libxl::IFontT *bold = book.newFont();
        bold->setBold(true);
        libxl::IFormatT *money = book.newFormat();
        money->setFont(bold);
        money->setNumFormat(book.addCustomNumFormat(QStringLiteral("#,##0.00")));
        money->setFillPattern(libxl::FILLPATTERN_SOLID);
        QColor fill(200, 230, 255);
        money->setPatternForegroundColor(book.colorPack(fill));

        VYNXLSRow *row = sheet->appendRow(QStringLiteral("item-1"));
        ASSERT_EQ(row->row(), 2);
        row->cellByName(QStringLiteral("code")).setValue(QStringLiteral("010101001"));
        sheet->setValue(2, 1, QStringLiteral("3"));
        VYNXLSCell total = row->cellByName(QStringLiteral("total"));
        total.setFormulaNum(QStringLiteral("B%1*4").arg(row->displayRow()), 12);
        total.setFormat(money);
        EXPECT_TRUE(row->cellByName(QStringLiteral("none")).isNull());

        sheet->setColWidth(0, 24);
        sheet->setRowHeight(2, 30);
        sheet->setProtect(true);
        EXPECT_TRUE(sheet->protect());
        sheet->setSplit(2, 1);
        ASSERT_TRUE(book.save()) << book.errorMessage().toStdString();
    }
    BookPtr book(xlCreateXMLBookW());
    ASSERT_TRUE(book->load(file.toStdWString().c_str())) << book->errorMessage();
    libxl::ISheetT *sheet = book->getSheet(0);
    EXPECT_STREQ(sheet->name(), L"Bill");
    EXPECT_STREQ(sheet->readStr(0, 0), L"Code");
    EXPECT_STREQ(sheet->readStr(0, 1), L"Amounts");
    EXPECT_STREQ(sheet->readStr(1, 2), L"Total");
    EXPECT_STREQ(sheet->readStr(2, 0), L"010101001");
    EXPECT_STREQ(sheet->readFormula(2, 2), L"B3*4");
    EXPECT_DOUBLE_EQ(sheet->readNum(2, 2), 12);
    int rowFirst = -1, rowLast = -1, colFirst = -1, colLast = -1;
    ASSERT_TRUE(sheet->getMerge(1, 0, &rowFirst, &rowLast, &colFirst, &colLast));
    EXPECT_EQ(QList<int>({rowFirst, rowLast, colFirst, colLast}), QList<int>({0, 1, 0, 0}));
    ASSERT_TRUE(sheet->getMerge(0, 2, &rowFirst, &rowLast, &colFirst, &colLast));
    EXPECT_EQ(QList<int>({rowFirst, rowLast, colFirst, colLast}), QList<int>({0, 0, 1, 2}));
    EXPECT_FALSE(sheet->getMerge(1, 1, nullptr, nullptr, nullptr, nullptr));
    libxl::IFormatT *format = sheet->cellFormat(2, 2);
    ASSERT_NE(format, nullptr);
    EXPECT_TRUE(format->font()->bold());
    EXPECT_EQ(QString::fromWCharArray(book->customNumFormat(format->numFormat())), QStringLiteral("#,##0.00"));
    int r = 0, g = 0, b = 0;
    book->colorUnpack(format->patternForegroundColor(), &r, &g, &b);
    EXPECT_EQ(QColor(r, g, b), QColor(200, 230, 255));
    EXPECT_NEAR(sheet->colWidth(0), 24, 1); // the writer adds the cell padding
    EXPECT_DOUBLE_EQ(sheet->rowHeight(2), 30);
}

TEST(VYNXLSReadWrite, SheetsAreFoundByTheirExactName)
{
    VYNXLSReadWrite book(QStringLiteral("bill.xlsx"));
    VYNXLSSheet *second = book.appendSheet(QStringLiteral("Second"));
    VYNXLSSheet *first = book.insertSheet(0, QStringLiteral("First"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(book.appendSheet(QStringLiteral("First")), nullptr);
    EXPECT_EQ(book.count(), 2);
    // The list keeps creation order; the book has the position asked for.
    EXPECT_EQ(book.sheets(0), second);
    EXPECT_EQ(book.sheets(1), first);
    EXPECT_EQ(book.sheetByName(QStringLiteral("First")), first);
    EXPECT_EQ(book.sheetByName(QStringLiteral("first")), nullptr);
    // The book itself refuses a name that differs only in letter case.
    EXPECT_EQ(book.appendSheet(QStringLiteral("first")), nullptr);
    EXPECT_EQ(book.count(), 2);
    int color = book.colorPack(10, 20, 30);
    EXPECT_EQ(book.colorUnpack(color), QColor(10, 20, 30));
}

TEST(VYNXLSReadWrite, RowsCellsAndHeaders)
{
    VYNXLSReadWrite book(QStringLiteral("bill.xlsx"));
    VYNXLSSheet *sheet = book.appendSheet(QStringLiteral("S"));
    EXPECT_EQ(sheet->appendRow(QString())->row(), 0);

    VYNXLSRow *row = sheet->insertRow(4, QStringLiteral("old"));
    EXPECT_EQ(sheet->insertRow(4, QStringLiteral("new")), row);
    EXPECT_EQ(row->rowFlag(), QStringLiteral("old"));
    EXPECT_EQ(sheet->findRow(QStringLiteral("new")), nullptr);
    EXPECT_EQ(sheet->appendRow(QString())->row(), 5);
    EXPECT_TRUE(sheet->cells(3, 0).isNull());

    VYNXLSRow *child = sheet->appendRow(QString());
    row->appendChildRow(child);
    child->setParentRow(row);
    EXPECT_EQ(row->child(0), child);
    EXPECT_EQ(row->child(row->count()), nullptr);
    EXPECT_EQ(row->child(-1), nullptr);
    EXPECT_EQ(child->parentRow(), row);

    // Row 0 reads the null format even where the book has one.
    libxl::IFormatT *format = book.newFormat();
    sheet->setCellFormat(0, 0, format);
    sheet->setCellFormat(4, 0, format);
    EXPECT_TRUE(sheet->format(0, 0).isNull());
    EXPECT_EQ(sheet->cells(4, 0).format().libFormat(), format);

    VYNXLSCell cell = sheet->cells(4, 1);
    cell.setValue(QStringLiteral("kept"));
    cell.setValue(QString());
    EXPECT_EQ(cell.value(), QStringLiteral("kept"));
    VYNXLSCell nothing;
    nothing.setValue(QStringLiteral("x"));
    EXPECT_EQ(nothing.value(), QString());

    VYNXLSHeaders headers;
    VYNXLSHeader *a = headers.append(header("a", QRect(0, 0, 1, 1), QStringLiteral("A")));
    EXPECT_EQ(headers.append(header("a", QRect(3, 3, 2, 2), QStringLiteral("B"))), a);
    EXPECT_EQ(a->text, QStringLiteral("A"));
    EXPECT_EQ(headers.count(), 1);
    EXPECT_EQ(headers.headers(1), nullptr);
    headers.append(header("b", QRect(1, 0, 1, 3), QStringLiteral("B")));
    EXPECT_EQ(headers.coords(), QRect(0, 0, 2, 3));
    EXPECT_EQ(headers.rowCount(), 3);

    // A one-cell rectangle is written without a merge.
    EXPECT_FALSE(sheet->mergerCell(QRect(2, 2, 1, 1)));
    EXPECT_TRUE(sheet->mergerCell(QRect(2, 2, 2, 1)));
}
