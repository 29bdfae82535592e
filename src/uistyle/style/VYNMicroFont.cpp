#include "VYNMicroFont.h"

#include "kvdcommon.h"

VYNMicroFont::VYNMicroFont()
    : m_strFontName(QStringLiteral("Arial"))
{
}

VYNMicroFont::VYNMicroFont(const QString &name, double size)
    : m_strFontName(name)
    , m_dFontSize(size)
{
}

VYNMicroFont::VYNMicroFont(QFont font)
{
    setFont(font);
}

QString VYNMicroFont::fontName() const
{
    return m_strFontName;
}

void VYNMicroFont::setFontName(QString name)
{
    m_strFontName = name;
}

double VYNMicroFont::fontSizeF() const
{
    return m_dFontSize;
}

void VYNMicroFont::setFontSizeF(double size)
{
    m_dFontSize = size;
}

int VYNMicroFont::fontStyle() const
{
    return m_nFontStyle;
}

void VYNMicroFont::setFontStyle(const unsigned short &style)
{
    m_nFontStyle = style;
}

bool VYNMicroFont::bold() const
{
    return getFontStyle(FontBold);
}

bool VYNMicroFont::italic() const
{
    return getFontStyle(FontItalic);
}

bool VYNMicroFont::underline() const
{
    return getFontStyle(FontUnderline);
}

bool VYNMicroFont::overLine() const
{
    return getFontStyle(FontOverLine);
}

void VYNMicroFont::setBold(bool on)
{
    setFontStyle(FontBold, on);
}

void VYNMicroFont::setItalic(bool on)
{
    setFontStyle(FontItalic, on);
}

void VYNMicroFont::setUnderline(bool on)
{
    setFontStyle(FontUnderline, on);
}

void VYNMicroFont::setOverLine(bool on)
{
    setFontStyle(FontOverLine, on);
}

bool VYNMicroFont::getFontStyle(VYNFontStyle style) const
{
    const unsigned bits = unsigned(style) & 0xFFu;
    return (m_nFontStyle & bits) == bits;
}

bool VYNMicroFont::isNull(VYNFontStyle style) const
{
    if (getFontStyle(style))
        return false;
    const unsigned marks = (unsigned(style) & 0xFFu) << 8;
    return (m_nFontStyle & marks) != marks;
}

void VYNMicroFont::setFontStyle(VYNFontStyle style, bool on)
{
    const unsigned bits = unsigned(style) & 0xFFu;
    if (on)
        m_nFontStyle = static_cast<unsigned short>(m_nFontStyle | bits | (bits << 8));
    else
        m_nFontStyle = static_cast<unsigned short>(m_nFontStyle & ~bits);
}

void VYNMicroFont::setFont(QFont font)
{
    setBold(font.bold());
    setItalic(font.italic());
    setUnderline(font.underline());
    setOverLine(font.strikeOut());
    setFontSizeF(font.pointSizeF());
    setFontName(font.family());
}

bool VYNMicroFont::isValid() const
{
    return !m_strFontName.isEmpty() && m_dFontSize > 0;
}

bool VYNMicroFont::operator==(const VYNMicroFont &other) const
{
    return m_strFontName == other.m_strFontName
           && sameValue(m_dFontSize, other.m_dFontSize, 1e-12)
           && m_nFontStyle == other.m_nFontStyle;
}
