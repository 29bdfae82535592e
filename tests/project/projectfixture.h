#pragma once

#include "projecttesthelpers.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNCWLogin.h"
#include "VYNProject.h"
#include "VYNRole.h"
#include "VYNUser.h"

#include <memory>

namespace projecttest {

// An archive made from the template, opened as the application opens projects:
// into a working folder, in memory, with the test back end handing out ids.
class ProjectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        archive = makeArchive(dir.path(), QStringLiteral("Tower"), guid, QStringLiteral("secret"), extraSql());
        ASSERT_FALSE(archive.isEmpty());
        project = open();
        ASSERT_TRUE(project);
    }

    void TearDown() override
    {
        project.reset();
        if (m_user)
            m_user->setRole(nullptr);
        m_role.reset();
        VYNCollaborator::delInstance();
    }

    // SQL run on the database before it is packed.
    virtual QByteArray extraSql() const { return QByteArray(); }

    std::unique_ptr<VYNProject> open()
    {
        const QString work = dir.filePath(QStringLiteral("work%1").arg(++m_opened));
        QDir().mkpath(work);
        return std::make_unique<VYNProject>(archive, nullptr, work, true, false, true);
    }

    IVYNTable *table(const char *name) { return project->DatabaseModel()->findTable(QLatin1String(name)); }

    IVYNRecordPtr addRow(const char *tableName, std::initializer_list<std::pair<const char *, QVariant>> values,
                         bool expectAccepted = true)
    {
        IVYNTable *target = table(tableName);
        IVYNRecordPtr row = target->newRecord();
        for (const auto &value : values)
            row->setAsVariant(QLatin1String(value.first), value.second);
        EXPECT_EQ(target->appendRecord(row), expectAccepted) << tableName;
        return row;
    }

    // Logs in to the test back end, with every right on every project when allRights is set.
    void logIn(bool allRights)
    {
        VYNCollaborator *collaborator = VYNCollaborator::getInstance();
        collaborator->initLoginManager();
        VYNCWLogin *login = collaborator->loginManager();
        ASSERT_NE(login, nullptr);
        ASSERT_EQ(login->login(QStringLiteral("qs@firm.com"), QStringLiteral("pw"), QStringLiteral("VYN"),
                               QStringLiteral("3.0"), QStringLiteral("1")),
                  1);
        m_user = login->currentUser();
        m_role = std::make_unique<VYNRole>(QStringLiteral("QS"));
        if (allRights)
            m_role->setPermission(VYNRole::AllProjectReadWrite, 2);
        m_user->setRole(m_role.get());
    }

    TestServer server;
    QTemporaryDir dir;
    const QString guid = QStringLiteral("{0f0e0d0c-0000-4000-8000-000000000001}");
    QString archive;
    std::unique_ptr<VYNProject> project;

private:
    int m_opened = 0;
    VYNUser *m_user = nullptr;
    std::unique_ptr<VYNRole> m_role;
};

} // namespace projecttest
