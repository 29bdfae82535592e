#include "KVDXlsWorkbook.h"

#include "KVDXlsWorkbookPrivate.h"
#include "kvdxls.h"

#include "IBookT.h"
#include "IFontT.h"
#include "ISheetT.h"

#include <QFileInfo>

#include <string>

KVDXlsWorkbookPrivate::~KVDXlsWorkbookPrivate()
{
    releaseBook();
    releaseColorBook();
}

void KVDXlsWorkbookPrivate::releaseBook()
{
    if (book)
        book->release();
    book = nullptr;
}

void KVDXlsWorkbookPrivate::releaseColorBook()
{
    if (colorBook)
        colorBook->release();
    colorBook = nullptr;
}

KVDXlsWorkbook::KVDXlsWorkbook() : d(std::make_unique<KVDXlsWorkbookPrivate>())
{
}

KVDXlsWorkbook::~KVDXlsWorkbook() = default;

int KVDXlsWorkbook::workbookType()
{
    return d->workbookType;
}

bool KVDXlsWorkbook::load(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    const bool binaryXls = suffix == QLatin1String("xls") || suffix == QLatin1String("XLS");
    const int type = binaryXls ? 0 : 1;
    if (d->book && d->workbookType != type)
        d->releaseBook();
    d->sheetNames.clear();
    if (!d->book) {
        d->book = createXLSBook(binaryXls);
        d->workbookType = type;
        d->book->setRgbMode(true);
    }
    d->releaseColorBook();

    const std::wstring name = fileName.toStdWString();
    if (!d->book->load(name.c_str()))
        return false;

    d->colorBook = createXLSBook(true);
    d->colorBook->setRgbMode(true);
    d->colorBook->load(name.c_str());

    for (int index = 0; index < d->book->sheetCount(); ++index)
        d->sheetNames.insert(index, QString::fromWCharArray(d->book->getSheet(index)->name()));

    int size = 0;
    const wchar_t *face = d->book->defaultFont(&size);
    d->maxDigitWidth = calcMaximumDigitWidth(face, size);
    return true;
}

int KVDXlsWorkbook::sheetCount()
{
    return d->book ? d->book->sheetCount() : 0;
}

int KVDXlsWorkbook::sheetIndex(const QString &name)
{
    for (auto it = d->sheetNames.cbegin(); it != d->sheetNames.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

bool KVDXlsWorkbook::isSheetHidden(int index)
{
    libxl::ISheetT *s = d->book && index >= 0 && index < d->book->sheetCount() ? d->book->getSheet(index) : nullptr;
    return !s || s->hidden() != libxl::SHEETSTATE_VISIBLE;
}

int KVDXlsWorkbook::maxDigitWidth()
{
    return d->maxDigitWidth;
}

QString KVDXlsWorkbook::sheetName(int index)
{
    return d->sheetNames.value(index);
}

libxl::ISheetT *KVDXlsWorkbook::sheet(int index)
{
    if (!d->book)
        return nullptr;
    if (index < 0 || index >= d->book->sheetCount()) {
        qWarning("Invalid sheet index, Please check index!");
        return nullptr;
    }
    return d->book->getSheet(index);
}
