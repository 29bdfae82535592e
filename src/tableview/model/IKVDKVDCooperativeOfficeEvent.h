#pragma once

class IKVDCooperativeOfficeInterface;
class KVDEditData;

// What a cooperative office attaches to and notifies.
class IKVDKVDCooperativeOfficeEvent
{
public:
    virtual IKVDCooperativeOfficeInterface *getCooperativeOfficeIntf() const = 0;
    virtual void onReceiveEditEvent(KVDEditData *data) = 0;

protected:
    ~IKVDKVDCooperativeOfficeEvent() = default;
};
