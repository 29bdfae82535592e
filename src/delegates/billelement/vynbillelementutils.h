#pragma once

#include "IVYNRecord.h"

#include <QRectF>
#include <QString>

class IVYNBillItemDelegate;
class VYNProjectDelegate;
class VYNSqlCondition;

// Record helpers shared by the bill element delegate and its parts.
namespace vynbillelementutils {

// "ETender"."ItemType" of a PDF tender document; 1 is an Excel tender workbook.
constexpr int pdfTenderType = 0;

// Whether the record is stored in its table (a refused insertion leaves it detached).
bool isStored(const IVYNRecordPtr &record);
// The field as an integer; 0 for a null record.
int integer(const IVYNRecordPtr &record, const QString &field);
// The expand column ID that a column name ("[table:ID.field]") carries; -1 without one.
int expandColumnIdOfName(const QString &columnName);
// The bill item delegate of the delegate's registry; null without one.
IVYNBillItemDelegate *billItemsOf(const VYNProjectDelegate &delegate);

// The keys of a page or page schema: tender, page index and virtual page index.
VYNSqlCondition pageKeys(int tenderId, int pageIndex, int virtualPageIndex);
// The same keys as the text "%1_%2_%3" under which the look-up caches keep them.
QString pageKey(int tenderId, int pageIndex, int virtualPageIndex);

// The rectangle of an entity, cell or line in its "Left", "Top", "Right" and "Bottom" fields.
void setRect(const IVYNRecordPtr &record, const QRectF &rect);
QRectF rectOf(const IVYNRecordPtr &record);

} // namespace vynbillelementutils
