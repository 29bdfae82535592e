#pragma once

#include "IBookT.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace libxl {

class XlFont;
class XlFormat;
class XlSheet;

class XlBook : public IBookT
{
public:
    explicit XlBook(bool binaryXls);
    ~XlBook() override;

    bool load(const wchar_t *fileName) override;
    bool save(const wchar_t *fileName) override;
    ISheetT *addSheet(const wchar_t *name, ISheetT *initSheet = nullptr) override;
    ISheetT *insertSheet(int index, const wchar_t *name, ISheetT *initSheet = nullptr) override;
    ISheetT *getSheet(int index) const override;
    bool delSheet(int index) override;
    int activeSheet() const override { return m_activeSheet; }
    void setActiveSheet(int index) override;
    int sheetCount() const override { return int(m_sheets.size()); }
    IFormatT *addFormat(IFormatT *initFormat = nullptr) override;
    IFontT *addFont(IFontT *initFont = nullptr) override;
    int addCustomNumFormat(const wchar_t *customNumFormat) override;
    const wchar_t *customNumFormat(int numFormat) const override;
    bool dateUnpack(double value, int *year, int *month, int *day, int *hour = nullptr, int *minute = nullptr,
                    int *second = nullptr, int *msec = nullptr) const override;
    int colorPack(int red, int green, int blue) const override;
    void colorUnpack(int color, int *red, int *green, int *blue) const override;
    int addPicture(const wchar_t *fileName) override;
    const wchar_t *defaultFont(int *fontSize) const override;
    bool rgbMode() const override { return m_rgbMode; }
    void setRgbMode(bool rgbMode) override { m_rgbMode = rgbMode; }
    const char *errorMessage() const override { return m_error.c_str(); }
    void release() override;

    // What the readers and the writer use beyond the interface.
    bool isBinaryXls() const { return m_binaryXls; }
    void reset();
    void setError(const std::string &message) { m_error = message; }
    XlSheet *appendSheet(const std::wstring &name);
    XlSheet *sheetAt(int index) const { return m_sheets[size_t(index)].get(); }
    XlFont *appendFont();
    XlFormat *appendFormat(XlFont *font);
    XlFont *fontAt(int index) const { return m_fonts[size_t(index)].get(); }
    XlFormat *formatAt(int index) const { return m_formats[size_t(index)].get(); }
    int formatCount() const { return int(m_formats.size()); }
    int fontCount() const { return int(m_fonts.size()); }
    void setCustomNumFormat(int index, const std::wstring &text) { m_numFormats[index] = text; }
    const std::wstring &customNumFormatText(int index) const;
    bool date1904() const { return m_date1904; }
    void setDate1904(bool date1904) { m_date1904 = date1904; }
    bool hasPicture(int id) const { return id >= 0 && id < int(m_pictures.size()); }
    const QByteArray &picture(int id) const { return m_pictures[size_t(id)]; }

private:
    std::vector<std::unique_ptr<XlSheet>> m_sheets;
    std::vector<std::unique_ptr<XlFont>> m_fonts;
    std::vector<std::unique_ptr<XlFormat>> m_formats;
    std::map<int, std::wstring> m_numFormats;
    std::vector<QByteArray> m_pictures;
    std::string m_error;
    bool m_binaryXls;
    int m_activeSheet = 0;
    bool m_rgbMode = false;
    bool m_date1904 = false;
};

} // namespace libxl
