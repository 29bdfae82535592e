#pragma once

// Listener of a cell style object; called after the object changed.
class IKVDItemStyleDataChangeEvent
{
public:
    virtual void onStyleDataChanged() = 0;

protected:
    ~IKVDItemStyleDataChangeEvent() = default;
};
