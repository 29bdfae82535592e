#include "vynrowblock.h"

#include "VYNRowLayout.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace vynrowblock {

namespace {

quint64 *bits(const Block *block)
{
    return reinterpret_cast<quint64 *>(const_cast<Block *>(block) + 1);
}

QVariant *valuesOf(const Block *block)
{
    return reinterpret_cast<QVariant *>(bits(block) + block->layout->words());
}

size_t bytesFor(const VYNRowLayout *layout, int capacity)
{
    return sizeof(Block) + sizeof(quint64) * size_t(layout->words()) + sizeof(QVariant) * size_t(capacity);
}

bool has(const Block *block, int position)
{
    return (bits(block)[position >> 6] >> (position & 63)) & 1U;
}

// Counted in place: without a popcount instruction among the build's targets the
// builtin becomes a library call on every value looked up.
int bitCount(quint64 x)
{
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return int((x * 0x0101010101010101ULL) >> 56);
}

// How many positions below this one hold a value: the slot of the position.
int rank(const Block *block, int position)
{
    const quint64 *words = bits(block);
    int result = 0;
    for (int w = 0; w < (position >> 6); ++w)
        result += bitCount(words[w]);
    const int bit = position & 63;
    if (bit != 0)
        result += bitCount(words[position >> 6] & ((quint64(1) << bit) - 1));
    return result;
}

} // namespace

Block *create(const VYNRowLayout *layout, int capacity)
{
    void *memory = std::malloc(bytesFor(layout, capacity));
    if (!memory)
        throw std::bad_alloc();
    auto *block = static_cast<Block *>(memory);
    layout->ref();
    block->layout = layout;
    block->used = 0;
    block->capacity = quint32(capacity);
    std::memset(bits(block), 0, sizeof(quint64) * size_t(layout->words()));
    return block;
}

void destroy(Block *block)
{
    if (!block)
        return;
    QVariant *values = valuesOf(block);
    for (quint32 i = 0; i < block->used; ++i)
        values[i].~QVariant();
    const VYNRowLayout *layout = block->layout;
    std::free(block);
    layout->deref();
}

Block *clone(const Block *block)
{
    Block *copy = create(block->layout, int(block->used));
    std::memcpy(bits(copy), bits(block), sizeof(quint64) * size_t(block->layout->words()));
    const QVariant *from = valuesOf(block);
    QVariant *to = valuesOf(copy);
    for (quint32 i = 0; i < block->used; ++i)
        new (to + i) QVariant(from[i]);
    copy->used = block->used;
    return copy;
}

const QVariant *find(const Block *block, int position)
{
    if (position < 0 || position >= block->layout->count() || !has(block, position))
        return nullptr;
    return valuesOf(block) + rank(block, position);
}

QVariant value(const Block *block, int position)
{
    if (position < 0 || position >= block->layout->count())
        return QVariant();
    if (!has(block, position))
        return block->layout->absent(position);
    return valuesOf(block)[rank(block, position)];
}

const QVariant *at(const Block *block, int position)
{
    if (position < 0 || position >= block->layout->count())
        return nullptr;
    if (!has(block, position))
        return &block->layout->absent(position);
    return valuesOf(block) + rank(block, position);
}

bool isNull(const Block *block, int position)
{
    if (position < 0 || position >= block->layout->count())
        return true;
    if (!has(block, position))
        return block->layout->absent(position).isNull();
    return valuesOf(block)[rank(block, position)].isNull();
}

void set(Block *&block, int position, const QVariant &value)
{
    if (position < 0 || position >= block->layout->count())
        return;
    const int slot = rank(block, position);
    if (has(block, position)) {
        valuesOf(block)[slot] = value;
        return;
    }
    if (block->used == block->capacity) {
        // Values are relocatable, so a larger block takes them over byte for byte.
        const quint32 capacity = block->capacity + 2;
        Block *grown = static_cast<Block *>(std::realloc(block, bytesFor(block->layout, int(capacity))));
        if (!grown)
            throw std::bad_alloc();
        block = grown;
        block->capacity = capacity;
    }
    QVariant *values = valuesOf(block);
    std::memmove(static_cast<void *>(values + slot + 1), static_cast<const void *>(values + slot),
                 sizeof(QVariant) * (block->used - quint32(slot)));
    new (values + slot) QVariant(value);
    ++block->used;
    bits(block)[position >> 6] |= quint64(1) << (position & 63);
}

void clear(Block *block, int position)
{
    if (position < 0 || position >= block->layout->count() || !has(block, position))
        return;
    const int slot = rank(block, position);
    QVariant *values = valuesOf(block);
    values[slot].~QVariant();
    std::memmove(static_cast<void *>(values + slot), static_cast<const void *>(values + slot + 1),
                 sizeof(QVariant) * (block->used - quint32(slot) - 1));
    --block->used;
    bits(block)[position >> 6] &= ~(quint64(1) << (position & 63));
}

void appendInOrder(Block *block, int position, QVariant &&value)
{
    new (valuesOf(block) + block->used) QVariant(std::move(value));
    ++block->used;
    bits(block)[position >> 6] |= quint64(1) << (position & 63);
}

} // namespace vynrowblock
