#pragma once

#include "vynbusinessdelegates_global.h"

#include <QMap>
#include <QSet>

class IVYNSQLiteModel;
class VYNBusinessDelegate;

// The base of every delegate registry: delegates by id, each made on its first
// request and owned by the registry until it is destroyed.
class VYNBUSINESSDELEGATES_EXPORT VYNBusinessDelegates
{
public:
    explicit VYNBusinessDelegates(IVYNSQLiteModel *model);
    VYNBusinessDelegates(const VYNBusinessDelegates &) = delete;
    VYNBusinessDelegates &operator=(const VYNBusinessDelegates &) = delete;
    // Deletes the delegates in ascending id order.
    virtual ~VYNBusinessDelegates();

    // The delegate of the id, made by createDelegate and initialised on the
    // first request. Null when none could be made, and for a request of an id
    // whose delegate is still being made (an initialisation asking for itself).
    VYNBusinessDelegate *delegate(int id);
    IVYNSQLiteModel *model() const;

protected:
    // The base makes a plain delegate over the model for any id; derived
    // registries make their own classes and fall back to this.
    virtual VYNBusinessDelegate *createDelegate(int id);

private:
    IVYNSQLiteModel *m_model;
    QMap<int, VYNBusinessDelegate *> m_delegates;
    QSet<int> m_creating;
};
