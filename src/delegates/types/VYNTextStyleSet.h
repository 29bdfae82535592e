#pragma once

#include "vynbusinessdelegates_global.h"

#include <QHash>

struct VYNTextStyle;

// Text styles by item type; the set owns the styles added to it.
class VYNBUSINESSDELEGATES_EXPORT VYNTextStyleSet
{
public:
    VYNTextStyleSet() = default;
    VYNTextStyleSet(const VYNTextStyleSet &) = delete;
    VYNTextStyleSet &operator=(const VYNTextStyleSet &) = delete;
    // The styles move with the set: each is deleted exactly once.
    VYNTextStyleSet(VYNTextStyleSet &&other) noexcept;
    VYNTextStyleSet &operator=(VYNTextStyleSet &&other) noexcept;
    ~VYNTextStyleSet();

    // A style already stored under the type is replaced, not deleted: the caller disposes of it.
    void addTextStyle(int type, VYNTextStyle *style);
    // Null when none was added for the type; type 9 shares the style of type 1.
    VYNTextStyle *getTextStyle(int type) const;

private:
    QHash<int, VYNTextStyle *> m_styles;
};
