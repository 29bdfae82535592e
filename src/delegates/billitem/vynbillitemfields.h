#pragma once

#include "IVYNRecord.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// Small steps on the fields of bill items and their value rows that every part
// of the bill item delegate takes.
namespace vynbillitemfields {

// Sets the field null, so that a calculated field is worked out again; a record
// without the field is left alone.
void resetField(const IVYNRecordPtr &record, const QString &fieldName);
// A new row holds nothing yet: resetting it would only set off the reactions to a change.
void clearIfSet(const IVYNRecordPtr &record, const QStringList &fields);
// The value as a number; false for a null or non-numeric value.
bool numberOf(const QVariant &value, double &number);
// The number of a typed text or expression; false when it is none.
bool evaluate(const QString &text, double &value);
// The table that holds the value rows of an expand-column kind; empty for an unknown kind.
QString detailTableOfKind(int kind);

// Groups of field names, in any letter case.
bool isQtyField(const QString &name);
bool isAdjustmentField(const QString &name);
bool isMarkupField(const QString &name);
bool isAmountField(const QString &name);
bool isTotalField(const QString &name);
bool isDecimalField(const QString &name);

// The quantity-source words of typed quantities in the order in which they are checked and released.
const QStringList &qtySourceWords();
// Whether the text holds the word as a word of its own, in any letter case.
bool namesWord(const QString &text, const QString &word);
QString replaceWord(QString text, const QString &word, const QString &by);

} // namespace vynbillitemfields
