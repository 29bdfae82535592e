#pragma once

#include "vyncommon_global.h"

#include <QColor>
#include <QList>
#include <QString>

namespace libxl {
class IBookT;
class IFontT;
class IFormatT;
} // namespace libxl

class VYNXLSSheet;

// An empty workbook written to one file: .xlsx when the name ends in ".xlsx" in any
// letter case, else binary .xls, which cannot be saved.
class VYNCOMMON_EXPORT VYNXLSReadWrite
{
public:
    explicit VYNXLSReadWrite(const QString &fileName);
    ~VYNXLSReadWrite();

    bool save();
    // The name given here is not kept.
    bool saveAs(const QString &fileName);
    VYNXLSSheet *appendSheet(const QString &name);
    // Null for a name in use or when the book refuses the sheet.
    VYNXLSSheet *insertSheet(int index, const QString &name);
    VYNXLSSheet *sheets(int index) const;
    int count() const;
    VYNXLSSheet *sheetByName(const QString &name) const;
    int colorPack(int red, int green, int blue);
    int colorPack(QColor &color);
    void colorUnpack(int color, int *red, int *green, int *blue);
    QColor colorUnpack(int &color);
    libxl::IFontT *newFont();
    libxl::IFormatT *newFormat();
    int addCustomNumFormat(const QString &format);
    QString errorMessage() const;

private:
    Q_DISABLE_COPY(VYNXLSReadWrite)

    int indexOf(const QString &name) const;
    void clear();

    libxl::IBookT *m_book;
    QString m_fileName;
    QList<VYNXLSSheet *> m_sheets;
};
