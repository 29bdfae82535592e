#pragma once

#include "vynbusinessdelegates_global.h"

// The number formatting of one value type, from the project's "FloatFormating"
// table or, with privateSetting, from a record's own columns.
class VYNBUSINESSDELEGATES_EXPORT VYNFloatFormating
{
public:
    static constexpr int NotSet = -100;
    // decimal: no fixed number of decimals.
    static constexpr int FreeDecimals = -99;

    VYNFloatFormating() = default;
    explicit VYNFloatFormating(int itemType)
        : itemType(itemType)
    {
    }

    // Valid once both decimal and formulaMode are set.
    bool isValid() const { return decimal != NotSet && formulaMode != -1; }

    int getDecimal() const { return decimal; }
    void setDecimal(int value) { decimal = value; }
    // A VYNFormulaMode.
    int getFormulaMode() const { return formulaMode; }
    void setFormulaMode(int value) { formulaMode = value; }
    int getDisplayDecimal() const { return displayDecimal; }
    void setDisplayDecimal(int value) { displayDecimal = value; }
    // A floatformating::VYNItemType.
    int getItemType() const { return itemType; }
    void setItemType(int value) { itemType = value; }
    bool getPrivateSetting() const { return privateSetting; }
    void setPrivateSetting(bool value) { privateSetting = value; }
    int getCalcMode() const { return calcMode; }
    void setCalcMode(int value) { calcMode = value; }

private:
    int decimal = NotSet;
    int formulaMode = -1;
    int displayDecimal = NotSet;
    int itemType = -1;
    bool privateSetting = false;
    int calcMode = -1;
};
