#include "VYNXLSReadWrite.h"

#include "IBookT.h"
#include "VYNXLSSheet.h"
#include "internal/vynworkbookfile.h"

VYNXLSReadWrite::VYNXLSReadWrite(const QString &fileName)
    : m_book(vynworkbookfile::createBookFor(fileName)), m_fileName(fileName)
{
    m_book->setRgbMode(true);
}

VYNXLSReadWrite::~VYNXLSReadWrite()
{
    clear();
    m_book->release();
}

bool VYNXLSReadWrite::save()
{
    return m_book->save(m_fileName.toStdWString().c_str());
}

bool VYNXLSReadWrite::saveAs(const QString &fileName)
{
    return m_book->save(fileName.toStdWString().c_str());
}

VYNXLSSheet *VYNXLSReadWrite::appendSheet(const QString &name)
{
    return insertSheet(count(), name);
}

VYNXLSSheet *VYNXLSReadWrite::insertSheet(int index, const QString &name)
{
    if (indexOf(name) != -1)
        return nullptr;
    libxl::ISheetT *libSheet = m_book->insertSheet(index, name.toStdWString().c_str());
    if (!libSheet)
        return nullptr;
    m_sheets.append(new VYNXLSSheet(this, libSheet));
    return m_sheets.last();
}

VYNXLSSheet *VYNXLSReadWrite::sheets(int index) const
{
    return m_sheets.at(index);
}

int VYNXLSReadWrite::count() const
{
    return m_sheets.size();
}

VYNXLSSheet *VYNXLSReadWrite::sheetByName(const QString &name) const
{
    const int index = indexOf(name);
    return index >= 0 ? m_sheets.at(index) : nullptr;
}

int VYNXLSReadWrite::indexOf(const QString &name) const
{
    for (int i = 0; i < m_sheets.size(); ++i) {
        if (m_sheets.at(i)->name() == name)
            return i;
    }
    return -1;
}

int VYNXLSReadWrite::colorPack(int red, int green, int blue)
{
    return m_book->colorPack(red, green, blue);
}

int VYNXLSReadWrite::colorPack(QColor &color)
{
    return colorPack(color.red(), color.green(), color.blue());
}

void VYNXLSReadWrite::colorUnpack(int color, int *red, int *green, int *blue)
{
    m_book->colorUnpack(color, red, green, blue);
}

QColor VYNXLSReadWrite::colorUnpack(int &color)
{
    int red = 0, green = 0, blue = 0;
    colorUnpack(color, &red, &green, &blue);
    return QColor(red, green, blue, 255);
}

libxl::IFontT *VYNXLSReadWrite::newFont()
{
    return m_book->addFont();
}

libxl::IFormatT *VYNXLSReadWrite::newFormat()
{
    return m_book->addFormat();
}

int VYNXLSReadWrite::addCustomNumFormat(const QString &format)
{
    return m_book->addCustomNumFormat(format.toStdWString().c_str());
}

QString VYNXLSReadWrite::errorMessage() const
{
    return QString::fromUtf8(m_book->errorMessage());
}

void VYNXLSReadWrite::clear()
{
    qDeleteAll(m_sheets);
    m_sheets.clear();
}
