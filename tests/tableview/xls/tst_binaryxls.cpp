#include "IKVDXlsWorkbook.h"
#include "KVDXlsDataSource.h"
#include "kvdxls.h"

#include "IBookT.h"
#include "ISheetT.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Binary books written by fixtures/make_xls.py; rerun it after changing what it writes.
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

QString fixture(const char *name)
{
    return QStringLiteral(VYN_XLS_FIXTURES "/") + QLatin1String(name);
}

TEST(BinaryXls, SheetsOfABinaryBook)
{
    WorkbookPtr workbook(loadXlsFile(fixture("types.xls")));
    ASSERT_TRUE(workbook);
    EXPECT_EQ(workbook->workbookType(), 0);
    ASSERT_EQ(workbook->sheetCount(), 3);
    EXPECT_EQ(workbook->sheetName(0), QStringLiteral("Items"));
    EXPECT_EQ(workbook->sheetName(1), QStringLiteral("Secret"));
    EXPECT_EQ(workbook->sheetName(2), QStringLiteral("工程量清单"));
    EXPECT_EQ(workbook->sheetIndex(QStringLiteral("工程量清单")), 2);
    EXPECT_FALSE(workbook->isSheetHidden(0));
    // freexl gives no sheet visibility: the hidden sheet is listed and read like the others.
    KVDXlsDataSource secret(workbook.get(), 1);
    EXPECT_EQ(secret.displayData(0, 0).toString(), QStringLiteral("hidden text"));
    KVDXlsDataSource last(workbook.get(), 2);
    EXPECT_EQ(last.sheetName(), QStringLiteral("工程量清单"));
    EXPECT_EQ(last.displayData(0, 0).toString(), QStringLiteral("end"));
}

TEST(BinaryXls, CellsOfABinaryBook)
{
    WorkbookPtr workbook(loadXlsFile(fixture("types.xls")));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 0);
    EXPECT_EQ(source.rowCount(), 3);
    EXPECT_EQ(source.columnCount(), 6);

    const struct
    {
        int row, column;
        QVariant shown;
    } cases[] = {
        {0, 0, QStringLiteral("Description")}, // shared string
        {1, 0, QStringLiteral("中文说明")},
        {2, 0, QStringLiteral("单价 unit price")}, // inline string
        {0, 1, 1234.5},
        {0, 2, 42.0},   // integer RK
        {1, 1, -0.25},  // RK scaled by 100
        {0, 3, 1.0},    // freexl hands booleans over as integers
        {1, 3, 0.0},
        {0, 4, QStringLiteral("2024-3-5")},      // built-in date format
        {1, 4, QStringLiteral("2024-12-31")},    // custom yyyy-mm-dd
        {2, 4, QStringLiteral("2024-3-5")},      // date-times come back under a built-in format: the date shows
        {2, 5, QStringLiteral("06:00:00")},      // a time alone
        {1, 2, QString()}, // freexl skips formulas, cached result and all
        {2, 1, QString()},
    };
    for (const auto &c : cases) {
        const QVariant shown = source.displayData(c.row, c.column);
        EXPECT_EQ(shown, c.shown) << c.row << "," << c.column << ": " << shown.toString().toStdString();
        EXPECT_EQ(shown.userType(), c.shown.userType()) << c.row << "," << c.column;
    }
    EXPECT_EQ(source.cellType(0, 0), 2);
    EXPECT_EQ(source.cellType(0, 1), 1);
    EXPECT_EQ(source.cellType(1, 2), 0);
    EXPECT_EQ(source.cellValue(0, 4, 1), QVariant(45356.0));
    EXPECT_NEAR(source.cellValue(2, 4, 1).toDouble(), 45356 + 14.5 / 24, 1e-9);
    EXPECT_NEAR(source.cellValue(2, 5, 1).toDouble(), 0.25, 1e-9);
}

TEST(BinaryXls, BookInRegularSectors)
{
    // Over 4096 bytes, so the stream sits in sectors of the file rather than in the mini stream.
    WorkbookPtr workbook(loadXlsFile(fixture("rows.xls")));
    ASSERT_TRUE(workbook);
    KVDXlsDataSource source(workbook.get(), 0);
    EXPECT_EQ(source.sheetName(), QStringLiteral("Rows"));
    ASSERT_EQ(source.rowCount(), 300);
    EXPECT_EQ(source.columnCount(), 3);
    for (int row : {0, 1, 150, 299}) {
        EXPECT_EQ(source.displayData(row, 0).toString(), QStringLiteral("item %1").arg(row)) << row;
        EXPECT_EQ(source.displayData(row, 1), QVariant(row * 1.5)) << row;
        EXPECT_EQ(source.displayData(row, 2), QVariant(double(row))) << row;
    }
}

TEST(BinaryXls, TruncatedBooksAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : {"types.xls", "rows.xls"}) {
        QFile original(fixture(name));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = original.readAll();
        for (int size : {512, bytes.size() / 2, bytes.size() - 512}) {
            const QString path = dir.filePath(QStringLiteral("cut.xls"));
            QFile cut(path);
            ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
            cut.write(bytes.left(size));
            cut.close();
            EXPECT_EQ(loadXlsFile(path), nullptr) << name << " cut to " << size;
        }
    }
}

TEST(BinaryXls, LoadedBinaryBookRefusesToSave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    libxl::IBookT *book = createXLSBook(true);
    ASSERT_TRUE(book->load(fixture("types.xls").toStdWString().c_str())) << book->errorMessage();
    EXPECT_EQ(book->sheetCount(), 3);
    const QString target = dir.filePath(QStringLiteral("copy.xls"));
    EXPECT_FALSE(book->save(target.toStdWString().c_str()));
    EXPECT_TRUE(QString::fromUtf8(book->errorMessage()).contains(QLatin1String(".xlsx")));
    EXPECT_FALSE(QFile::exists(target));
    book->release();
}

} // namespace
