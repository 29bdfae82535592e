#pragma once

#include "kvdcommon_global.h"

#include <QUuid>

#include <atomic>

// A reference-counted object: it starts with one reference, held by whoever
// created it, and deletes itself when Release drops the count to zero.
class KVDCOMMON_EXPORT GInterfaceObject
{
public:
    GInterfaceObject();
    GInterfaceObject(const GInterfaceObject &) = delete;
    GInterfaceObject &operator=(const GInterfaceObject &) = delete;

    // True and *object set (with a new reference) when the object offers iid.
    virtual bool QueryInterface(const QUuid &iid, void **object);
    virtual long AddRef();
    virtual long Release();
    virtual ~GInterfaceObject();

    static QUuid interfaceId();

protected:
    virtual bool _QueryInterface(const QUuid &iid, void **object);
    virtual long _AddRef();
    virtual long _Release();

private:
    std::atomic<long> m_refCount{1};
};
