#include "xlvalues.h"

#include <QDate>

#include <cmath>

namespace xlvalues {

namespace {

// The standard 56 colours of indexes 8 to 63; 0 to 7 repeat the first eight.
const unsigned int kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

const int kPackedBase = 0x1000000;

} // namespace

bool paletteColor(int index, int *red, int *green, int *blue)
{
    if (index < 0 || index > 63)
        return false;
    const unsigned int rgb = kPalette[index < 8 ? index : index - 8];
    *red = int((rgb >> 16) & 0xFF);
    *green = int((rgb >> 8) & 0xFF);
    *blue = int(rgb & 0xFF);
    return true;
}

int packRgb(int red, int green, int blue)
{
    return kPackedBase | (red << 16) | (green << 8) | blue;
}

bool isPackedRgb(int color)
{
    return color >= kPackedBase && color < 2 * kPackedBase;
}

void unpackSerial(double value, bool date1904, int *year, int *month, int *day, int *hour, int *minute,
                  int *second, int *msec)
{
    qint64 totalMs = qint64(std::llround(value * 86400000.0));
    if (totalMs < 0)
        totalMs = 0;
    qint64 days = totalMs / 86400000;
    qint64 ms = totalMs % 86400000;
    *hour = int(ms / 3600000);
    *minute = int(ms / 60000 % 60);
    *second = int(ms / 1000 % 60);
    *msec = int(ms % 1000);
    if (date1904) {
        const QDate d = QDate(1904, 1, 1).addDays(days);
        *year = d.year();
        *month = d.month();
        *day = d.day();
        return;
    }
    // Day 0 is "1900-01-00" and day 60 the 29 February 1900 that never was.
    if (days == 0) {
        *year = 1900;
        *month = 1;
        *day = 0;
        return;
    }
    if (days == 60) {
        *year = 1900;
        *month = 2;
        *day = 29;
        return;
    }
    const QDate d = QDate(1899, 12, 31).addDays(days < 60 ? days : days - 1);
    *year = d.year();
    *month = d.month();
    *day = d.day();
}

double packSerial(int year, int month, int day, int hour, int minute, int second, bool date1904)
{
    double days = 0;
    const QDate date(year, month, day);
    if (date.isValid()) {
        if (date1904) {
            days = double(QDate(1904, 1, 1).daysTo(date));
        } else {
            days = double(QDate(1899, 12, 31).daysTo(date));
            if (days >= 60)
                days += 1;
        }
    }
    return days + (hour * 3600 + minute * 60 + second) / 86400.0;
}

bool isDateFormat(int index, const std::wstring &customText)
{
    if ((index >= 14 && index <= 22) || (index >= 27 && index <= 36) || (index >= 45 && index <= 47)
        || (index >= 50 && index <= 58))
        return true;
    if (customText.empty())
        return false;
    bool inQuote = false;
    for (size_t i = 0; i < customText.size(); ++i) {
        const wchar_t c = customText[i];
        if (c == L'"') {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote)
            continue;
        if (c == L'\\' || c == L'_' || c == L'*') {
            ++i;
            continue;
        }
        if (c == L';')
            break;
        if (c == L'[') {
            // Elapsed-time codes such as [h] count; colours and conditions do not.
            const size_t end = customText.find(L']', i);
            if (end == std::wstring::npos)
                break;
            const std::wstring inner = customText.substr(i + 1, end - i - 1);
            if (!inner.empty() && (inner[0] == L'h' || inner[0] == L'H' || inner[0] == L'm' || inner[0] == L'M'
                                   || inner[0] == L's' || inner[0] == L'S'))
                return true;
            i = end;
            continue;
        }
        switch (c) {
        case L'y': case L'Y': case L'd': case L'D': case L'm': case L'M':
        case L'h': case L'H': case L's': case L'S':
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace xlvalues
