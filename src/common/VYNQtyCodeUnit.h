#pragma once

#include "vyncommon_global.h"

#include <QString>
#include <QStringList>

// The short codes by which a quantity expression names the quantity of a bill
// item ("Q" and the item id) or its value in an expand column ("Q", the item
// id, "I", the column id), both ids in base 61 without the letter I.
class VYNCOMMON_EXPORT VYNQtyCodeUnit
{
public:
    VYNQtyCodeUnit() = default;
    ~VYNQtyCodeUnit() = default;
    VYNQtyCodeUnit &operator=(const VYNQtyCodeUnit &) = default;

    // Empty when both ids are -1; columnId -1 stands for the item's own quantity.
    static QString generateRefQtyCode(int billItemId, int columnId);
    // The codes in the text, in order of appearance.
    static QStringList extractQtyCodes(const QString &text);
    // Both ids -1 for a text that is no code.
    static void qtyCodeConvertToID(const QString &code, int &billItemId, int &columnId);
    // The column id of a code with "I", else the item id; -1 for a text that is no code.
    static int qtyCodeConvertToInt(const QString &code);

private:
    static QString getCode(int number);
    static int decode(const QString &part);
};
