#include "IKVDXlsWorkbook.h"
#include "KVDXlsDataSource.h"
#include "KVDXlsWorkbook.h"
#include "kvdxls.h"

#include "IBookT.h"
#include "ISheetT.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xlsxwriter.h>

#include <memory>

namespace {

struct WorkbookReleaser
{
    void operator()(IKVDXlsWorkbook *workbook) const
    {
        if (workbook)
            workbook->Release();
    }
};
using WorkbookPtr = std::unique_ptr<IKVDXlsWorkbook, WorkbookReleaser>;

// A workbook written with libxlsxwriter that covers the kinds of cells a user's file holds.
QString writeSample(const QString &path)
{
    lxw_workbook *wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Items");
    lxw_worksheet *secret = workbook_add_worksheet(wb, "Secret");
    lxw_worksheet *last = workbook_add_worksheet(wb, "Last");
    worksheet_hide(secret);
    worksheet_write_string(last, 0, 0, "end", nullptr);

    lxw_format *bold = workbook_add_format(wb);
    format_set_bold(bold);
    format_set_italic(bold);
    format_set_font_name(bold, "Arial");
    format_set_font_size(bold, 14);
    format_set_align(bold, LXW_ALIGN_RIGHT);
    format_set_align(bold, LXW_ALIGN_VERTICAL_TOP);
    lxw_format *money = workbook_add_format(wb);
    format_set_num_format(money, "#,##0.00");
    lxw_format *percent = workbook_add_format(wb);
    format_set_num_format_index(percent, 9);
    lxw_format *date = workbook_add_format(wb);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format *dateTime = workbook_add_format(wb);
    format_set_num_format(dateTime, "yyyy-mm-dd hh:mm");
    lxw_format *time = workbook_add_format(wb);
    format_set_num_format(time, "hh:mm:ss");
    lxw_format *filled = workbook_add_format(wb);
    format_set_pattern(filled, LXW_PATTERN_SOLID);
    format_set_bg_color(filled, 0xFF0000);

    worksheet_write_string(ws, 0, 0, "Description", bold);
    worksheet_write_number(ws, 0, 1, 1234.5, money);
    worksheet_write_number(ws, 0, 2, 0.5, percent);
    worksheet_write_number(ws, 0, 3, 2.25, nullptr);
    worksheet_write_boolean(ws, 0, 4, 1, nullptr);
    lxw_datetime day = {2024, 3, 5, 0, 0, 0};
    worksheet_write_datetime(ws, 1, 0, &day, date);
    lxw_datetime moment = {2024, 3, 5, 14, 30, 0};
    worksheet_write_datetime(ws, 1, 1, &moment, dateTime);
    lxw_datetime clock = {0, 0, 0, 6, 7, 8};
    worksheet_write_datetime(ws, 1, 2, &clock, time);
    worksheet_write_formula_num(ws, 2, 0, "=B1*2", nullptr, 2469);
    worksheet_write_formula_str(ws, 2, 1, "=A1&\"!\"", nullptr, "Description!");
    worksheet_write_string(ws, 2, 2, "中文", filled);
    worksheet_merge_range(ws, 3, 0, 4, 2, "merged", nullptr);
    worksheet_set_row(ws, 5, 30, nullptr);
    worksheet_write_blank(ws, 5, 1, bold);
    lxw_row_col_options hidden = {1, 0, 0};
    worksheet_set_row_opt(ws, 6, LXW_DEF_ROW_HEIGHT, nullptr, &hidden);
    worksheet_write_string(ws, 6, 0, "hidden row", nullptr);
    worksheet_set_column(ws, 0, 0, 20, nullptr);
    worksheet_set_column_opt(ws, 5, 5, 10, nullptr, &hidden);
    worksheet_write_comment(ws, 0, 0, "a note");
    workbook_close(wb);
    return path;
}

class KVDXlsWorkbookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_sample = writeSample(m_dir.filePath(QStringLiteral("sample.xlsx")));
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_sample;
};

TEST_F(KVDXlsWorkbookTest, LoadsSheetsAndTheirState)
{
    WorkbookPtr workbook(loadXlsFile(m_sample));
    ASSERT_TRUE(workbook);
    EXPECT_EQ(workbook->workbookType(), 1);
    EXPECT_EQ(workbook->sheetCount(), 3);
    EXPECT_EQ(workbook->sheetName(1), QStringLiteral("Secret"));
    EXPECT_EQ(workbook->sheetIndex(QStringLiteral("Last")), 2);
    EXPECT_EQ(workbook->sheetIndex(QStringLiteral("last")), -1);
    EXPECT_FALSE(workbook->isSheetHidden(0));
    EXPECT_TRUE(workbook->isSheetHidden(1));
    EXPECT_TRUE(workbook->isSheetHidden(7));
    EXPECT_GE(workbook->maxDigitWidth(), 7);
}

TEST_F(KVDXlsWorkbookTest, DisplaysCellsByTypeAndFormat)
{
    WorkbookPtr workbook(loadXlsFile(m_sample));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 0);
    EXPECT_EQ(source.sheetName(), QStringLiteral("Items"));
    EXPECT_EQ(source.rowCount(), 7);
    EXPECT_EQ(source.columnCount(), 5);

    const struct
    {
        int row, column;
        QVariant shown;
    } cases[] = {
        {0, 0, QStringLiteral("Description")},
        {0, 1, QStringLiteral("1,234.50")},
        {0, 2, QStringLiteral("50%")},
        {0, 3, 2.25}, // no number format: the raw double
        {0, 4, true},
        {1, 0, QStringLiteral("2024-3-5")},
        {1, 1, QStringLiteral("2024-3-5 14:30")},
        {1, 2, QStringLiteral("06:07:08")},
        {2, 0, 2469.0},
        {2, 1, QStringLiteral("Description!")},
        {2, 2, QStringLiteral("中文")},
        {3, 0, QStringLiteral("merged")},
        {3, 1, QString()},
        {5, 0, QString()},
    };
    for (const auto &c : cases) {
        const QVariant shown = source.displayData(c.row, c.column);
        EXPECT_EQ(shown, c.shown) << c.row << "," << c.column << ": " << shown.toString().toStdString();
        EXPECT_EQ(shown.userType(), c.shown.userType()) << c.row << "," << c.column;
    }
    EXPECT_EQ(source.cellType(0, 0), 2);
    EXPECT_EQ(source.cellType(0, 1), 1);
    EXPECT_EQ(source.cellType(0, 4), 3);
    EXPECT_EQ(source.cellType(5, 1), 4);
    EXPECT_EQ(source.cellType(30, 30), 0);
    EXPECT_EQ(source.cellType(-1, 0), 0);
    EXPECT_EQ(source.cellValue(0, 1, 1), QVariant(1234.5));
    EXPECT_FALSE(source.cellValue(-1, 1, 1).isValid());
    EXPECT_EQ(source.comment(0, 0).toString(), QStringLiteral("a note"));
}

TEST_F(KVDXlsWorkbookTest, FormulasEditAsTheirText)
{
    WorkbookPtr workbook(loadXlsFile(m_sample));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 0);
    EXPECT_EQ(source.editData(2, 0).toString(), QStringLiteral("=B1*2"));
    EXPECT_EQ(source.editData(2, 1).toString(), QStringLiteral("=A1&\"!\""));
    EXPECT_EQ(source.editData(0, 1).toString(), QStringLiteral("1,234.50"));
}

TEST_F(KVDXlsWorkbookTest, MergesSizesAndHiddenSections)
{
    WorkbookPtr workbook(loadXlsFile(m_sample));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 0);
    EXPECT_EQ(source.mergedRange(4, 1), QRect(0, 3, 3, 2));
    EXPECT_EQ(source.mergedRange(0, 1), QRect(1, 0, 1, 1));
    EXPECT_EQ(source.rowHeight(5), 40); // 30 points
    EXPECT_EQ(source.rowHeight(0), 20); // 15 points
    EXPECT_EQ(source.rowHeight(6), 0);
    EXPECT_EQ(source.columnWidth(5), 0);
    const int digit = workbook->maxDigitWidth();
    libxl::ISheetT *sheet = static_cast<KVDXlsWorkbook *>(workbook.get())->sheet(0);
    EXPECT_NEAR(sheet->colWidth(0), 20.71, 0.01); // the writer adds the cell padding to the width given
    EXPECT_EQ(source.columnWidth(0), int(digitWidthToPixel(sheet->colWidth(0), digit)));
    EXPECT_EQ(source.columnWidth(1), int(digitWidthToPixel(8.43, digit)));
}

TEST_F(KVDXlsWorkbookTest, StylesOfACell)
{
    WorkbookPtr workbook(loadXlsFile(m_sample));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 0);
    const QFont font = qvariant_cast<QFont>(source.styleData(0, 0, Qt::FontRole));
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.weight(), 75);
    EXPECT_EQ(source.styleData(0, 0, Qt::TextAlignmentRole).toInt(), 0x2A);
    // Colours given as RGB rather than palette indexes show white.
    EXPECT_EQ(qvariant_cast<QColor>(source.styleData(2, 2, Qt::BackgroundRole)), QColor(255, 255, 255));
    EXPECT_FALSE(source.styleData(0, 0, Qt::DecorationRole).isValid());
    EXPECT_FALSE(source.styleData(40, 40, Qt::FontRole).isValid());
}

TEST_F(KVDXlsWorkbookTest, WritesCellsBack)
{
    WorkbookPtr workbook(loadXlsFile(m_sample));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 2);
    EXPECT_TRUE(source.setCellData(0, 0, QStringLiteral("=1+2")));
    EXPECT_EQ(source.editData(0, 0).toString(), QStringLiteral("=1+2"));
    EXPECT_TRUE(source.setCellData(0, 1, 42));
    EXPECT_EQ(source.displayData(0, 1), QVariant(42.0));
    EXPECT_TRUE(source.setCellData(0, 2, true));
    EXPECT_EQ(source.displayData(0, 2), QVariant(true));
    EXPECT_TRUE(source.setCellData(0, 3, QVariant()));
    EXPECT_EQ(source.cellType(0, 3), 2);
    EXPECT_FALSE(source.setCellData(0, 4, QVariant(QDate(2024, 1, 1))));
    EXPECT_EQ(source.cellType(0, 4), 0);
    EXPECT_TRUE(source.setRowHeight(1, 45));
    EXPECT_EQ(source.rowHeight(1), 60);
    EXPECT_TRUE(source.setColumnWidth(2, 3, 1));
    EXPECT_EQ(source.columnWidth(3), int(digitWidthToPixel(1, workbook->maxDigitWidth())));
}

TEST_F(KVDXlsWorkbookTest, DataSourceKeepsTheWorkbookAlive)
{
    IKVDXlsWorkbook *workbook = loadXlsFile(m_sample);
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook, 0);
    workbook->Release();
    EXPECT_EQ(source.displayData(0, 0).toString(), QStringLiteral("Description"));
}

TEST_F(KVDXlsWorkbookTest, MissingSheetAnswersEmpty)
{
    WorkbookPtr workbook(loadXlsFile(m_sample));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 9);
    EXPECT_EQ(source.rowCount(), 0);
    EXPECT_FALSE(source.displayData(0, 0).isValid());
    EXPECT_TRUE(source.mergedRange(0, 0).isNull());
    EXPECT_FALSE(source.setCellData(0, 0, 1));
    EXPECT_TRUE(source.setSheetIndex(2));
    EXPECT_EQ(source.displayData(0, 0).toString(), QStringLiteral("end"));
    EXPECT_FALSE(source.setSheetIndex(-1));
    EXPECT_EQ(source.sheetName(), QString());

    KVDXlsDataSource withoutWorkbook(nullptr, 0);
    EXPECT_FALSE(withoutWorkbook.setSheetIndex(0));
    EXPECT_EQ(withoutWorkbook.columnName(0), QString());
}

TEST_F(KVDXlsWorkbookTest, ColumnNames)
{
    WorkbookPtr workbook(loadXlsFile(m_sample));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 0);
    const struct
    {
        int column;
        const char *name;
    } cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {1352, "AZA"}};
    for (const auto &c : cases)
        EXPECT_EQ(source.columnName(c.column), QLatin1String(c.name)) << c.column;
}

TEST_F(KVDXlsWorkbookTest, FilesThatGiveNoWorkbook)
{
    EXPECT_EQ(loadXlsFile(QString()), nullptr);
    EXPECT_EQ(loadXlsFile(path(QStringLiteral("missing.xlsx"))), nullptr);

    QFile damaged(path(QStringLiteral("damaged.xlsx")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    QFile sample(m_sample);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    damaged.write(sample.read(sample.size() / 2));
    damaged.close();
    EXPECT_EQ(loadXlsFile(damaged.fileName()), nullptr);

    // An .xlsx file named .xls goes to the binary reader, which refuses it.
    ASSERT_TRUE(QFile::copy(m_sample, path(QStringLiteral("named.XLS"))));
    EXPECT_EQ(loadXlsFile(path(QStringLiteral("named.XLS"))), nullptr);

    // Only a first element named exactly "Workbook" means XML Spreadsheet 2003, not built here.
    QFile xml(path(QStringLiteral("sheet.xml")));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write("<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"/>\n");
    xml.close();
    EXPECT_EQ(loadXlsFile(xml.fileName()), nullptr);
}

TEST_F(KVDXlsWorkbookTest, SuffixChoosesTheReader)
{
    ASSERT_TRUE(QFile::copy(m_sample, path(QStringLiteral("mixed.Xls"))));
    WorkbookPtr workbook(loadXlsFile(path(QStringLiteral("mixed.Xls"))));
    ASSERT_TRUE(workbook);
    EXPECT_EQ(workbook->workbookType(), 1);

    KVDXlsWorkbook unloaded;
    EXPECT_EQ(unloaded.workbookType(), -1);
    EXPECT_EQ(unloaded.maxDigitWidth(), 7);
    EXPECT_EQ(unloaded.sheetCount(), 0);
    EXPECT_EQ(unloaded.sheet(0), nullptr);
    EXPECT_FALSE(unloaded.load(path(QStringLiteral("missing.xls"))));
    EXPECT_EQ(unloaded.workbookType(), 0);
}

TEST(KVDXlsBook, BinaryBookRefusesToSave)
{
    QTemporaryDir dir;
    libxl::IBookT *book = createXLSBook(true);
    ASSERT_TRUE(book);
    book->addSheet(L"Sheet1")->writeNum(0, 0, 1);
    const QString target = dir.filePath(QStringLiteral("out.xls"));
    EXPECT_FALSE(book->save(target.toStdWString().c_str()));
    EXPECT_TRUE(QString::fromUtf8(book->errorMessage()).contains(QLatin1String(".xlsx")));
    EXPECT_FALSE(QFile::exists(target));
    book->release();
}

TEST(KVDXlsBook, XlsxBookSavesAndLoadsBack)
{
    QTemporaryDir dir;
    libxl::IBookT *book = createXLSBook(false);
    libxl::ISheetT *sheet = book->addSheet(L"Bill");
    sheet->writeStr(0, 0, L"Item");
    sheet->writeNum(1, 0, 3.5);
    sheet->setMerge(2, 3, 0, 1);
    const QString target = dir.filePath(QStringLiteral("out.xlsx"));
    ASSERT_TRUE(book->save(target.toStdWString().c_str())) << book->errorMessage();
    book->release();

    WorkbookPtr workbook(loadXlsFile(target));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 0);
    EXPECT_EQ(source.displayData(0, 0).toString(), QStringLiteral("Item"));
    EXPECT_EQ(source.displayData(1, 0), QVariant(3.5));
    EXPECT_EQ(source.mergedRange(3, 1), QRect(0, 2, 2, 2));
}

} // namespace
