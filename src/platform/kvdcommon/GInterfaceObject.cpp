#include "GInterfaceObject.h"

GInterfaceObject::GInterfaceObject() = default;

GInterfaceObject::~GInterfaceObject() = default;

bool GInterfaceObject::QueryInterface(const QUuid &iid, void **object)
{
    return _QueryInterface(iid, object);
}

long GInterfaceObject::AddRef()
{
    return _AddRef();
}

long GInterfaceObject::Release()
{
    return _Release();
}

QUuid GInterfaceObject::interfaceId()
{
    return QUuid(0x6b1f0c52, 0x3a4e, 0x4d2b, 0x9c, 0x61, 0x2e, 0x7d, 0x10, 0x58, 0xa4, 0x93);
}

bool GInterfaceObject::_QueryInterface(const QUuid &iid, void **object)
{
    if (!object)
        return false;
    if (iid == interfaceId()) {
        *object = this;
        _AddRef();
        return true;
    }
    *object = nullptr;
    return false;
}

long GInterfaceObject::_AddRef()
{
    return ++m_refCount;
}

long GInterfaceObject::_Release()
{
    const long left = --m_refCount;
    if (left == 0)
        delete this;
    return left;
}
