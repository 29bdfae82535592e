#pragma once

#include <QString>

#include <string>

// Values shared by the readers, the writer and the book: the palette, serial
// dates and number format kinds.
namespace xlvalues {

// Red, green and blue of a palette index 0 to 63; false for any other value.
bool paletteColor(int index, int *red, int *green, int *blue);

// Packed colours lie above the palette so that a palette index is never taken for one.
int packRgb(int red, int green, int blue);
bool isPackedRgb(int color);

// Serial day numbers of the 1900 date system (with its phantom 29 February 1900) or the 1904 one.
void unpackSerial(double value, bool date1904, int *year, int *month, int *day, int *hour, int *minute,
                  int *second, int *msec);
double packSerial(int year, int month, int day, int hour, int minute, int second, bool date1904);

// Whether a number format shows a date or a time: the built-in date indexes, or a
// format text holding date or time codes outside quotes, escapes and brackets.
bool isDateFormat(int index, const std::wstring &customText);

} // namespace xlvalues
