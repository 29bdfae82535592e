#pragma once

#include "vynuistyle_global.h"

#include <QFont>

class VYNMicroFont;

// The suite's default font: "Arial" at 12 pixels.
class VYNUISTYLE_EXPORT VYNFont : public QFont
{
public:
    VYNFont();
    VYNFont(const VYNFont &other) = default;
    VYNFont &operator=(const VYNFont &other) = default;
    ~VYNFont() = default;
    // Family, pixel size (truncated), bold, italic and underline of the micro font.
    VYNFont(const VYNMicroFont &microFont);

    static const VYNFont &defaultFont();
};
