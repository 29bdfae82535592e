#include "IBookT.h"
#include "IFontT.h"
#include "IFormatT.h"
#include "ISheetT.h"
#include "VYNCell.h"
#include "VYNExcel.h"
#include "VYNSheet.h"
#include "libxl.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct BookReleaser
{
    void operator()(libxl::IBookT *book) const { book->release(); }
};
using BookPtr = std::unique_ptr<libxl::IBookT, BookReleaser>;

BookPtr readBack(const QString &file)
{
    BookPtr book(xlCreateXMLBookW());
    if (!book->load(file.toStdWString().c_str()))
        ADD_FAILURE() << book->errorMessage();
    return book;
}

struct Notice
{
    VYNCell *source;
    VYNCell *target;
    VYNCellNotification kind;
};
std::vector<Notice> notices;

void recordNotice(VYNSheet *, VYNCell *source, VYNCell *target, VYNCellNotification kind)
{
    notices.push_back({source, target, kind});
}

} // namespace

TEST(VYNExcel, SavesAnXlsxBookThatReadsBack)
{
    for (const char *name : {"trade.xlsx", "TRADE.XLSX"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QString::fromLatin1(name));
        {
            VYNExcel excel(file);
            VYNSheet *sheet = excel.newSheet(QStringLiteral("Analysis"));
            excel.append(sheet);
            ASSERT_EQ(excel.sheet(QStringLiteral("Analysis")), sheet);

            VYNCell *title = sheet->newCell(0, 0, VYNExcelCellAtt(), true);
            ASSERT_TRUE(sheet->append(title));
            ASSERT_NE(title->font(), nullptr);
            title->font()->setBold(true);
            title->format()->setFillPattern(libxl::FILLPATTERN_SOLID);
            title->format()->setPatternForegroundColor(title->colorPack(255, 200, 0));
            EXPECT_TRUE(title->asString(QStringLiteral("Trade \u5206\u6790")));
            EXPECT_TRUE(sheet->merge(0, 0, 0, 2));

            VYNCell *amount = sheet->newCell(1, 1, VYNExcelCellAtt(), false);
            sheet->append(amount);
            EXPECT_TRUE(amount->asDouble(12.5));
            EXPECT_TRUE(amount->setWidth(30));
            VYNCell *total = sheet->newCell(1, 2, VYNExcelCellAtt(), false);
            sheet->append(total);
            EXPECT_TRUE(total->asFormula(QStringLiteral("B2*2")));
            EXPECT_EQ(total->asFormula(), QStringLiteral("B2*2"));
            libxl::IFormatT *right = sheet->addFormat();
            right->setAlignH(libxl::ALIGNH_RIGHT);
            total->setFormat(right);
            EXPECT_EQ(total->format(), nullptr);

            EXPECT_TRUE(sheet->hideCols({4, 5}));
            EXPECT_TRUE(sheet->setRowHeight(1, 28));
            EXPECT_TRUE(sheet->groupRows(2, 3, false));
            ASSERT_TRUE(excel.save()) << excel.item()->errorMessage();
        }
        BookPtr book = readBack(file);
        ASSERT_EQ(book->sheetCount(), 1);
        libxl::ISheetT *sheet = book->getSheet(0);
        EXPECT_STREQ(sheet->name(), L"Analysis");
        EXPECT_EQ(QString::fromWCharArray(sheet->readStr(0, 0)), QStringLiteral("Trade \u5206\u6790"));
        libxl::IFormatT *format = sheet->cellFormat(0, 0);
        ASSERT_NE(format, nullptr);
        EXPECT_TRUE(format->font()->bold());
        int r = 0, g = 0, b = 0;
        book->colorUnpack(format->patternForegroundColor(), &r, &g, &b);
        EXPECT_EQ(QColor(r, g, b), QColor(255, 200, 0));
        int rowFirst = -1, rowLast = -1, colFirst = -1, colLast = -1;
        ASSERT_TRUE(sheet->getMerge(0, 1, &rowFirst, &rowLast, &colFirst, &colLast));
        EXPECT_EQ(QList<int>({rowFirst, rowLast, colFirst, colLast}), QList<int>({0, 0, 0, 2}));
        EXPECT_DOUBLE_EQ(sheet->readNum(1, 1), 12.5);
        EXPECT_NEAR(sheet->colWidth(1), 30, 1); // the writer adds the cell padding
        EXPECT_STREQ(sheet->readFormula(1, 2), L"B2*2");
        EXPECT_EQ(sheet->cellFormat(1, 2)->alignH(), libxl::ALIGNH_RIGHT);
        EXPECT_TRUE(sheet->colHidden(4));
        EXPECT_TRUE(sheet->colHidden(5));
        EXPECT_FALSE(sheet->colHidden(3));
        EXPECT_DOUBLE_EQ(sheet->rowHeight(1), 28);

        VYNExcel reopened(file);
        ASSERT_TRUE(reopened.open(file)) << reopened.item()->errorMessage();
        EXPECT_DOUBLE_EQ(reopened.item()->getSheet(0)->readNum(1, 1), 12.5);
    }
}

TEST(VYNExcel, RefusesAnXlsTarget)
{
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("trade.xls"));
    VYNExcel excel(xls);
    excel.append(excel.newSheet(QStringLiteral("S")));
    EXPECT_FALSE(excel.save());
    EXPECT_NE(std::string(excel.item()->errorMessage()).find(".xlsx"), std::string::npos);
    EXPECT_FALSE(QFile::exists(xls));

    // An .xlsx book refuses an .xls name too; a failed saveAs keeps the old name.
    const QString xlsx = dir.filePath(QStringLiteral("trade.xlsx"));
    VYNExcel other(xlsx);
    other.append(other.newSheet(QStringLiteral("S")));
    EXPECT_FALSE(other.saveAs(xls));
    EXPECT_FALSE(QFile::exists(xls));
    EXPECT_TRUE(other.save());
    EXPECT_TRUE(QFile::exists(xlsx));
}

TEST(VYNExcel, SheetsOwnTheirBookSheets)
{
    VYNExcel excel(QStringLiteral("book.xlsx"));
    excel.append(excel.newSheet(QStringLiteral("A")));
    excel.append(excel.newSheet(QStringLiteral("B")));
    EXPECT_EQ(excel.count(), 2);
    EXPECT_EQ(excel.item()->sheetCount(), 2);
    excel.setActiveSheet(1);
    EXPECT_EQ(excel.activeSheet(), 1);
    EXPECT_FALSE(excel.move(0, 1));
    EXPECT_FALSE(excel.move(QStringLiteral("A"), QStringLiteral("B")));
    excel.remove(QStringLiteral("A"));
    EXPECT_FALSE(excel.hasSheet(QStringLiteral("A")));
    ASSERT_EQ(excel.item()->sheetCount(), 1);
    EXPECT_STREQ(excel.item()->getSheet(0)->name(), L"B");

    // A sheet never appended stays the caller's; deleting it takes its book sheet along.
    VYNSheet *loose = excel.newSheet(QStringLiteral("C"));
    EXPECT_EQ(excel.item()->sheetCount(), 2);
    delete loose;
    EXPECT_EQ(excel.item()->sheetCount(), 1);
    excel.clear();
    EXPECT_EQ(excel.count(), 0);
    EXPECT_EQ(excel.item()->sheetCount(), 0);
}

TEST(VYNExcel, ARefusedSheetNameAndACloseLeaveSheetsAndCellsInert)
{
    VYNExcel excel(QStringLiteral("book.xlsx"));
    VYNSheet *first = excel.newSheet(QStringLiteral("Data"));
    excel.append(first);
    VYNCell *kept = first->newCell(0, 0, VYNExcelCellAtt(), true);
    first->append(kept);

    std::unique_ptr<VYNSheet> refused(excel.newSheet(QStringLiteral("DATA")));
    EXPECT_EQ(excel.item()->sheetCount(), 1);

    const auto expectInert = [](VYNSheet *sheet) {
        EXPECT_EQ(sheet->item(), nullptr);
        EXPECT_EQ(sheet->name(), QString());
        EXPECT_FALSE(sheet->setRowHeight(0, 20));
        EXPECT_FALSE(sheet->groupRows(0, 1, true));
        EXPECT_FALSE(sheet->groupCols(0, 1, true));
        EXPECT_FALSE(sheet->merge(0, 1, 0, 1));
        EXPECT_FALSE(sheet->hideCols({1}));
        EXPECT_EQ(sheet->addFormat(), nullptr);
        EXPECT_EQ(sheet->addFont(), nullptr);
        std::unique_ptr<VYNCell> cell(sheet->newCell(3, 3, VYNExcelCellAtt(), true));
        EXPECT_EQ(cell->font(), nullptr);
        EXPECT_EQ(cell->format(), nullptr);
        EXPECT_FALSE(cell->asString(QStringLiteral("x")));
        EXPECT_EQ(cell->asString(), QString());
        EXPECT_FALSE(cell->asDouble(1));
        EXPECT_EQ(cell->asDouble(), 0.0);
        EXPECT_FALSE(cell->asFormula(QStringLiteral("A1")));
        EXPECT_EQ(cell->asFormula(), QString());
        EXPECT_FALSE(cell->setWidth(10));
        EXPECT_EQ(cell->colorPack(1, 2, 3), 0);
        cell->setFormat(nullptr);
    };
    {
        SCOPED_TRACE("refused name");
        expectInert(refused.get());
    }
    // The refused sheet wrote nothing into the book's one sheet.
    EXPECT_EQ(excel.item()->getSheet(0)->cellType(3, 3), libxl::CELLTYPE_EMPTY);

    EXPECT_TRUE(kept->asString(QStringLiteral("before")));
    excel.close();
    EXPECT_EQ(excel.item(), nullptr);
    EXPECT_FALSE(excel.save());
    EXPECT_FALSE(excel.open(QStringLiteral("book.xlsx")));
    EXPECT_EQ(excel.addFormat(), nullptr);
    {
        SCOPED_TRACE("after close");
        expectInert(first);
    }
    EXPECT_EQ(kept->font(), nullptr);
    EXPECT_EQ(kept->asString(), QString());
    // The index needs no book.
    EXPECT_EQ(first->cells(0, 0), kept);
}

TEST(VYNExcel, IndexesCellsByPositionAndId)
{
    VYNExcel excel(QStringLiteral("book.xlsx"));
    VYNSheet *sheet = excel.newSheet(QStringLiteral("S"));
    excel.append(sheet);

    EXPECT_EQ(sheet->cells(5, 2), nullptr);
    EXPECT_EQ(sheet->count(), 1);
    EXPECT_EQ(sheet->rows(5).level, -1);

    VYNCell *cell = sheet->newCell(3, 4, VYNExcelCellAtt(), false);
    EXPECT_EQ(cell->id(), QStringLiteral("3,4"));
    ASSERT_TRUE(sheet->append(cell));
    std::unique_ptr<VYNCell> second(sheet->newCell(3, 4, VYNExcelCellAtt(), false));
    EXPECT_FALSE(sheet->append(second.get()));
    EXPECT_EQ(sheet->cells(3, 4), cell);

    const struct
    {
        const char *id;
        bool found;
    } ids[] = {{"3,4", true}, {"34", false}, {"3,4,", false}, {"3,5", false}};
    for (const auto &entry : ids)
        EXPECT_EQ(sheet->cells(QString::fromLatin1(entry.id)) == cell, entry.found) << entry.id;

    sheet->append(sheet->newCell(2, 0, VYNExcelCellAtt(), false));
    sheet->append(sheet->newCell(2, 1, VYNExcelCellAtt(), false));
    sheet->rows(2).level = 3;
    sheet->clear(2);
    EXPECT_EQ(sheet->cells(2, 0), nullptr);
    EXPECT_EQ(sheet->cells(2, 1), nullptr);
    EXPECT_TRUE(sheet->rows(2).cells.isEmpty());
    EXPECT_EQ(sheet->rows(2).level, -1);
    EXPECT_EQ(sheet->cells(3, 4), cell);
    sheet->remove(3, 4);
    EXPECT_EQ(sheet->cells(3, 4), nullptr);
}

TEST(VYNExcel, CellCodesCountColumnsInLetters)
{
    VYNExcel excel(QStringLiteral("book.xlsx"));
    std::unique_ptr<VYNSheet> sheet(excel.newSheet(QStringLiteral("S")));
    const struct
    {
        int row, column;
        const char *code;
    } cases[] = {{0, 0, "A1"},   {0, 24, "Y1"},    {0, 25, "Z1"},    {0, 26, "AA1"},
                 {9, 27, "AB10"}, {0, 51, "AZ1"}, {0, 701, "ZZ1"}, {0, 702, "AAA1"}};
    for (const auto &c : cases) {
        VYNCell cell(sheet.get(), c.row, c.column, VYNExcelCellAtt(), false);
        EXPECT_EQ(cell.code(), QString::fromLatin1(c.code));
    }
}

TEST(VYNExcel, LinkedCellsHearOfChanges)
{
    VYNExcel excel(QStringLiteral("book.xlsx"));
    VYNSheet *sheet = excel.newSheet(QStringLiteral("S"));
    excel.append(sheet);
    VYNCell *source = sheet->newCell(0, 0, VYNExcelCellAtt(), false);
    VYNCell *target = sheet->newCell(0, 1, VYNExcelCellAtt(), false);
    sheet->append(source);
    sheet->append(target);
    target->setNotifyEvent(recordNotice);
    notices.clear();

    QString missing = QStringLiteral("7,7");
    source->link(missing);
    EXPECT_TRUE(notices.empty());

    QString id = target->id();
    source->link(id);
    source->link(id);
    source->update();
    source->unlink(id);
    source->update();
    // Linking twice unlinks first; an unlinked cell hears of no more updates.
    ASSERT_EQ(notices.size(), 5u);
    EXPECT_EQ(notices[0].kind, CellLinked);
    EXPECT_EQ(notices[1].kind, CellUnlinked);
    EXPECT_EQ(notices[2].kind, CellLinked);
    EXPECT_EQ(notices[3].kind, CellUpdated);
    EXPECT_EQ(notices[3].source, source);
    EXPECT_EQ(notices[3].target, target);
    EXPECT_EQ(notices[4].kind, CellUnlinked);
}

namespace {

struct RowNotice
{
    int row, value, other, kind;
};
std::vector<RowNotice> rowNotices;

void recordRowNotice(VYNSheet *, VYNExcelRow row, int value, VYNExcelRow other, VYNRowNotification kind)
{
    rowNotices.push_back({row.row, value, other.row, kind});
}

// Row notices are for sheets that derive.
class OutlineSheet : public VYNSheet
{
public:
    using VYNSheet::VYNSheet;
    void send(int row, int value, VYNRowNotification kind) { notify(rows(row), value, kind); }
};

} // namespace

TEST(VYNExcel, RowNoticesReachTheNearestDeeperRow)
{
    VYNExcel excel(QStringLiteral("book.xlsx"));
    OutlineSheet sheet(&excel, QStringLiteral("S"));
    sheet.setNotifyEvent(recordRowNotice);
    sheet.rows(0).level = 2;
    sheet.rows(1).level = 0;
    sheet.rows(4).level = 1;

    const struct
    {
        VYNNotifyMode mode;
        int row;
        std::vector<int> others; // the row of each notice after the first
    } cases[] = {{NotifyNone, 3, {}}, {NotifyUpper, 3, {1}}, {NotifyUpper, 1, {0}},
                 {NotifyLower, 1, {4}}, {NotifyLower, 0, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        sheet.setNotifyMode(c.mode);
        rowNotices.clear();
        sheet.send(c.row, 7, 5);
        ASSERT_EQ(rowNotices.size(), c.others.size() + 1);
        EXPECT_EQ(rowNotices[0].other, c.row);
        EXPECT_EQ(rowNotices[0].kind, 5);
        for (size_t i = 0; i < c.others.size(); ++i) {
            EXPECT_EQ(rowNotices[i + 1].row, c.row);
            EXPECT_EQ(rowNotices[i + 1].value, 7);
            EXPECT_EQ(rowNotices[i + 1].other, c.others[i]);
            EXPECT_EQ(rowNotices[i + 1].kind, 2);
        }
    }
}
