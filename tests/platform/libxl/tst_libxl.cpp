#include "IBookT.h"
#include "IFormatT.h"
#include "ISheetT.h"
#include "XlZipPackage.h"
#include "libxl.h"
#include "vyntestfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct BookReleaser
{
    void operator()(libxl::IBookT *book) const { book->release(); }
};
using BookPtr = std::unique_ptr<libxl::IBookT, BookReleaser>;

struct ZipEntry
{
    QByteArray name;
    QByteArray data;       // as stored
    quint32 size;          // size given in the headers
    quint32 crc;
    quint16 method;
};

void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

ZipEntry stored(const char *name, const QByteArray &data)
{
    return {name, data, quint32(data.size()),
            quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))), 0};
}

// A package written by hand, so that headers can say what a fault needs.
QByteArray zip(const std::vector<ZipEntry> &entries)
{
    QByteArray out;
    QByteArray directory;
    for (const ZipEntry &e : entries) {
        const quint32 offset = quint32(out.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        put16(out, e.method);
        put32(out, 0);
        put32(out, e.crc);
        put32(out, quint32(e.data.size()));
        put32(out, e.size);
        put16(out, quint16(e.name.size()));
        put16(out, 0);
        out.append(e.name).append(e.data);

        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, 0);
        put16(directory, e.method);
        put32(directory, 0);
        put32(directory, e.crc);
        put32(directory, quint32(e.data.size()));
        put32(directory, e.size);
        put16(directory, quint16(e.name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory.append(e.name);
    }
    const quint32 start = quint32(out.size());
    out.append(directory);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, start);
    put16(out, 0);
    return out;
}

QByteArray worksheet(const char *text)
{
    return QByteArray("<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                      "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>")
           + text + "</t></is></c></row></sheetData></worksheet>";
}

QByteArray workbook(int sheets)
{
    QByteArray xml("<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>");
    for (int i = 1; i <= sheets; ++i)
        xml += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) + "\" r:id=\"rId"
               + QByteArray::number(i) + "\"/>";
    return xml + "</sheets></workbook>";
}

QByteArray relationships(const std::vector<std::pair<QByteArray, QByteArray>> &targets)
{
    QByteArray xml("<?xml version=\"1.0\"?><Relationships "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    int id = 1;
    for (const auto &t : targets) {
        xml += "<Relationship Id=\"rId" + QByteArray::number(id++)
               + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\""
               + t.first + "\"" + t.second + "/>";
    }
    return xml + "</Relationships>";
}

class LibXLReader : public ::testing::Test
{
protected:
    bool load(const QByteArray &package, std::string *error = nullptr)
    {
        const QString file = m_dir.filePath(QStringLiteral("book.xlsx"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(package);
        out.close();
        m_book.reset(xlCreateXMLBookW());
        const bool ok = m_book->load(file.toStdWString().c_str());
        if (error)
            *error = m_book->errorMessage();
        return ok;
    }
    QString cell(int sheet, int row, int col) const
    {
        const wchar_t *text = m_book->getSheet(sheet)->readStr(row, col);
        return text ? QString::fromWCharArray(text) : QString();
    }

    QTemporaryDir m_dir;
    BookPtr m_book;
};

TEST_F(LibXLReader, ReadsAHandMadePackage)
{
    ASSERT_TRUE(load(zip({stored("xl/workbook.xml", workbook(1)),
                          stored("xl/_rels/workbook.xml.rels", relationships({{"worksheets/sheet1.xml", ""}})),
                          stored("xl/worksheets/sheet1.xml", worksheet("inside"))})));
    ASSERT_EQ(m_book->sheetCount(), 1);
    EXPECT_EQ(cell(0, 0, 0), QStringLiteral("inside"));
}

TEST_F(LibXLReader, NeverFollowsTargetsOutsideThePackage)
{
    const QString outside = m_dir.filePath(QStringLiteral("outside.xml"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(worksheet("SECRET"));
    file.close();
    const QByteArray url = QUrl::fromLocalFile(outside).toEncoded();
    ASSERT_TRUE(load(zip({stored("xl/workbook.xml", workbook(2)),
                          stored("xl/_rels/workbook.xml.rels",
                                 relationships({{url, " TargetMode=\"External\""}, {"../../outside.xml", ""}})),
                          stored("xl/worksheets/sheet1.xml", worksheet("inside"))})));
    ASSERT_EQ(m_book->sheetCount(), 2);
    for (int sheet = 0; sheet < 2; ++sheet) {
        EXPECT_EQ(m_book->getSheet(sheet)->lastRow(), 0) << sheet;
        EXPECT_EQ(cell(sheet, 0, 0), QString()) << sheet;
    }
    // A package-absolute target names an entry of the package, never a file of the machine.
    std::string error;
    EXPECT_FALSE(load(zip({stored("xl/workbook.xml", workbook(1)),
                           stored("xl/_rels/workbook.xml.rels", relationships({{QFile::encodeName(outside), ""}}))}),
                      &error));
    EXPECT_NE(error.find("missing part"), std::string::npos) << error;
}

TEST_F(LibXLReader, KeepsTheEntityExpansionLimit)
{
    QByteArray laughs("<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">");
    QByteArray previous("a");
    for (char name = 'b'; name <= 'j'; ++name) {
        QByteArray body;
        for (int i = 0; i < 10; ++i)
            body += "&" + previous + ";";
        laughs += "<!ENTITY " + QByteArray(1, name) + " \"" + body + "\">";
        previous = QByteArray(1, name);
    }
    laughs += "]><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">"
              "<c r=\"A1\" t=\"inlineStr\"><is><t>&j;</t></is></c></row></sheetData></worksheet>";
    std::string error;
    EXPECT_FALSE(load(zip({stored("xl/workbook.xml", workbook(1)),
                           stored("xl/_rels/workbook.xml.rels", relationships({{"worksheets/sheet1.xml", ""}})),
                           stored("xl/worksheets/sheet1.xml", laughs)}),
                      &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(LibXLReader, RefusesOversizedEntries)
{
    const QByteArray sheet = worksheet("inside");
    const auto package = [&](const ZipEntry &big) {
        return zip({stored("xl/workbook.xml", workbook(1)),
                    stored("xl/_rels/workbook.xml.rels", relationships({{"worksheets/sheet1.xml", ""}})), big});
    };
    // Declared too large.
    ZipEntry declared = stored("xl/worksheets/sheet1.xml", sheet);
    declared.size = 200u * 1024 * 1024;
    std::string error;
    EXPECT_FALSE(load(package(declared), &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;

    // Declared small but inflating past the cap.
    z_stream stream = {};
    ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    const QByteArray zeros(1024 * 1024, ' ');
    QByteArray compressed;
    QByteArray buffer(1 << 16, '\0');
    for (int i = 0; i <= 130; ++i) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        const int flush = i == 130 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            compressed.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    EXPECT_FALSE(load(package({"xl/worksheets/sheet1.xml", compressed, 100, 0, 8}), &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST_F(LibXLReader, DamagedAndMissingFiles)
{
    std::string error;
    EXPECT_FALSE(load(QByteArray("PK not really a zip"), &error));
    ZipEntry broken = stored("xl/workbook.xml", workbook(1));
    broken.crc ^= 1;
    EXPECT_FALSE(load(zip({broken}), &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;

    BookPtr book(xlCreateXMLBookW());
    book->addSheet(L"Kept");
    EXPECT_FALSE(book->load(m_dir.filePath(QStringLiteral("none.xlsx")).toStdWString().c_str()));
    // A failed load leaves the book as it was.
    ASSERT_EQ(book->sheetCount(), 1);
    EXPECT_EQ(QString::fromWCharArray(book->getSheet(0)->name()), QStringLiteral("Kept"));
}

TEST(LibXLBook, SavingFailures)
{
    QTemporaryDir dir;
    BookPtr xls(xlCreateBookW());
    xls->addSheet(L"S");
    EXPECT_FALSE(xls->save(dir.filePath(QStringLiteral("a.xls")).toStdWString().c_str()));
    EXPECT_NE(std::string(xls->errorMessage()).find(".xlsx"), std::string::npos);

    BookPtr xlsx(xlCreateXMLBookW());
    xlsx->addSheet(L"S");
    EXPECT_FALSE(xlsx->save(dir.filePath(QStringLiteral("no/such/folder/a.xlsx")).toStdWString().c_str()));
    EXPECT_STREQ(xlsx->errorMessage(), "can't open file for writing");
}

// The writer library is looked up at the first save, so a child process started
// with a library path that offers a broken stand-in for it shows what a save says.
TEST(LibXLBook, SaveFailsWhenTheWriterLibraryCannotBeLoaded)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Dl_info zlib = {};
    ASSERT_NE(dladdr(reinterpret_cast<void *>(&zlibVersion), &zlib), 0);
    const bool hadLibraryPath = qEnvironmentVariableIsSet("LD_LIBRARY_PATH");
    const QByteArray libraryPath = qgetenv("LD_LIBRARY_PATH");
    // Not a shared object at all, and one that lacks the writer's functions.
    for (const bool elf : {false, true}) {
        SCOPED_TRACE(elf ? "a library without the functions" : "not a library");
        QTemporaryDir dir;
        const QString stand = dir.filePath(QStringLiteral("libxlsxwriter.so.4"));
        if (elf)
            ASSERT_TRUE(QFile::copy(QFile::decodeName(zlib.dli_fname), stand));
        else
            ASSERT_TRUE(vyntest::writeFile(stand, "not a library"));
        const std::wstring file = dir.filePath(QStringLiteral("out.xlsx")).toStdWString();
        qputenv("LD_LIBRARY_PATH", QFile::encodeName(dir.path()));
        EXPECT_EXIT(
            {
                BookPtr book(xlCreateXMLBookW());
                book->addSheet(L"S");
                const bool saved = book->save(file.c_str());
                std::fprintf(stderr, "%s\n", book->errorMessage());
                std::exit(saved ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "the workbook writer library libxlsxwriter\\.so\\.4 could not be loaded");
        if (hadLibraryPath)
            qputenv("LD_LIBRARY_PATH", libraryPath);
        else
            qunsetenv("LD_LIBRARY_PATH");
        EXPECT_FALSE(QFile::exists(QString::fromStdWString(file)));
    }
}

TEST(LibXLBook, WritesWhatItReadsBack)
{
    QTemporaryDir dir;
    const std::wstring file = dir.filePath(QStringLiteral("round.xlsx")).toStdWString();
    {
        BookPtr book(xlCreateXMLBookW());
        libxl::ISheetT *sheet = book->addSheet(L"Main");
        book->addSheet(L"Hidden");
        libxl::IFormatT *dates = book->addFormat();
        dates->setNumFormat(book->addCustomNumFormat(L"yyyy-mm-dd"));
        sheet->writeNum(0, 0, 45000, dates);
        sheet->writeBool(0, 1, true);
        sheet->writeFormula(0, 2, L"=A1+1");
        sheet->setRow(1, 33);
        sheet->setRowHidden(2, true);
        sheet->setCol(3, 4, 20);
        sheet->setColHidden(4, true);
        EXPECT_TRUE(sheet->setMerge(5, 6, 0, 1));
        EXPECT_FALSE(sheet->setMerge(6, 7, 1, 2)); // overlaps
        ASSERT_TRUE(book->save(file.c_str())) << book->errorMessage();
    }
    BookPtr book(xlCreateXMLBookW());
    ASSERT_TRUE(book->load(file.c_str())) << book->errorMessage();
    libxl::ISheetT *sheet = book->getSheet(0);
    EXPECT_TRUE(sheet->isDate(0, 0));
    int year = 0, month = 0, day = 0;
    EXPECT_TRUE(book->dateUnpack(sheet->readNum(0, 0), &year, &month, &day));
    EXPECT_EQ(QDate(year, month, day), QDate(2023, 3, 15));
    EXPECT_TRUE(sheet->readBool(0, 1));
    EXPECT_EQ(QString::fromWCharArray(sheet->readFormula(0, 2)), QStringLiteral("A1+1"));
    EXPECT_DOUBLE_EQ(sheet->rowHeight(1), 33);
    EXPECT_TRUE(sheet->rowHidden(2));
    EXPECT_NEAR(sheet->colWidth(3), 20, 1);
    EXPECT_TRUE(sheet->colHidden(4));
    EXPECT_FALSE(sheet->colHidden(3));
    int r1 = 0, r2 = 0, c1 = 0, c2 = 0;
    EXPECT_TRUE(sheet->getMerge(6, 1, &r1, &r2, &c1, &c2));
    EXPECT_EQ(std::vector<int>({r1, r2, c1, c2}), std::vector<int>({5, 6, 0, 1}));
}

TEST(LibXLBook, ColoursAndDates)
{
    BookPtr book(xlCreateXMLBookW());
    int r = 0, g = 0, b = 0;
    book->colorUnpack(libxl::COLOR_BLACK, &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({0, 0, 0}));
    book->colorUnpack(libxl::COLOR_WHITE, &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 255, 255}));
    const int packed = book->colorPack(1, 2, 3);
    EXPECT_GT(packed, 63);
    book->colorUnpack(packed, &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(book->colorPack(256, 0, 0), -1);

    int year, month, day, hour, minute, second, msec;
    ASSERT_TRUE(book->dateUnpack(0.25, &year, &month, &day, &hour, &minute, &second, &msec));
    EXPECT_FALSE(QDate(year, month, day).isValid()); // a time alone has no date
    EXPECT_EQ(hour, 6);
    ASSERT_TRUE(book->dateUnpack(61, &year, &month, &day));
    EXPECT_EQ(QDate(year, month, day), QDate(1900, 3, 1));
}

} // namespace

namespace {

QByteArray packageEntry(const QString &file, const QString &name)
{
    libxl::XlZipPackage package(file);
    std::string error;
    QByteArray data;
    if (!package.open(&error) || !package.read(name, 1 << 20, &data, &error))
        ADD_FAILURE() << error;
    return data;
}

} // namespace

TEST(LibXLBook, InsertsDeletesAndActivatesSheets)
{
    BookPtr book(xlCreateXMLBookW());
    libxl::ISheetT *b = book->addSheet(L"B");
    libxl::ISheetT *a = book->insertSheet(0, L"A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(book->getSheet(0), a);
    EXPECT_EQ(book->getSheet(1), b);
    EXPECT_EQ(book->insertSheet(0, L"b"), nullptr);
    EXPECT_EQ(book->insertSheet(3, L"C"), nullptr);
    book->setActiveSheet(1);
    EXPECT_EQ(book->activeSheet(), 1);
    book->setActiveSheet(5);
    EXPECT_EQ(book->activeSheet(), 1);
    EXPECT_TRUE(book->delSheet(1));
    EXPECT_FALSE(book->delSheet(1));
    EXPECT_EQ(book->sheetCount(), 1);
    EXPECT_EQ(book->activeSheet(), 0);
}

TEST(LibXLBook, RefusesAnXlsTargetWhateverTheBook)
{
    QTemporaryDir dir;
    BookPtr book(xlCreateXMLBookW());
    book->addSheet(L"S");
    for (const char *name : {"a.xls", "A.XLS"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(book->save(dir.filePath(QString::fromLatin1(name)).toStdWString().c_str()));
        EXPECT_NE(std::string(book->errorMessage()).find(".xlsx"), std::string::npos);
        EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(name))));
    }
    EXPECT_TRUE(book->save(dir.filePath(QStringLiteral("a.XLSX")).toStdWString().c_str())) << book->errorMessage();
}

TEST(LibXLBook, WritesFormulaValuesColumnGroupsProtectionAndPanes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.xlsx"));
    {
        BookPtr book(xlCreateXMLBookW());
        libxl::ISheetT *sheet = book->addSheet(L"S");
        sheet->writeNum(0, 0, 2);
        EXPECT_TRUE(sheet->writeFormulaNum(0, 1, L"=A1*3", 6));
        EXPECT_FALSE(sheet->writeFormulaNum(-1, 0, L"A1", 1));
        sheet->setCol(2, 2, 17);
        EXPECT_TRUE(sheet->groupCols(2, 3, true));
        EXPECT_FALSE(sheet->groupCols(3, 2));
        EXPECT_TRUE(sheet->colHidden(2));
        EXPECT_DOUBLE_EQ(sheet->colWidth(2), 17);
        sheet->setProtect(true, nullptr,
                          libxl::EnhancedProtection(libxl::PROT_SEL_UNLOCKED_CELLS | libxl::PROT_FORMAT_CELLS));
        EXPECT_TRUE(sheet->protect());
        sheet->split(1, 2);
        ASSERT_TRUE(book->save(file.toStdWString().c_str())) << book->errorMessage();
    }
    BookPtr book(xlCreateXMLBookW());
    ASSERT_TRUE(book->load(file.toStdWString().c_str())) << book->errorMessage();
    libxl::ISheetT *sheet = book->getSheet(0);
    EXPECT_STREQ(sheet->readFormula(0, 1), L"A1*3");
    EXPECT_DOUBLE_EQ(sheet->readNum(0, 1), 6);
    EXPECT_TRUE(sheet->colHidden(2));
    EXPECT_TRUE(sheet->colHidden(3));
    EXPECT_NEAR(sheet->colWidth(2), 17, 1); // the writer adds the cell padding

    const QByteArray xml = packageEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(xml.contains("outlineLevel=\"1\"")) << xml.constData();
    EXPECT_TRUE(xml.contains("collapsed=\"1\""));
    EXPECT_TRUE(xml.contains("<sheetProtection"));
    EXPECT_TRUE(xml.contains("formatCells=\"0\""));
    EXPECT_TRUE(xml.contains("selectLockedCells=\"1\""));
    EXPECT_FALSE(xml.contains("selectUnlockedCells"));
    EXPECT_TRUE(xml.contains("state=\"frozen\""));
    EXPECT_TRUE(xml.contains("topLeftCell=\"C2\""));
}
