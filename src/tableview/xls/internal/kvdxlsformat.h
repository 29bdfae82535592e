#pragma once

#include <QDateTime>
#include <QString>

// Display texts of numbers and dates under a spreadsheet number format, shared
// by the workbook readers.
namespace kvdxlsformat {

// The format text of a built-in number format index; empty when it has none.
QString builtInFormatText(int index);
QString formatNumberText(double value, const QString &formatText);
// A date part that is not a valid date shows the time alone.
QString formatDateTimeText(const QDate &date, const QTime &time, const QString &formatText);

} // namespace kvdxlsformat
