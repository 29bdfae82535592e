#pragma once

#include "VYNFlags.h"
#include "dbupgrade.h"
#include "projectinfo.h"
#include "vynproject_global.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

class QSqlRecord;

// One upgrade step: brings a database to version() for the kinds of run it serves.
// Each step class has one static instance that registers itself with VYNUpgradeHelper.
class VYNPROJECT_EXPORT VYNUpgradeTask
{
public:
    VYNUpgradeTask();
    VYNUpgradeTask(const VYNUpgradeTask &other);
    VYNUpgradeTask &operator=(const VYNUpgradeTask &other);
    virtual ~VYNUpgradeTask();

    // The base runs updateValue() in one transaction on the database being upgraded.
    virtual bool upgrade(const QSqlDatabase &db, const QSqlDatabase &templateDb);
    virtual QString version() = 0;

    VYNFlags<dbUpgrade::VYNUpgradeType> getUpgradeTypes() const;
    VYNFlags<dbUpgrade::VYNUpgradeType> curUpgradeTypes() const;
    void setCurUpgradeTypes(VYNFlags<dbUpgrade::VYNUpgradeType> types);
    const QString &getLastError() const;

    void loadDatabase(QSqlDatabase db, QSqlDatabase templateDb);
    // Drops the handles, so that the run's connections can be removed.
    void releaseDatabase();
    bool upgradeFile(const QSqlDatabase &db, const QSqlDatabase &templateDb);

protected:
    virtual bool updateValue();
    // The columns that tell a template row from the others; "ItemID" unless a step says otherwise.
    virtual QStringList getTableKeyFields(const QString &table);

    // Rebuilds the table after the template's definition, keeping the values of the common columns.
    bool AlterTable(const QString &table, const QSqlDatabase &db, const QSqlDatabase &templateDb);
    // Adds the template rows (those matching the condition, when given) that the database lacks by key.
    bool addRecordsFromTemplateTable(const QString &table, QString condition);
    // value is a literal SQL value: a number, or text already in quotes.
    bool isRecordExisted(const QString &table, const QString &field, const QString &value);
    bool isRecordExisted(const QString &table, QStringList keyFields, QStringList keyValues);
    QStringList getTablefields(const QString &table);
    QString getSqlMarks(QStringList fields);
    QStringList getTableKeyFieldValues(const QSqlRecord &record, QStringList keyFields);
    bool isTriggerExisted(const QString &name);
    int curProductRuleType();
    // psNone when the project information cannot be read.
    projectinfo::VYNProjectState curProjectState();
    QString optimizeString(QString text);
    bool isRLProject();
    bool isTenderSubmission();
    bool isInnerRLProject();
    // Numbers recno from 0 in its present order.
    bool updateRecno(const QString &table, const QString &keyField);
    int getRecordCount(const QString &table);
    bool isPublishOrAddendum();

    VYNFlags<dbUpgrade::VYNUpgradeType> m_upgradeTypes;
    VYNFlags<dbUpgrade::VYNUpgradeType> m_curUpgradeTypes;
    QString m_lastError;
    QSqlDatabase m_db;
    QSqlQuery m_query;
    QSqlDatabase m_templateDB;
    QSqlQuery m_templateQuery;

private:
    int projectTypeAndGuid(QString *guid);
};
