#pragma once

#include <NRKEvents.h>
#include <NRKParser.h>

#include <QMap>
#include <QString>

// Drives one engine parser and answers its callbacks. Lives on the stack of the
// operation that uses it; the engine only counts references to it.
class VYNParseArithmeticPrivate : public virtual NRKQueryVarDataTypeImpl,
                                  public virtual NRKQueryVarValueImpl,
                                  public virtual NRKTransTokenImpl
{
public:
    explicit VYNParseArithmeticPrivate(QMap<QString, double> *varMap = nullptr);
    ~VYNParseArithmeticPrivate() override;

    // False, with value 0, when the engine fails; false with value untouched for
    // a result that is not a number.
    bool evaluate(const QString &text, double &value);

    void onQueryVarDataType(const NRKNode &node, quint8 &dataType, void *tag) override;
    void onQueryVarValue(const NRKNode &node, void *tag) override;
    void onTransToken(const NRKNode &node, QString &text, void *tag) override;

    QMap<QString, double> *varMap;
    NRKParser parser;
};
