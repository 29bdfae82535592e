#include "vynsqltext.h"

#include <QLocale>
#include <QSqlDriver>

namespace vynsqltext {

QString identifier(const QSqlDriver *driver, const QString &name)
{
    const bool plain = !name.isEmpty() && !name.contains(QLatin1Char('"'))
                       && !name.contains(QLatin1Char('.'));
    if (driver && plain)
        return driver->escapeIdentifier(name, QSqlDriver::FieldName);
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString stringLiteral(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString doubleText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace vynsqltext
