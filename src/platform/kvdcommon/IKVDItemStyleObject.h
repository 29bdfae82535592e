#pragma once

#include "KVDItemStyleState.h"

#include <QVariant>

class IKVDItemStyleDataChangeEvent;

// A cell style object shared by the cells of a model: it answers a value per
// role (9 text colour, 262 packed text margins) for a cell state and tells its
// listeners when it changed.
class IKVDItemStyleObject
{
public:
    virtual ~IKVDItemStyleObject() = default;
    virtual QVariant value(int role, const KVDItemStyleState &state) const = 0;
    virtual void addChangeListener(IKVDItemStyleDataChangeEvent *listener) = 0;
    virtual void removeChangeListener(IKVDItemStyleDataChangeEvent *listener) = 0;
};
