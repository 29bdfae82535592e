#pragma once

#include <QList>

class IKVDKVDCooperativeOfficeEvent;

class KVDCooperativeOfficePrivate
{
public:
    virtual ~KVDCooperativeOfficePrivate() = default;

    QList<IKVDKVDCooperativeOfficeEvent *> observers;
    bool canEditCellSameTime = true;
};
