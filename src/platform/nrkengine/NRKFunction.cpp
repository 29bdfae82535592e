#include "NRKFunction.h"

#include "NRKException.h"

#include "nrkengine_p.h"

const NRKData &NRKParamList::item(int index) const
{
    if (index < 0 || index >= count())
        throw NRKException(QStringLiteral("parameter %1 of %2 does not exist").arg(index).arg(count()));
    return m_items[size_t(index)];
}

CNRKCustomFunction::~CNRKCustomFunction() = default;

int CNRKCustomFunction::addRef()
{
    return ++m_refCount;
}

int CNRKCustomFunction::release()
{
    const int left = --m_refCount;
    if (left == 0)
        delete this;
    return left;
}

QString CNRKCustomFunction::name() const
{
    return QString();
}

quint8 CNRKCustomFunction::resultType() const
{
    return ndtFloat;
}

int CNRKCustomFunction::matchParams(const NRKParamList &)
{
    return 1;
}

void CNRKCustomFunction::evaluate(const NRKParamList &, NRKData &)
{
}

bool NRKFunctionCenter::Register(const NRKCustomFunction &function)
{
    if (!d || !function)
        return false;
    const QString key = function->name().toLower();
    if (key.isEmpty())
        return false;
    QWriteLocker locker(&d->lock);
    const auto found = d->functions.constFind(key);
    if (found != d->functions.cend())
        return found.value().get() == function.get();
    d->functions.insert(key, function);
    return true;
}

bool NRKFunctionCenter::unregister(const NRKCustomFunction &function)
{
    if (!d || !function)
        return false;
    NRKCustomFunction removed; // released after the lock, in case it deletes itself
    QWriteLocker locker(&d->lock);
    for (auto it = d->functions.begin(); it != d->functions.end(); ++it) {
        if (it.value().get() == function.get()) {
            removed = it.value();
            d->functions.erase(it);
            return true;
        }
    }
    return false;
}

NRKCustomFunction NRKFunctionCenter::find(const QString &name) const
{
    if (!d)
        return {};
    QReadLocker locker(&d->lock);
    return d->functions.value(name.toLower());
}
