#include "VYNReportAnalyze.h"

VYNReportAnalyze::VYNReportAnalyze(IVYNTable *table)
    : VYNRecordEx(table)
{
}

VYNReportAnalyze::VYNReportAnalyze(IVYNTable *table, const QSqlRecord &row)
    : VYNRecordEx(table, row)
{
}

VYNReportAnalyze::~VYNReportAnalyze() = default;

int VYNReportAnalyze::itemPID() const
{
    return asInteger(QStringLiteral("ItemPID"), true);
}

int VYNReportAnalyze::itemType() const
{
    return asInteger(QStringLiteral("ItemType"), true);
}

QString VYNReportAnalyze::description()
{
    return asString(QStringLiteral("Description"));
}

void VYNReportAnalyze::setDescription(const QString &description)
{
    setAsString(QStringLiteral("Description"), description);
}

QString VYNReportAnalyze::fileName()
{
    return asString(QStringLiteral("FileName"));
}

void VYNReportAnalyze::setFileName(const QString &fileName)
{
    setAsString(QStringLiteral("FileName"), fileName);
}

QString VYNReportAnalyze::md5()
{
    return asString(QStringLiteral("MD5"));
}

void VYNReportAnalyze::setMd5(const QString &md5)
{
    setAsString(QStringLiteral("MD5"), md5);
}

bool VYNReportAnalyze::isDefaultReport() const
{
    const int id = itemId();
    return id >= 1 && id <= 5;
}

void VYNReportAnalyze::setItemType(int type)
{
    setAsInteger(QStringLiteral("ItemType"), type);
}

void VYNReportAnalyze::setItemPID(int pid)
{
    setAsInteger(QStringLiteral("ItemPID"), pid);
}
