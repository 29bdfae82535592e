#pragma once

#include "vynuistyle_global.h"

#include <QFont>
#include <QString>

// A storable font description: name, size and a 16-bit style word whose low byte
// holds the styles in force and whose high byte records the styles switched on
// since the word was last assigned as a whole.
class VYNUISTYLE_EXPORT VYNMicroFont
{
public:
    enum VYNFontStyle {
        FontBold = 1,
        FontItalic = 2,
        FontUnderline = 4,
        FontOverLine = 8
    };

    VYNMicroFont();
    VYNMicroFont(const QString &name, double size);
    VYNMicroFont(QFont font);
    VYNMicroFont(const VYNMicroFont &other) = default;
    VYNMicroFont &operator=(const VYNMicroFont &other) = default;
    ~VYNMicroFont() = default;

    QString fontName() const;
    void setFontName(QString name);
    double fontSizeF() const;
    void setFontSizeF(double size);

    int fontStyle() const;
    void setFontStyle(const unsigned short &style);

    bool bold() const;
    bool italic() const;
    bool underline() const;
    bool overLine() const;
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setOverLine(bool on);

    // True when every bit of the style is in force.
    bool getFontStyle(VYNFontStyle style) const;
    // Off and not switched on since the word was last assigned.
    bool isNull(VYNFontStyle style) const;

    // Adds the font's styles, size (in points) and family; earlier marks stay.
    void setFont(QFont font);
    bool isValid() const;
    bool operator==(const VYNMicroFont &other) const;

protected:
    void setFontStyle(VYNFontStyle style, bool on);

private:
    QString m_strFontName;
    double m_dFontSize = 0;
    unsigned short m_nFontStyle = 0;
};
