#pragma once

#include <QVariant>
#include <QtGlobal>

class VYNRowLayout;

// The values of one row in one allocation: a bit per position that holds a value
// of its own and, in position order, only those values. A position without a bit
// reads as its layout's absent value, so the many null columns of a row cost a bit each.
namespace vynrowblock {

struct Block
{
    const VYNRowLayout *layout;
    quint32 used;
    quint32 capacity;
};

Block *create(const VYNRowLayout *layout, int capacity);
void destroy(Block *block);
// A block of the same layout holding copies of the same values, sized to them.
Block *clone(const Block *block);
// The row's own value at the position, null when the position reads as absent.
const QVariant *find(const Block *block, int position);
QVariant value(const Block *block, int position);
// Where value() reads from, without a copy; null for a position beyond the layout.
const QVariant *at(const Block *block, int position);
bool isNull(const Block *block, int position);
// Keeps the value as given (a null of another type than the absent one included);
// positions beyond the layout are ignored. The block may move.
void set(Block *&block, int position, const QVariant &value);
// The position reads as absent again.
void clear(Block *block, int position);
// Appends a value at a position above every one set so far, into reserved room.
void appendInOrder(Block *block, int position, QVariant &&value);

} // namespace vynrowblock
