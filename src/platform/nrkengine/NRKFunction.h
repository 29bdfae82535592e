#pragma once

#include "nrkengine_global.h"

#include "NRKData.h"
#include "NRKUnknown.h"

#include <QString>

#include <memory>
#include <vector>

// The arguments of one call of a function, left to right.
class NRKENGINE_EXPORT NRKParamList
{
public:
    int count() const { return int(m_items.size()); }
    // Throws NRKException for an index out of range.
    const NRKData &item(int index) const;
    void append(const NRKData &item) { m_items.push_back(item); }

private:
    std::vector<NRKData> m_items;
};

class NRKENGINE_EXPORT INRKFunction : public virtual INRKUnknown
{
public:
    // The name expressions call it by, letter case ignored.
    virtual QString name() const = 0;
    virtual quint8 resultType() const = 0;
    // 1 when the function takes these arguments, 0 when not.
    virtual int matchParams(const NRKParamList &params) = 0;
    virtual void evaluate(const NRKParamList &params, NRKData &result) = 0;
};

class NRKENGINE_EXPORT INRKCustomFunction : public virtual INRKFunction
{
};

// Base of custom functions: deletes itself when the last reference goes, so it
// must be made with new. Takes any arguments and gives no value until overridden.
class NRKENGINE_EXPORT CNRKCustomFunction : public virtual INRKCustomFunction
{
public:
    CNRKCustomFunction() = default;
    CNRKCustomFunction(const CNRKCustomFunction &) = delete;
    CNRKCustomFunction &operator=(const CNRKCustomFunction &) = delete;

    int addRef() override;
    int release() override;

    QString name() const override;
    quint8 resultType() const override;
    int matchParams(const NRKParamList &params) override;
    void evaluate(const NRKParamList &params, NRKData &result) override;

protected:
    ~CNRKCustomFunction() override;

private:
    std::atomic<int> m_refCount{0};
};

using NRKCustomFunction = NRKHandle<INRKCustomFunction>;

struct NRKFunctionCenterPrivate;

// The custom functions of one engine, shared by every parser of that engine
// and safe to use from several threads.
class NRKENGINE_EXPORT NRKFunctionCenter
{
public:
    NRKFunctionCenter() = default;
    explicit NRKFunctionCenter(NRKFunctionCenterPrivate *d)
        : d(d)
    {
    }

    bool isNull() const { return d == nullptr; }
    // False for an empty function or name, or a name another function holds.
    bool Register(const NRKCustomFunction &function);
    // False when the function is not registered.
    bool unregister(const NRKCustomFunction &function);
    // Empty when no function has the name.
    NRKCustomFunction find(const QString &name) const;

private:
    NRKFunctionCenterPrivate *d = nullptr;
};
