#pragma once

#include "IFontT.h"

#include <string>

namespace libxl {

class XlFont : public IFontT
{
public:
    XlFont() = default;
    XlFont(const XlFont &) = default;
    ~XlFont() override = default;

    int size() const override { return m_size; }
    bool setSize(int size) override
    {
        if (size <= 0)
            return false;
        m_size = size;
        return true;
    }
    bool italic() const override { return m_italic; }
    void setItalic(bool italic) override { m_italic = italic; }
    bool strikeOut() const override { return m_strikeOut; }
    void setStrikeOut(bool strikeOut) override { m_strikeOut = strikeOut; }
    int color() const override { return m_color; }
    void setColor(int color) override { m_color = color; }
    bool bold() const override { return m_bold; }
    void setBold(bool bold) override { m_bold = bold; }
    Underline underline() const override { return m_underline; }
    void setUnderline(Underline underline) override { m_underline = underline; }
    const wchar_t *name() const override { return m_name.c_str(); }
    bool setName(const wchar_t *name) override
    {
        if (!name)
            return false;
        m_name = name;
        return true;
    }

private:
    std::wstring m_name = L"Calibri";
    int m_size = 11;
    int m_color = COLOR_BLACK;
    Underline m_underline = UNDERLINE_NONE;
    bool m_italic = false;
    bool m_strikeOut = false;
    bool m_bold = false;
};

} // namespace libxl
