#include "NRKEvents.h"

NRKQueryVarDataTypeImpl::~NRKQueryVarDataTypeImpl() = default;

void NRKQueryVarDataTypeImpl::onQueryVarDataType(const NRKNode &, quint8 &, void *)
{
}

NRKQueryVarValueImpl::~NRKQueryVarValueImpl() = default;

void NRKQueryVarValueImpl::onQueryVarValue(const NRKNode &, void *)
{
}

NRKTransTokenImpl::~NRKTransTokenImpl() = default;

void NRKTransTokenImpl::onTransToken(const NRKNode &, QString &, void *)
{
}
