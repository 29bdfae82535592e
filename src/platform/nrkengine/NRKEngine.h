#pragma once

#include "nrkengine_global.h"

#include "NRKFunction.h"
#include "NRKParser.h"
#include "NRKUnknown.h"

#include <QString>

class NRKENGINE_EXPORT INRKEngine : public virtual INRKUnknown
{
public:
    virtual QString name() const = 0;
    virtual NRKFunctionCenter functionCenter() = 0;
    virtual NRKParser createParser() = 0;
};

// A handle of a process-wide engine; engines are never deleted.
class NRKENGINE_EXPORT NRKEngine
{
public:
    NRKEngine() = default;
    explicit NRKEngine(INRKEngine *engine)
        : m_engine(engine)
    {
    }

    bool isNull() const { return m_engine == nullptr; }
    operator INRKEngine *() const { return m_engine; }

    QString name() const;
    // A null centre for an empty handle.
    NRKFunctionCenter functionCenter() const;
    // Throws NRKException for an empty handle.
    NRKParser createParser() const;

private:
    INRKEngine *m_engine = nullptr;
};

// The engine of that name, made on first request; functions registered with an
// engine are seen by every parser it creates.
NRKENGINE_EXPORT NRKEngine nrkEngine(const QString &name);
