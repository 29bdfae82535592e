#include "VYNParseArithmeticPrivate.h"

#include "VYNException.h"

#include <NRKEngine.h>

VYNParseArithmeticPrivate::VYNParseArithmeticPrivate(QMap<QString, double> *varMap)
    : varMap(varMap)
    , parser(nrkEngine(QString()).createParser())
{
    parser.setOnQueryVarValue(NRKQueryVarValueEvent(this));
}

VYNParseArithmeticPrivate::~VYNParseArithmeticPrivate() = default;

bool VYNParseArithmeticPrivate::evaluate(const QString &text, double &value)
{
    try {
        parser.setExpression(text, NRKQueryVarDataTypeEvent(this), NRKQueryConstValueEvent(), nullptr,
                             NRKNodeMapInfos(nullptr), NRKQueryFunctionEvent());
        parser.evaluate(NRKQueryVarDataTypeEvent(), nullptr, NRKNodeMapInfos(nullptr));
        const NRKData result = parser.result();
        if (result.isNull())
            return false;
        switch (result.dataType()) {
        case ndtInteger:
        case ndtFloat:
        case ndtCurrency:
        case ndtNumeric:
            value = result.asFloat();
            return true;
        default:
            return false;
        }
    } catch (...) {
        value = 0.0;
        return false;
    }
}

void VYNParseArithmeticPrivate::onQueryVarDataType(const NRKNode &node, quint8 &dataType, void *)
{
    if (node.nodeType() == nntVar)
        dataType = ndtFloat;
}

void VYNParseArithmeticPrivate::onQueryVarValue(const NRKNode &node, void *)
{
    if (node.nodeType() != nntVar)
        return;
    NRKVarNode var(node);
    bool found = false;
    if (varMap) {
        const QString code = var.varCode();
        for (auto it = varMap->cbegin(); it != varMap->cend(); ++it) {
            if (it.key().compare(code, Qt::CaseInsensitive) == 0) {
                var.setAsFloat(it.value());
                found = true;
            }
        }
    }
    // A variable left after substitution has no value: the evaluation fails.
    if (!found) {
        VYNException error("VYNParseArithmeticPrivate queryVarValue error");
        error.initBaseInfo(__FILE__, "VYNParseArithmeticPrivate::queryVarValue", __LINE__);
        throw error;
    }
}

void VYNParseArithmeticPrivate::onTransToken(const NRKNode &node, QString &text, void *tag)
{
    if (node.nodeType() == nntVar && tag)
        static_cast<QStringList *>(tag)->append(text);
}
