#pragma once

#include "nrkengine_global.h"

#include "NRKData.h"
#include "NRKFunction.h"
#include "NRKNode.h"
#include "NRKUnknown.h"

#include <QString>

// Callbacks through which a parser asks its caller about the expression. The
// tag is the caller's own pointer, passed through unchanged.

// Asked for the data type of each variable; the type starts as ndtNull (any).
class NRKENGINE_EXPORT INRKQueryVarDataTypeEvent : public virtual INRKUnknown
{
public:
    virtual void onQueryVarDataType(const NRKNode &node, quint8 &dataType, void *tag) = 0;
};

// Asked for the value of each variable node during evaluation; the callback
// sets it with NRKVarNode::setAsFloat or setAsString.
class NRKENGINE_EXPORT INRKQueryVarValueEvent : public virtual INRKUnknown
{
public:
    virtual void onQueryVarValue(const NRKNode &node, void *tag) = 0;
};

// Called with each token and its text, which the callback may change.
class NRKENGINE_EXPORT INRKTransTokenEvent : public virtual INRKUnknown
{
public:
    virtual void onTransToken(const NRKNode &node, QString &text, void *tag) = 0;
};

// Asked while parsing whether a variable is a constant; true fixes its value.
class NRKENGINE_EXPORT INRKQueryConstValueEvent : public virtual INRKUnknown
{
public:
    virtual bool onQueryConstValue(const NRKNode &node, NRKData &value, void *tag) = 0;
};

// Asked while parsing for a function the engine's function centre lacks.
class NRKENGINE_EXPORT INRKQueryFunctionEvent : public virtual INRKUnknown
{
public:
    virtual NRKCustomFunction onQueryFunction(const QString &name, void *tag) = 0;
};

// Told of every node in evaluation order, after parsing and after evaluating.
class NRKENGINE_EXPORT INRKNodeMapInfos : public virtual INRKUnknown
{
public:
    virtual void onMapNode(const NRKNode &node, void *tag) = 0;
};

// Ready-made implementations that answer nothing; derive and override the callback.
class NRKENGINE_EXPORT NRKQueryVarDataTypeImpl : public virtual INRKQueryVarDataTypeEvent,
                                                 public virtual NRKUnknownImpl
{
public:
    ~NRKQueryVarDataTypeImpl() override;
    void onQueryVarDataType(const NRKNode &node, quint8 &dataType, void *tag) override;
};

class NRKENGINE_EXPORT NRKQueryVarValueImpl : public virtual INRKQueryVarValueEvent,
                                              public virtual NRKUnknownImpl
{
public:
    ~NRKQueryVarValueImpl() override;
    void onQueryVarValue(const NRKNode &node, void *tag) override;
};

class NRKENGINE_EXPORT NRKTransTokenImpl : public virtual INRKTransTokenEvent, public virtual NRKUnknownImpl
{
public:
    ~NRKTransTokenImpl() override;
    void onTransToken(const NRKNode &node, QString &text, void *tag) override;
};

using NRKQueryVarDataTypeEvent = NRKHandle<INRKQueryVarDataTypeEvent>;
using NRKQueryVarValueEvent = NRKHandle<INRKQueryVarValueEvent>;
using NRKTransTokenEvent = NRKHandle<INRKTransTokenEvent>;
using NRKQueryConstValueEvent = NRKHandle<INRKQueryConstValueEvent>;
using NRKQueryFunctionEvent = NRKHandle<INRKQueryFunctionEvent>;
using NRKNodeMapInfos = NRKHandle<INRKNodeMapInfos>;
