#include "NRKNode.h"

#include "nrkengine_p.h"

int NRKNode::nodeType() const
{
    return d ? d->type : nntNone;
}

QString NRKNode::text() const
{
    return d ? d->text() : QString();
}

int NRKNode::position() const
{
    return d ? d->position : -1;
}

int NRKNode::length() const
{
    return d ? d->length : 0;
}

NRKData NRKNode::value() const
{
    return d ? d->value : NRKData();
}

NRKVarNode::NRKVarNode(const NRKNode &node)
    : NRKNode(node.nodeType() == nntVar ? node.data() : nullptr)
{
}

QString NRKVarNode::varCode() const
{
    return d ? d->name() : QString();
}

quint8 NRKVarNode::dataType() const
{
    return d ? d->declaredType : quint8(ndtNull);
}

void NRKVarNode::setDataType(quint8 dataType)
{
    if (d)
        d->declaredType = dataType;
}

void NRKVarNode::setAsFloat(double value)
{
    if (d)
        d->value.setAsFloat(value);
}

void NRKVarNode::setAsString(const QString &value)
{
    if (d)
        d->value.setAsString(value);
}
