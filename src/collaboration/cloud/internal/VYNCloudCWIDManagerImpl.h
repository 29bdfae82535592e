#pragma once

#include "VYNCWIDManager.h"

#include <QMutex>
#include <QString>

// Record ids without a server: every record counts as held by this user and
// new ids count on from the largest id in any table of the project database.
class VYNCloudCWIDManagerImpl : public VYNCWIDManager
{
    Q_OBJECT

public:
    VYNCloudCWIDManagerImpl();
    ~VYNCloudCWIDManagerImpl() override;

    void setMode(int mode) override;
    void setProjectGuid(const QString &guid) override;
    // Keeps the model and scans it once.
    bool load(IVYNSQLiteModel *model) override;
    // Both scan the kept model again; without one the counter stays.
    bool reload(IVYNSQLiteModel *model) override;
    void refresh() override;
    bool checkOut(int moduleType, const QList<int> &ids) override;
    bool checkOut(int moduleType, int id, QString &info) override;
    bool checkIn(int moduleType, const QList<int> &ids) override;
    bool checkIn(int moduleType, int id) override;
    bool checkIn(int moduleType) override;
    int queryCheckOutState(int moduleType, int id, QString &info) override;
    VYNCheckStateType hasCheckOut(int moduleType, int id, bool autoCheckOut) override;
    bool checkInAll() override;
    bool syncCheckOutStates() override;
    bool isCheckedOut(int moduleType, int id) override;
    bool addCheckedOutIds(int moduleType, const QList<int> &ids) override;
    int genID(IVYNSQLiteModel *model) override;
    void removeNewItem(int moduleType, int id) override;

    // The largest record id of all tables but "sqlite_sequence", at least 0,
    // so that a project without records starts at 1.
    static int largestId(IVYNSQLiteModel *model);

public slots:
    void onNotify(const QString &msg);

private:
    int m_nextId = -1;
    QMutex m_idMutex;
    QString m_projectGuid;
    int m_mode = 0;
    IVYNSQLiteModel *m_model = nullptr;
};
