#include "VYNExcel.h"

#include "IBookT.h"
#include "VYNSheet.h"
#include "internal/vynworkbookfile.h"

VYNExcel::VYNExcel(const QString &fileName)
    : m_book(vynworkbookfile::createBookFor(fileName)), m_fileName(fileName)
{
}

VYNExcel::~VYNExcel()
{
    clear();
    if (m_book)
        m_book->release();
}

bool VYNExcel::open(const QString &fileName)
{
    m_fileName = fileName;
    return m_book && m_book->load(fileName.toStdWString().c_str());
}

void VYNExcel::close()
{
    if (m_book)
        m_book->release();
    m_book = nullptr;
}

bool VYNExcel::save()
{
    return m_book && m_book->save(m_fileName.toStdWString().c_str());
}

bool VYNExcel::saveAs(const QString &fileName)
{
    if (!m_book || !m_book->save(fileName.toStdWString().c_str()))
        return false;
    m_fileName = fileName;
    return true;
}

bool VYNExcel::hasSheet(QString name)
{
    return m_sheets.contains(name);
}

VYNSheet *VYNExcel::newSheet(const QString &name)
{
    return new VYNSheet(this, name);
}

void VYNExcel::append(VYNSheet *sheet)
{
    if (!sheet)
        return;
    const QString name = sheet->name();
    if (m_sheets.value(name) != sheet)
        remove(name);
    m_sheets.insert(name, sheet);
}

int VYNExcel::activeSheet()
{
    return m_book ? m_book->activeSheet() : 0;
}

void VYNExcel::setActiveSheet(int index)
{
    if (m_book)
        m_book->setActiveSheet(index);
}

void VYNExcel::remove(const QString &name)
{
    VYNSheet *sheet = m_sheets.take(name);
    if (!sheet)
        return;
    sheet->clear(-1);
    delete sheet;
}

bool VYNExcel::move(const QString &, const QString &)
{
    return false;
}

bool VYNExcel::move(int, int)
{
    return false;
}

int VYNExcel::count()
{
    return m_sheets.size();
}

VYNSheet *VYNExcel::sheet(const QString &name)
{
    return m_sheets.value(name);
}

void VYNExcel::clear()
{
    const QStringList names = m_sheets.keys();
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        remove(*it);
    m_fileName.clear();
}

libxl::IBookT *VYNExcel::item()
{
    return m_book;
}

libxl::IFormatT *VYNExcel::addFormat()
{
    return m_book ? m_book->addFormat() : nullptr;
}

libxl::IFontT *VYNExcel::addFont()
{
    return m_book ? m_book->addFont() : nullptr;
}
