#pragma once

#include "IFormatT.h"

namespace libxl {

class XlFormat : public IFormatT
{
public:
    explicit XlFormat(IFontT *font) : m_font(font) {}
    XlFormat(const XlFormat &) = default;
    ~XlFormat() override = default;

    IFontT *font() const override { return m_font; }
    bool setFont(IFontT *font) override
    {
        if (!font)
            return false;
        m_font = font;
        return true;
    }
    int numFormat() const override { return m_numFormat; }
    void setNumFormat(int numFormat) override { m_numFormat = numFormat; }
    AlignH alignH() const override { return m_alignH; }
    void setAlignH(AlignH align) override { m_alignH = align; }
    AlignV alignV() const override { return m_alignV; }
    void setAlignV(AlignV align) override { m_alignV = align; }
    void setWrap(bool wrap) override { m_wrap = wrap; }
    void setBorderLeft(BorderStyle style) override { m_borderLeft = style; }
    void setBorderRight(BorderStyle style) override { m_borderRight = style; }
    void setBorderTop(BorderStyle style) override { m_borderTop = style; }
    void setBorderBottom(BorderStyle style) override { m_borderBottom = style; }
    void setFillPattern(FillPattern pattern) override { m_fillPattern = pattern; }
    int patternForegroundColor() const override { return m_patternForeground; }
    void setPatternForegroundColor(int color) override { m_patternForeground = color; }

    // What the writer needs beyond the interface.
    bool wrap() const { return m_wrap; }
    BorderStyle borderLeft() const { return m_borderLeft; }
    BorderStyle borderRight() const { return m_borderRight; }
    BorderStyle borderTop() const { return m_borderTop; }
    BorderStyle borderBottom() const { return m_borderBottom; }
    FillPattern fillPattern() const { return m_fillPattern; }

private:
    IFontT *m_font = nullptr;
    int m_numFormat = 0;
    int m_patternForeground = COLOR_NONE;
    AlignH m_alignH = ALIGNH_GENERAL;
    AlignV m_alignV = ALIGNV_BOTTOM;
    BorderStyle m_borderLeft = BORDERSTYLE_NONE;
    BorderStyle m_borderRight = BORDERSTYLE_NONE;
    BorderStyle m_borderTop = BORDERSTYLE_NONE;
    BorderStyle m_borderBottom = BORDERSTYLE_NONE;
    FillPattern m_fillPattern = FILLPATTERN_NONE;
    bool m_wrap = false;
};

} // namespace libxl
