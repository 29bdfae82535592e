#pragma once

#include "libxl.h"

namespace libxl {

// A font of a book; the book owns it.
class IFontT
{
public:
    virtual int size() const = 0;
    virtual bool setSize(int size) = 0;
    virtual bool italic() const = 0;
    virtual void setItalic(bool italic) = 0;
    virtual bool strikeOut() const = 0;
    virtual void setStrikeOut(bool strikeOut) = 0;
    virtual int color() const = 0;
    virtual void setColor(int color) = 0;
    virtual bool bold() const = 0;
    virtual void setBold(bool bold) = 0;
    virtual Underline underline() const = 0;
    virtual void setUnderline(Underline underline) = 0;
    virtual const wchar_t *name() const = 0;
    virtual bool setName(const wchar_t *name) = 0;

protected:
    virtual ~IFontT() = default;
};

} // namespace libxl
