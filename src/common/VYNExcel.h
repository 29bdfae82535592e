#pragma once

#include "IVYNExcelStrUnit.h"
#include "vyncommon_global.h"

#include <QMap>
#include <QString>

namespace libxl {
class IBookT;
class IFontT;
class IFormatT;
} // namespace libxl

class VYNSheet;

// A workbook written sheet by sheet: .xlsx for a name ending in ".xlsx", else binary .xls,
// which cannot be saved.
class VYNCOMMON_EXPORT VYNExcel : public IVYNExcelStrUnit
{
public:
    explicit VYNExcel(const QString &fileName);
    ~VYNExcel() override;

    virtual bool open(const QString &fileName);
    virtual void close();
    virtual bool save();
    // Saves under fileName and keeps it for later saves when the save succeeds.
    virtual bool saveAs(const QString &fileName);
    virtual bool hasSheet(QString name);
    // Owned by the caller until append.
    virtual VYNSheet *newSheet(const QString &name);
    virtual void append(VYNSheet *sheet);
    virtual int activeSheet();
    virtual void setActiveSheet(int index);
    virtual void remove(const QString &name);
    virtual bool move(const QString &from, const QString &to);
    virtual bool move(int from, int to);
    virtual int count();
    virtual VYNSheet *sheet(const QString &name);
    virtual void clear();
    virtual libxl::IBookT *item();
    virtual libxl::IFormatT *addFormat();
    virtual libxl::IFontT *addFont();

private:
    Q_DISABLE_COPY(VYNExcel)

    libxl::IBookT *m_book;
    QString m_fileName;
    QMap<QString, VYNSheet *> m_sheets;
};
