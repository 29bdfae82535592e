#pragma once

#include "vyndbcontrol_global.h"

#include "IVYNTableViewCopyObserver.h"

#include <QList>
#include <QObject>

// The grids that take part in the copy-state broadcast; the observers are not owned.
class VYNDBCONTROL_EXPORT VYNTableViewCopyContainer : public QObject
{
    Q_OBJECT
public:
    explicit VYNTableViewCopyContainer(QObject *parent);
    ~VYNTableViewCopyContainer() override;

    void addObserver(IVYNTableViewCopyObserver *observer);
    void removeObserver(IVYNTableViewCopyObserver *observer);
    void notifyChanged(QObject *sender, bool copying);

private:
    QList<IVYNTableViewCopyObserver *> m_observers;
};
