#pragma once

#include "IVYNExcelStrUnit.h"
#include "VYNExcelCellAtt.h"
#include "VYNExcelTypes.h"
#include "vyncommon_global.h"

#include <QMap>
#include <QString>

namespace libxl {
class IFontT;
class IFormatT;
} // namespace libxl

class VYNSheet;

// One cell position of a VYNSheet; the workbook holds its value.
class VYNCOMMON_EXPORT VYNCell : public IVYNExcelStrUnit
{
public:
    VYNCell(VYNSheet *sheet, int row, int column, VYNExcelCellAtt att, bool ownFormat);
    ~VYNCell() override;

    virtual QString id();
    // The A1 reference.
    virtual QString code();
    virtual VYNSheet *sheet();
    virtual int row();
    virtual int column();
    virtual libxl::IFontT *font();
    virtual libxl::IFormatT *format();
    virtual bool setWidth(double width);
    virtual int colorPack(int red, int green, int blue);
    virtual void colorUnpack(int color, int *red, int *green, int *blue);
    virtual void link(QString &id);
    virtual void unlink(QString &id);
    // Tells every linked cell that this one changed.
    virtual void update();
    // Forgets the links and the callback; the workbook cell stays.
    virtual void clear();
    virtual bool asString(const QString &text);
    virtual QString asString();
    virtual bool asDouble(double value);
    virtual double asDouble();
    virtual QString asFormula();
    virtual bool asFormula(const QString &formula);
    virtual VYNCellNotifyEvent notifyEvent();
    virtual void setNotifyEvent(VYNCellNotifyEvent event);
    // Formats the workbook cell; format() stays the cell's own.
    virtual void setFormat(libxl::IFormatT *format);

private:
    Q_DISABLE_COPY(VYNCell)

    void notify(VYNCell *target, VYNCellNotification kind);

    VYNSheet *m_sheet;
    QString m_id;
    int m_column;
    int m_row;
    libxl::IFontT *m_font = nullptr;
    libxl::IFormatT *m_format = nullptr;
    QMap<QString, VYNCell *> m_links;
    VYNCellNotifyEvent m_notifyEvent = nullptr;
};
