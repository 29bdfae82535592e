#pragma once

#include "vyncollaboration_global.h"

#include "VYNCheckInOutTypes.h"

#include <QList>
#include <QObject>

class IVYNSQLiteModel;

// The record-id manager of one project GUID: checks records out and in on the
// server per module type and knows which records this client holds.
class VYNCOLLABORATION_EXPORT VYNCWIDManager : public QObject
{
    Q_OBJECT

public:
    VYNCWIDManager();
    ~VYNCWIDManager() override;

    virtual void setMode(int mode) = 0;
    virtual void setProjectGuid(const QString &guid) = 0;
    virtual bool load(IVYNSQLiteModel *model) = 0;
    virtual bool reload(IVYNSQLiteModel *model) = 0;
    virtual bool checkOut(int moduleType, const QList<int> &ids) = 0;
    virtual bool checkOut(int moduleType, int id, QString &info) = 0;
    virtual bool checkIn(int moduleType, const QList<int> &ids) = 0;
    virtual bool checkIn(int moduleType, int id) = 0;
    virtual bool checkIn(int moduleType) = 0;
    // info receives the holder as formatUserAt of his name and place.
    virtual int queryCheckOutState(int moduleType, int id, QString &info) = 0;
    virtual VYNCheckStateType hasCheckOut(int moduleType, int id, bool autoCheckOut) = 0;
    virtual bool checkInAll() = 0;
    virtual bool syncCheckOutStates() = 0;
    virtual bool isCheckedOut(int moduleType, int id) = 0;
    virtual bool addCheckedOutIds(int moduleType, const QList<int> &ids) = 0;
    virtual void refresh() = 0;
    // The next record id of the project, one sequence for all its tables; -1
    // when none can be had. Calls are serialised by the manager.
    virtual int genID(IVYNSQLiteModel *model) = 0;
    // Takes the id out of the module's list of records this client created.
    virtual void removeNewItem(int moduleType, int id) = 0;

signals:
    void changed();
};
