#include "vynbillelementutils.h"

#include "IVYNProjectDelegates.h"
#include "IVYNTable.h"
#include "VYNParseArithmetic.h"
#include "VYNProjectDelegate.h"
#include "VYNSqlCondition.h"

#include <QPointF>

namespace vynbillelementutils {

bool isStored(const IVYNRecordPtr &record)
{
    return record && record->table() && record->id() > 0 && record->table()->findByID(record->id()) == record;
}

int integer(const IVYNRecordPtr &record, const QString &field)
{
    return record ? record->asInteger(field, true) : 0;
}

int expandColumnIdOfName(const QString &columnName)
{
    QString tableName;
    int id = -1;
    QString field;
    VYNParseArithmetic::parseVar(columnName, tableName, id, field);
    return id;
}

IVYNBillItemDelegate *billItemsOf(const VYNProjectDelegate &delegate)
{
    IVYNProjectDelegates *registry = delegate.projectDelegatesInterface();
    return registry ? registry->billItemDelegate() : nullptr;
}

VYNSqlCondition pageKeys(int tenderId, int pageIndex, int virtualPageIndex)
{
    return VYNSqlCondition(QStringLiteral("ETenderID"), tenderId)
           & VYNSqlCondition(QStringLiteral("PageIndex"), pageIndex)
           & VYNSqlCondition(QStringLiteral("VirtualPageIndex"), virtualPageIndex);
}

QString pageKey(int tenderId, int pageIndex, int virtualPageIndex)
{
    return QStringLiteral("%1_%2_%3").arg(tenderId).arg(pageIndex).arg(virtualPageIndex);
}

void setRect(const IVYNRecordPtr &record, const QRectF &rect)
{
    record->setAsDouble(QStringLiteral("Left"), rect.left());
    record->setAsDouble(QStringLiteral("Top"), rect.top());
    record->setAsDouble(QStringLiteral("Right"), rect.right());
    record->setAsDouble(QStringLiteral("Bottom"), rect.bottom());
}

QRectF rectOf(const IVYNRecordPtr &record)
{
    if (!record)
        return QRectF();
    return QRectF(QPointF(record->asDouble(QStringLiteral("Left")), record->asDouble(QStringLiteral("Top"))),
                  QPointF(record->asDouble(QStringLiteral("Right")), record->asDouble(QStringLiteral("Bottom"))));
}

} // namespace vynbillelementutils
