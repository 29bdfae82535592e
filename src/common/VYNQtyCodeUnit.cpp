#include "VYNQtyCodeUnit.h"

#include "CDigitalConv62.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

QHash<int, QString> &codeCache()
{
    static QHash<int, QString> cache;
    return cache;
}

// The code cache is process-wide; reports and grids may ask from other threads.
QMutex &codeCacheMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

QString VYNQtyCodeUnit::getCode(int number)
{
    QMutexLocker lock(&codeCacheMutex());
    const auto cached = codeCache().constFind(number);
    if (cached != codeCache().constEnd())
        return cached.value();
    const CDigitalConv62 conv;
    const QString code = QString::fromLatin1(
        conv.fromDecimalString(QByteArray::number(quint64(qint64(number))), 0));
    codeCache().insert(number, code);
    return code;
}

int VYNQtyCodeUnit::decode(const QString &part)
{
    const CDigitalConv62 conv;
    bool ok = false;
    const int value = conv.toDecimalString(part.toUtf8(), 0).toInt(&ok, 10);
    return ok ? value : 0;
}

QString VYNQtyCodeUnit::generateRefQtyCode(int billItemId, int columnId)
{
    if (billItemId == -1 && columnId == -1)
        return QString();
    if (columnId == -1)
        return QLatin1Char('Q') + getCode(billItemId);
    return QLatin1Char('Q') + getCode(billItemId) + QLatin1Char('I') + getCode(columnId);
}

QStringList VYNQtyCodeUnit::extractQtyCodes(const QString &text)
{
    QStringList codes;
    if (text.isEmpty())
        return codes;
    static const QRegularExpression pattern(QStringLiteral("(Q[0-9A-Za-z]+)"));
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        codes.append(it.next().captured(1));
    return codes;
}

void VYNQtyCodeUnit::qtyCodeConvertToID(const QString &code, int &billItemId, int &columnId)
{
    billItemId = -1;
    columnId = -1;
    if (code.isEmpty() || !code.startsWith(QLatin1Char('Q')))
        return;
    const int separator = code.indexOf(QLatin1Char('I'));
    if (separator < 0) {
        billItemId = decode(code.mid(1));
        return;
    }
    billItemId = decode(code.mid(1, separator - 1));
    const QString column = code.mid(separator + 1);
    if (!column.isEmpty())
        columnId = decode(column);
}

int VYNQtyCodeUnit::qtyCodeConvertToInt(const QString &code)
{
    if (code.isEmpty() || !code.startsWith(QLatin1Char('Q')))
        return -1;
    const int separator = code.indexOf(QLatin1Char('I'));
    return separator < 0 ? decode(code.mid(1)) : decode(code.mid(separator + 1));
}
