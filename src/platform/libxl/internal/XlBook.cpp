#include "XlBook.h"

#include "XlFont.h"
#include "XlFormat.h"
#include "XlSheet.h"
#include "XlsReader.h"
#include "XlsxReader.h"
#include "XlsxWriter.h"
#include "xlvalues.h"

#include <QFile>
#include <QImage>

#include <algorithm>

namespace libxl {

namespace {

// Indexes from here on are custom number formats in both file kinds.
const int kFirstCustomNumFormat = 164;

} // namespace

XlBook::XlBook(bool binaryXls) : m_binaryXls(binaryXls)
{
    reset();
}

XlBook::~XlBook() = default;

void XlBook::reset()
{
    m_sheets.clear();
    m_formats.clear();
    m_fonts.clear();
    m_numFormats.clear();
    m_pictures.clear();
    m_date1904 = false;
    m_activeSheet = 0;
    XlFont *font = appendFont();
    if (m_binaryXls) {
        font->setName(L"Arial");
        font->setSize(10);
    }
    appendFormat(font);
}

bool XlBook::load(const wchar_t *fileName)
{
    m_error.clear();
    if (!fileName) {
        m_error = "no file name";
        return false;
    }
    const QString path = QString::fromWCharArray(fileName);
    // A failed load leaves the book as it was.
    XlBook loaded(m_binaryXls);
    std::string error;
    const bool ok = m_binaryXls ? XlsReader::read(path, &loaded, &error) : XlsxReader::read(path, &loaded, &error);
    if (!ok) {
        m_error = error;
        return false;
    }
    m_sheets.swap(loaded.m_sheets);
    m_fonts.swap(loaded.m_fonts);
    m_formats.swap(loaded.m_formats);
    m_numFormats.swap(loaded.m_numFormats);
    m_pictures.swap(loaded.m_pictures);
    m_date1904 = loaded.m_date1904;
    m_activeSheet = loaded.m_activeSheet;
    for (const auto &sheet : m_sheets)
        sheet->setBook(this);
    return true;
}

bool XlBook::save(const wchar_t *fileName)
{
    m_error.clear();
    const QString path = fileName ? QString::fromWCharArray(fileName) : QString();
    if (m_binaryXls || path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) {
        m_error = "binary .xls files cannot be written; save the book as .xlsx";
        return false;
    }
    if (!fileName) {
        m_error = "can't open file for writing";
        return false;
    }
    std::string error;
    if (!XlsxWriter::write(*this, path, &error)) {
        m_error = error;
        return false;
    }
    return true;
}

ISheetT *XlBook::addSheet(const wchar_t *name, ISheetT *initSheet)
{
    return insertSheet(sheetCount(), name, initSheet);
}

ISheetT *XlBook::insertSheet(int index, const wchar_t *name, ISheetT *initSheet)
{
    if (index < 0 || index > sheetCount()) {
        m_error = "sheet index out of range";
        return nullptr;
    }
    if (!name || !*name) {
        m_error = "empty sheet name";
        return nullptr;
    }
    const std::wstring sheetName(name);
    for (const auto &sheet : m_sheets) {
        if (QString::fromStdWString(sheet->name()).compare(QString::fromStdWString(sheetName), Qt::CaseInsensitive)
            == 0) {
            m_error = "a sheet of that name exists";
            return nullptr;
        }
    }
    m_sheets.insert(m_sheets.begin() + index, std::make_unique<XlSheet>(this, sheetName));
    XlSheet *sheet = m_sheets[size_t(index)].get();
    // Formats belong to their book, so only a sheet of this book can be copied.
    auto *source = dynamic_cast<XlSheet *>(initSheet);
    if (source && source->book() == this) {
        *sheet = *source;
        sheet->setName(sheetName);
    }
    return sheet;
}

XlSheet *XlBook::appendSheet(const std::wstring &name)
{
    m_sheets.push_back(std::make_unique<XlSheet>(this, name));
    return m_sheets.back().get();
}

ISheetT *XlBook::getSheet(int index) const
{
    return index >= 0 && index < int(m_sheets.size()) ? m_sheets[size_t(index)].get() : nullptr;
}

bool XlBook::delSheet(int index)
{
    if (index < 0 || index >= sheetCount()) {
        m_error = "sheet index out of range";
        return false;
    }
    m_sheets.erase(m_sheets.begin() + index);
    if (m_activeSheet >= sheetCount())
        m_activeSheet = std::max(sheetCount() - 1, 0);
    return true;
}

void XlBook::setActiveSheet(int index)
{
    if (index >= 0 && index < sheetCount())
        m_activeSheet = index;
}

IFormatT *XlBook::addFormat(IFormatT *initFormat)
{
    if (auto *source = dynamic_cast<XlFormat *>(initFormat)) {
        m_formats.push_back(std::make_unique<XlFormat>(*source));
        return m_formats.back().get();
    }
    return appendFormat(m_fonts.front().get());
}

XlFormat *XlBook::appendFormat(XlFont *font)
{
    m_formats.push_back(std::make_unique<XlFormat>(font));
    return m_formats.back().get();
}

IFontT *XlBook::addFont(IFontT *initFont)
{
    if (auto *source = dynamic_cast<XlFont *>(initFont)) {
        m_fonts.push_back(std::make_unique<XlFont>(*source));
        return m_fonts.back().get();
    }
    // A new font starts as a copy of the default one.
    m_fonts.push_back(std::make_unique<XlFont>(*m_fonts.front()));
    return m_fonts.back().get();
}

XlFont *XlBook::appendFont()
{
    m_fonts.push_back(std::make_unique<XlFont>());
    return m_fonts.back().get();
}

int XlBook::addCustomNumFormat(const wchar_t *customNumFormat)
{
    if (!customNumFormat || !*customNumFormat)
        return 0;
    int next = kFirstCustomNumFormat;
    for (const auto &entry : m_numFormats) {
        if (entry.second == customNumFormat)
            return entry.first;
        if (entry.first >= next)
            next = entry.first + 1;
    }
    m_numFormats[next] = customNumFormat;
    return next;
}

const std::wstring &XlBook::customNumFormatText(int index) const
{
    static const std::wstring none;
    const auto it = m_numFormats.find(index);
    return it != m_numFormats.end() ? it->second : none;
}

const wchar_t *XlBook::customNumFormat(int numFormat) const
{
    return customNumFormatText(numFormat).c_str();
}

bool XlBook::dateUnpack(double value, int *year, int *month, int *day, int *hour, int *minute, int *second,
                        int *msec) const
{
    if (value < 0)
        return false;
    int y, mo, d, h, mi, s, ms;
    xlvalues::unpackSerial(value, m_date1904, &y, &mo, &d, &h, &mi, &s, &ms);
    if (year)
        *year = y;
    if (month)
        *month = mo;
    if (day)
        *day = d;
    if (hour)
        *hour = h;
    if (minute)
        *minute = mi;
    if (second)
        *second = s;
    if (msec)
        *msec = ms;
    return true;
}

int XlBook::colorPack(int red, int green, int blue) const
{
    if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
        return -1;
    return xlvalues::packRgb(red, green, blue);
}

void XlBook::colorUnpack(int color, int *red, int *green, int *blue) const
{
    int r = 0, g = 0, b = 0;
    if (xlvalues::isPackedRgb(color)) {
        r = (color >> 16) & 0xFF;
        g = (color >> 8) & 0xFF;
        b = color & 0xFF;
    } else {
        xlvalues::paletteColor(color, &r, &g, &b);
    }
    if (red)
        *red = r;
    if (green)
        *green = g;
    if (blue)
        *blue = b;
}

int XlBook::addPicture(const wchar_t *fileName)
{
    QFile file(fileName ? QString::fromWCharArray(fileName) : QString());
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = "can't open picture file";
        return -1;
    }
    const QByteArray data = file.readAll();
    if (QImage::fromData(data).isNull()) {
        m_error = "unknown picture format";
        return -1;
    }
    m_pictures.push_back(data);
    return int(m_pictures.size()) - 1;
}

const wchar_t *XlBook::defaultFont(int *fontSize) const
{
    if (fontSize)
        *fontSize = m_fonts.front()->size();
    return m_fonts.front()->name();
}

void XlBook::release()
{
    delete this;
}

} // namespace libxl

libxl::IBookT *xlCreateBookW()
{
    return new libxl::XlBook(true);
}

libxl::IBookT *xlCreateXMLBookW()
{
    return new libxl::XlBook(false);
}
