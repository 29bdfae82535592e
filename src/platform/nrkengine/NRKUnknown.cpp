#include "NRKUnknown.h"

INRKUnknown::~INRKUnknown() = default;

int NRKUnknownImpl::addRef()
{
    return ++m_refCount;
}

int NRKUnknownImpl::release()
{
    return --m_refCount;
}
