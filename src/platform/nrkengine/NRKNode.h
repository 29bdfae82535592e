#pragma once

#include "nrkengine_global.h"

#include "NRKData.h"

#include <QString>

enum NRKNodeType {
    nntNone = -1,
    nntConst = 0,
    nntVar = 1,
    nntFunction = 2,
    nntOperator = 3,
    nntPunctuation = 4, // "(", ")" and ","
};

struct NRKNodeData;

// A token or tree node of a parsed expression. Valid while its parser lives and
// keeps the expression.
class NRKENGINE_EXPORT NRKNode
{
public:
    NRKNode() = default;
    explicit NRKNode(NRKNodeData *data)
        : d(data)
    {
    }

    bool isNull() const { return d == nullptr; }
    int nodeType() const;
    // The node's text as written in the expression.
    QString text() const;
    int position() const;
    int length() const;
    // The value of the node's last evaluation (a constant's value after parsing).
    NRKData value() const;

    NRKNodeData *data() const { return d; }

protected:
    NRKNodeData *d = nullptr;
};

class NRKENGINE_EXPORT NRKVarNode : public NRKNode
{
public:
    NRKVarNode() = default;
    // Null unless the node is a variable.
    explicit NRKVarNode(const NRKNode &node);

    // The name without the brackets of a "[name]" variable.
    QString varCode() const;
    quint8 dataType() const;
    void setDataType(quint8 dataType);
    void setAsFloat(double value);
    void setAsString(const QString &value);
};
