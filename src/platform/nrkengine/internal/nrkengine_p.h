#pragma once

#include "NRKData.h"
#include "NRKFunction.h"
#include "NRKNode.h"

#include <QHash>
#include <QReadWriteLock>
#include <QString>

#include <vector>

struct NRKNodeData
{
    const QString *source = nullptr; // the parser's copy of the expression
    int type = nntNone;
    int position = 0;
    int length = 0;
    int nameOffset = 0; // a variable's name within the token ("[" of a bracketed one)
    int nameLength = 0;
    QChar op;           // operators: + - * / ^ ; 'n' negates, 'p' is a unary plus
    int argCount = 0;   // functions
    quint8 declaredType = ndtNull;
    NRKData value;
    NRKCustomFunction function;

    QString text() const { return source->mid(position, length); }
    QString name() const { return source->mid(position + nameOffset, nameLength); }
};

struct NRKFunctionCenterPrivate
{
    mutable QReadWriteLock lock;
    QHash<QString, NRKCustomFunction> functions; // by lower-case name
};
