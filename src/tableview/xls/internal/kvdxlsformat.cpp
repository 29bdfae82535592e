#include "kvdxlsformat.h"

#include "NumberFormatSection.h"

#include <vector>

namespace kvdxlsformat {

QString builtInFormatText(int index)
{
    switch (index) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00_");
    case 5: return QStringLiteral("\\$#,##0_);\\(\\$#,##0\\)");
    case 6: return QStringLiteral("\\$#,##0_);[Red]\\(\\$#,##0\\)");
    case 7: return QStringLiteral("\\$#,##0.00_);\\(\\$#,##0.00\\)");
    case 8: return QStringLiteral("\\$#,##0.00_);[Red]\\(\\$#,##0.00\\)");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("#\\ ?/?");
    case 13: return QStringLiteral("#\\ ?" "?/?" "?"); // split so that no trigraph forms
    case 37: return QStringLiteral("#,##0_);\\(#,##0\\)");
    case 38: return QStringLiteral("#,##0_);[Red]\\(#,##0\\)");
    case 39: return QStringLiteral("#,##0.00_);\\(#,##0.00\\)");
    case 40: return QStringLiteral("#,##0.00_);[Red]\\(#,##0.00\\)");
    default: break;
    }
    if ((index >= 14 && index <= 22) || (index >= 45 && index <= 47))
        return QStringLiteral("yyyy/m/d");
    return QString();
}

QString formatNumberText(double value, const QString &formatText)
{
    // Section ends: every ";" (no quoting honoured), at most four sections.
    QList<int> positions;
    for (int i = 0; i < formatText.size() && positions.size() <= 4; ++i) {
        if (formatText.at(i) == QLatin1Char(';'))
            positions.append(i);
    }
    if (positions.size() < 4)
        positions.append(formatText.size());
    while (positions.size() > 4)
        positions.removeLast();

    std::vector<NumberFormatSection> sections;
    int from = 0;
    for (int end : positions) {
        const QString text = formatText.mid(from, end - from);
        from = end + 1;
        if (text.isEmpty())
            continue;
        sections.emplace_back();
        sections.back().parse(text);
    }
    if (sections.empty())
        return QString::number(value, 'g', 6);
    const size_t count = sections.size();
    const NumberFormatSection &section = value == 0 && count > 2 ? sections[2]
                                         : value < 0 && count > 1 ? sections[1]
                                                                  : sections[0];
    return section.format(value);
}

QString formatDateTimeText(const QDate &date, const QTime &time, const QString &formatText)
{
    if (!date.isValid())
        return time.toString(QStringLiteral("hh:mm:ss"));
    if (formatText.contains(QLatin1Char('h')))
        return QDateTime(date, time).toString(QStringLiteral("yyyy-M-d hh:mm"));
    return date.toString(QStringLiteral("yyyy-M-d"));
}

} // namespace kvdxlsformat
