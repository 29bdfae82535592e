#pragma once

#include <QString>

#include <vector>

struct OstrelSymbolPos;

namespace ostreldiasymbols {

constexpr int symbolCount = 18;

// The pattern of a row: the diameter sign, the code and a blank.
QString pattern(int row);
// The picture of a row, ":/KVD/icons/" and its name.
QString picturePath(int row);
// Every symbol of the text by position; the caller deletes them.
std::vector<OstrelSymbolPos *> findDiaSymbols(const QString &text);
void deleteSymbols(std::vector<OstrelSymbolPos *> &symbols);

}
