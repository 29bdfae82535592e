#include "VYNFont.h"

#include "VYNMicroFont.h"

VYNFont::VYNFont()
    : QFont(QStringLiteral("Arial"))
{
    setPixelSize(12);
}

VYNFont::VYNFont(const VYNMicroFont &microFont)
    : QFont(microFont.fontName())
{
    // Qt refuses pixel sizes below 1; such a font keeps its default size.
    const int pixelSize = int(microFont.fontSizeF());
    if (pixelSize > 0)
        setPixelSize(pixelSize);
    setBold(microFont.bold());
    setItalic(microFont.italic());
    setUnderline(microFont.underline());
}

const VYNFont &VYNFont::defaultFont()
{
    static const VYNFont font;
    return font;
}
