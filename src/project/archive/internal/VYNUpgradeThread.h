#pragma once

#include "dbupgrade.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QThread>

class VYNUpgradeTask;

// Runs the steps of one upgrade run that are newer than the database, in list order,
// while the calling thread waits; the first failing step ends the run.
class VYNUpgradeThread : public QThread
{
    Q_OBJECT

public:
    VYNUpgradeThread(const QSqlDatabase &db, const QSqlDatabase &templateDb, const QList<VYNUpgradeTask *> &tasks,
                     const QString &lowVersion, dbUpgrade::VYNUpgradeType type);
    ~VYNUpgradeThread() override;

    bool isSucceeded() const;

protected:
    void run() override;

private:
    bool runSteps(const QSqlDatabase &db, const QSqlDatabase &templateDb);

    QSqlDatabase m_db;
    QSqlDatabase m_templateDB;
    QList<VYNUpgradeTask *> m_lstUpgrades;
    QString m_lowVersion;
    bool m_succeeded = false;
    dbUpgrade::VYNUpgradeType m_upgradeType;
};
