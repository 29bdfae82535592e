#pragma once

#include "IVYNSingleton.h"
#include "dbupgrade.h"
#include "vynproject_global.h"

#include <QList>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class VYNUpgradeTask;
class VYNUpgradeThread;

// Brings a versioned database (a project's, a rate library's, the user information)
// to the version of the program's template: merges the template's tables in, runs
// the registered steps newer than the database and writes the template's version.
// A failed run puts the file back as it was. One run at a time.
class VYNPROJECT_EXPORT VYNUpgradeHelper : public IVYNSingleton<VYNUpgradeHelper>
{
    friend class IVYNSingleton<VYNUpgradeHelper>;

public:
    enum VYNVerComResult { VerLower = -1, VerEqual = 0, VerHigher = 1 };
    enum VYNUpgradeResult {
        UpgradeSuccess = 0,
        UpgradeNotNeeded = 1,
        // The file is as it was before the run.
        UpgradeFailed = 2,
        // The database is newer than the program's template.
        UpgradeDBNewer = 3,
        UpgradeNotAllowed = 4
    };

    // Against "dbFile/project.db" of the program folder; type 2 for a project, 4 for a
    // project made from a received tender package. Steps run in a worker thread.
    VYNUpgradeResult upgradeProjecDB(const QString &file, dbUpgrade::VYNUpgradeType type);
    // Against the template user information; steps run in the calling thread.
    VYNUpgradeResult upgradeUserInfoDB(const QString &file);
    // Against the database of the standard rate library's archive in "dbFile".
    VYNUpgradeResult upgradeLibraryProjecDB(const QString &file);
    // Against the database of the archive "dbFile/<libraryId>.VYN".
    VYNUpgradeResult upgradeInnerRLProjecDB(const QString &file, const QString &libraryId);

    // A step joins the list of each kind of run it serves; the helper never owns it.
    void registUpgradeTask(VYNUpgradeTask *task);
    void unregistUpgradeTask(VYNUpgradeTask *task);

    // The version row of DatabaseInfo; empty when there is none.
    QString getDBVersion(const QSqlDatabase &db);

    // Compares dotted four-part versions part by part, numbers as numbers; a part
    // that is not a number counts as 0 and the first part only withFirstPart.
    // An empty left is lower, an empty right higher; "0.0.0.0" ranks above all.
    static VYNVerComResult compareTaskVersionStr(const QString &left, const QString &right, bool withFirstPart);

    // Refuses projects of product rule type 1 or 8 that have an expand column of
    // item type 2 with a formula, once the template is newer than "2.0.0.34".
    bool allowedUpgrade(const QSqlDatabase &db, const QSqlDatabase &templateDb);

protected:
    VYNUpgradeResult doUpgrade(const QString &file, const QString &templateFile, dbUpgrade::VYNUpgradeType type);
    VYNUpgradeResult upgradeTablesSchema(const QSqlDatabase &db, const QSqlDatabase &templateDb);
    VYNUpgradeResult createNewTable(const QString &table, const QSqlDatabase &db, const QSqlDatabase &templateDb);
    VYNUpgradeResult upgradeTableSchema(const QString &table, const QSqlDatabase &db, const QSqlDatabase &templateDb);
    VYNUpgradeResult copyData(const QString &table, const QSqlDatabase &db, const QSqlDatabase &sourceDb);
    bool isSameFields(const QString &table, const QSqlDatabase &db, const QSqlDatabase &templateDb);
    QStringList getFields(const QString &table, const QSqlDatabase &db);
    QList<VYNUpgradeTask *> &getTaskList(dbUpgrade::VYNUpgradeType type);
    bool InitDataBase(QSqlDatabase &db, const QString &file);
    VYNUpgradeResult updateVersion(const QSqlDatabase &db, const QString &version);

    VYNUpgradeResult doUpgradeInThread(const QSqlDatabase &db, const QSqlDatabase &templateDb,
                                       const QList<VYNUpgradeTask *> &tasks, const QString &lowVersion,
                                       dbUpgrade::VYNUpgradeType type);
    VYNUpgradeResult doUpgradeWithDialog(VYNUpgradeThread *thread);
    VYNUpgradeResult doUpgradeWithoutDialog(VYNUpgradeThread *thread);

private:
    VYNUpgradeHelper();
    ~VYNUpgradeHelper();

    VYNUpgradeResult upgradeArchiveDB(const QString &file, const QString &archive);
    VYNUpgradeResult runSteps(const QSqlDatabase &db, const QSqlDatabase &templateDb, dbUpgrade::VYNUpgradeType type,
                              const QString &dbVersion);

    QList<VYNUpgradeTask *> m_userInfoTasks;
    QList<VYNUpgradeTask *> m_projectTasks;
    QList<VYNUpgradeTask *> m_tenderSourceTasks;
    bool m_showDialog = true;
    bool m_useThread = true;
};
