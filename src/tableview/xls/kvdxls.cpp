#include "kvdxls.h"

#include "IKVDXlsWorkbook.h"
#include "KVDException.h"
#include "KVDXlsWorkbook.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QXmlStreamReader>

libxl::IBookT *createXLSBook(bool binaryXls)
{
    return binaryXls ? xlCreateBookW() : xlCreateXMLBookW();
}

namespace {

// The name of the file's first element; empty for a binary file.
QString firstElementName(QFile &file)
{
    QXmlStreamReader xml(&file);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.qualifiedName().toString();
    }
    return QString();
}

} // namespace

IKVDXlsWorkbook *loadXlsFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return nullptr;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    if (firstElementName(file) == QLatin1String("Workbook")) {
        qWarning("loadXlsFile: XML Spreadsheet 2003 workbooks are not built yet: %s", qPrintable(fileName));
        return nullptr;
    }
    file.close();

    // The workbook starts with the one reference that goes to the caller.
    IKVDXlsWorkbook *workbook = new KVDXlsWorkbook;
    try {
        if (workbook->load(fileName))
            return workbook;
    } catch (const KVDException &) {
        workbook->Release();
        throw;
    }
    workbook->Release();
    return nullptr;
}

namespace {

int margin(int maxDigitWidth)
{
    return maxDigitWidth <= 12 ? 8 : (maxDigitWidth - 13) / 16 * 8 + 16;
}

} // namespace

double digitWidthToPixel(double width, int maxDigitWidth)
{
    const int m = margin(maxDigitWidth);
    if (width > 1)
        return maxDigitWidth * width + m - 3 + 0.5;
    return (m + maxDigitWidth - 3) * width + 0.5;
}

double pixelToDigitWidth(double pixels, int maxDigitWidth)
{
    const int m = margin(maxDigitWidth);
    const double c = maxDigitWidth + m - 3;
    const double ratio = pixels < c ? pixels / c : (pixels - m + 3) / maxDigitWidth;
    return (ratio * 100 + 0.5) / 100;
}

int calcMaximumDigitWidth(const wchar_t *faceName, int pointSize)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    QFont font(faceName ? QString::fromWCharArray(faceName) : QString());
    font.setPixelSize(qMax(1, qRound(pointSize * dpi / 72.0)));
    const QFontMetrics metrics(font);
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return qMax(widest, 7);
}

libxl::AlignH QtAlignmentToXLSHorzAlignment(Qt::Alignment alignment)
{
    if (!(alignment & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)))
        return libxl::ALIGNH_GENERAL;
    if (alignment & Qt::AlignRight)
        return libxl::ALIGNH_RIGHT;
    if (alignment & Qt::AlignLeft)
        return libxl::ALIGNH_LEFT;
    if (alignment & Qt::AlignJustify)
        return libxl::ALIGNH_JUSTIFY;
    return libxl::ALIGNH_CENTER;
}

libxl::AlignV QtAlignmentToXLSVertAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        return libxl::ALIGNV_TOP;
    if (alignment & Qt::AlignBottom)
        return libxl::ALIGNV_BOTTOM;
    if (alignment & Qt::AlignVCenter)
        return libxl::ALIGNV_CENTER;
    if (alignment & Qt::AlignJustify)
        return libxl::ALIGNV_JUSTIFY;
    return libxl::ALIGNV_CENTER;
}

Qt::Alignment XLSHorzAlignmentToQtAlignment(libxl::AlignH alignment)
{
    switch (alignment) {
    case libxl::ALIGNH_LEFT:
        return Qt::AlignLeft | Qt::AlignJustify;
    case libxl::ALIGNH_CENTER:
    case libxl::ALIGNH_MERGE:
    case libxl::ALIGNH_DISTRIBUTED:
        return Qt::AlignHCenter | Qt::AlignJustify;
    case libxl::ALIGNH_RIGHT:
        return Qt::AlignRight | Qt::AlignJustify;
    default:
        return Qt::Alignment();
    }
}

Qt::Alignment XLSVertAlignmentToQtAlignment(libxl::AlignV alignment)
{
    switch (alignment) {
    case libxl::ALIGNV_TOP:
        return Qt::AlignTop | Qt::AlignJustify;
    case libxl::ALIGNV_CENTER:
    case libxl::ALIGNV_DISTRIBUTED:
        return Qt::AlignVCenter | Qt::AlignJustify;
    case libxl::ALIGNV_BOTTOM:
        return Qt::AlignBottom | Qt::AlignJustify;
    default:
        return Qt::Alignment();
    }
}

Qt::Alignment XLSAlignmentToQtAlignment(libxl::AlignH horizontal, libxl::AlignV vertical)
{
    return XLSHorzAlignmentToQtAlignment(horizontal) | XLSVertAlignmentToQtAlignment(vertical);
}
