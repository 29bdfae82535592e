#pragma once

// Asked by a grid style before any column of its grid may be dragged; the
// frame that owns the grid answers.
class IVYNGridStyleQueryMoveSection
{
public:
    virtual ~IVYNGridStyleQueryMoveSection() = default;
    virtual bool canMoveSection() = 0;
};
