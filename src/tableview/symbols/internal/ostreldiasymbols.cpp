#include "ostreldiasymbols.h"

#include "OstrelSymbolPos.h"
#include "ostreldrawsymbols.h"

#include "kvdcommon.h"

#include <algorithm>

namespace ostreldiasymbols {

namespace {
const QChar diameterSign(0x03A6);

struct Row
{
    const char *code;
    const char *picture;
};

// Searched in this order: the two-character codes before the one-character ones.
const Row rows[symbolCount] = {
    {"16", "SDIABFE"}, {"15", "SDIAEEE"}, {"13", "SDIABE"}, {"14", "SDIACE"}, {"17", "SDIACFE"},
    {"18", "SDIAEFE"}, {"A", "SDIAA"},    {"B", "SDIAB"},   {"2", "SDIABF"},  {"C", "SDIAC"},
    {"3", "SDIACF"},   {"D", "SDIAD"},    {"E", "SDIAE"},   {"5", "SDIAEF"},  {"G", "SDIAG"},
    {"L", "SDIAL"},    {"N", "SDIAN"},    {"Y", "SDIAY"},
};
}

QString pattern(int row)
{
    return diameterSign + QLatin1String(rows[row].code) + QLatin1Char(' ');
}

QString picturePath(int row)
{
    return QStringLiteral(":/KVD/icons/") + QLatin1String(rows[row].picture);
}

std::vector<OstrelSymbolPos *> findDiaSymbols(const QString &text)
{
    std::vector<OstrelSymbolPos *> found;
    for (int row = 0; row < symbolCount; ++row) {
        const QString sought = pattern(row);
        for (int p = pos(sought, text, 0); p >= 0; p = pos(sought, text, p + sought.size() - 1))
            found.push_back(new OstrelSymbolPos(p, row));
    }
    // No two patterns start at one index, so this order is unique.
    std::sort(found.begin(), found.end(), [](OstrelSymbolPos *a, OstrelSymbolPos *b) { return !compare(b, a); });
    return found;
}

void deleteSymbols(std::vector<OstrelSymbolPos *> &symbols)
{
    qDeleteAll(symbols);
    symbols.clear();
}

}
