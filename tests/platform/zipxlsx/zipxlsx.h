#pragma once

#include "IBookT.h"
#include "IKVDZipEntry.h"
#include "IKVDZipFile.h"
#include "ISheetT.h"
#include "kvdzip.h"
#include "libxl.h"
#include "vyntestfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// ZIP archives through KVDZip and .xlsx books through LibXL in one process.
namespace zipxlsx {

// Writes an archive of two files and reads every entry back.
inline void zipRoundTrip(const QString &folder, const QString &name)
{
    const QString archive = folder + QLatin1Char('/') + name;
    ASSERT_TRUE(vyntest::writeFile(folder + QStringLiteral("/a.txt"), "alpha"));
    ASSERT_TRUE(vyntest::writeFile(folder + QStringLiteral("/b.bin"), QByteArray(100000, 'x')));
    {
        std::unique_ptr<IKVDZipFile> zip(createZipFile(QString()));
        ASSERT_NE(zip->addFile(QStringLiteral("a.txt"), folder + QStringLiteral("/a.txt")), nullptr);
        ASSERT_NE(zip->addFile(QStringLiteral("sub/b.bin"), folder + QStringLiteral("/b.bin")), nullptr);
        zip->save(archive);
    }
    ASSERT_TRUE(isZipFile(archive));
    std::unique_ptr<IKVDZipFile> zip(createZipFile(QString()));
    zip->load(archive);
    ASSERT_EQ(zip->count(), 2);
    EXPECT_EQ(zip->entry(1)->name(), QStringLiteral("sub/b.bin"));
    zip->entry(0)->extract(folder + QStringLiteral("/a.out"));
    zip->entry(1)->extract(folder + QStringLiteral("/b.out"));
    EXPECT_EQ(vyntest::readFile(folder + QStringLiteral("/a.out")), QByteArray("alpha"));
    EXPECT_EQ(vyntest::readFile(folder + QStringLiteral("/b.out")), QByteArray(100000, 'x'));
}

// KVDZip, then an .xlsx saved and loaded through LibXL, then KVDZip again, also on the saved book.
inline void zipXlsxZip()
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    zipRoundTrip(dir.path(), QStringLiteral("first.zip"));

    const std::wstring book = dir.filePath(QStringLiteral("book.xlsx")).toStdWString();
    {
        libxl::IBookT *out = xlCreateXMLBookW();
        libxl::ISheetT *sheet = out->addSheet(L"Items");
        ASSERT_NE(sheet, nullptr);
        sheet->writeStr(0, 0, L"Concrete");
        sheet->writeNum(0, 1, 125.5);
        const bool saved = out->save(book.c_str());
        const std::string error = out->errorMessage();
        out->release();
        ASSERT_TRUE(saved) << error;
    }
    {
        libxl::IBookT *in = xlCreateXMLBookW();
        const bool loaded = in->load(book.c_str());
        EXPECT_TRUE(loaded) << in->errorMessage();
        libxl::ISheetT *sheet = loaded && in->sheetCount() == 1 ? in->getSheet(0) : nullptr;
        EXPECT_NE(sheet, nullptr);
        if (sheet) {
            const wchar_t *text = sheet->readStr(0, 0);
            EXPECT_EQ(std::wstring(text ? text : L""), L"Concrete");
            EXPECT_EQ(sheet->readNum(0, 1), 125.5);
        }
        in->release();
    }

    zipRoundTrip(dir.path(), QStringLiteral("second.zip"));
    const QString saved = QString::fromStdWString(book);
    ASSERT_TRUE(isZipFile(saved));
    std::unique_ptr<IKVDZipFile> zip(createZipFile(QString()));
    zip->load(saved);
    bool hasWorkbook = false;
    for (int i = 0; i < zip->count(); ++i) {
        if (zip->entry(i)->name() == QStringLiteral("xl/workbook.xml")) {
            hasWorkbook = true;
            zip->entry(i)->extract(dir.filePath(QStringLiteral("workbook.xml")));
        }
    }
    EXPECT_TRUE(hasWorkbook);
    EXPECT_TRUE(vyntest::readFile(dir.filePath(QStringLiteral("workbook.xml"))).contains("name=\"Items\""));
}

} // namespace zipxlsx
