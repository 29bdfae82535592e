#include "NRKEngine.h"

#include "NRKException.h"
#include "nrkengine_p.h"

#include <QHash>
#include <QMutex>

namespace {

class NRKEngineImpl final : public INRKEngine
{
public:
    explicit NRKEngineImpl(const QString &name)
        : m_name(name)
    {
    }

    // Engines live as long as the process.
    int addRef() override { return 1; }
    int release() override { return 1; }

    QString name() const override { return m_name; }
    NRKFunctionCenter functionCenter() override { return NRKFunctionCenter(&m_functions); }
    NRKParser createParser() override { return NRKParser(NRKFunctionCenter(&m_functions)); }

private:
    QString m_name;
    NRKFunctionCenterPrivate m_functions;
};

} // namespace

QString NRKEngine::name() const
{
    return m_engine ? m_engine->name() : QString();
}

NRKFunctionCenter NRKEngine::functionCenter() const
{
    return m_engine ? m_engine->functionCenter() : NRKFunctionCenter();
}

NRKParser NRKEngine::createParser() const
{
    if (!m_engine)
        throw NRKException(QStringLiteral("no engine to create a parser"));
    return m_engine->createParser();
}

NRKEngine nrkEngine(const QString &name)
{
    static QMutex mutex;
    // Never deleted: functions registered with an engine may live in libraries
    // that are unloaded before static objects are destroyed at exit.
    static auto *engines = new QHash<QString, NRKEngineImpl *>();
    QMutexLocker locker(&mutex);
    NRKEngineImpl *&engine = (*engines)[name];
    if (!engine)
        engine = new NRKEngineImpl(name);
    return NRKEngine(engine);
}
