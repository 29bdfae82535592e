#pragma once

#include "libxl.h"

namespace libxl {

class IFontT;

// A cell format of a book; the book owns it.
class IFormatT
{
public:
    virtual IFontT *font() const = 0;
    virtual bool setFont(IFontT *font) = 0;
    // A built-in number format index, or one that addCustomNumFormat handed out.
    virtual int numFormat() const = 0;
    virtual void setNumFormat(int numFormat) = 0;
    virtual AlignH alignH() const = 0;
    virtual void setAlignH(AlignH align) = 0;
    virtual AlignV alignV() const = 0;
    virtual void setAlignV(AlignV align) = 0;
    virtual void setWrap(bool wrap) = 0;
    virtual void setBorderLeft(BorderStyle style) = 0;
    virtual void setBorderRight(BorderStyle style) = 0;
    virtual void setBorderTop(BorderStyle style) = 0;
    virtual void setBorderBottom(BorderStyle style) = 0;
    virtual void setFillPattern(FillPattern pattern) = 0;
    virtual int patternForegroundColor() const = 0;
    virtual void setPatternForegroundColor(int color) = 0;

protected:
    virtual ~IFormatT() = default;
};

} // namespace libxl
