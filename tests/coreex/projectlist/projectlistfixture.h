#pragma once

#include "VYNCWLogin.h"
#include "VYNCWProjectList.h"
#include "VYNCollaborator.h"
#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"
#include "VYNRole.h"
#include "VYNUser.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLibrary>

#include <gtest/gtest.h>

#include <memory>

// Projects and groups in the test back end's project list, with a logged-in user
// whose role lets him see every amount.
class ProjectListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNTestCollaboration.so"));
        m_backEnd.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/libVYNTestCollaboration.so"));
        ASSERT_TRUE(m_backEnd.load()) << qPrintable(m_backEnd.errorString());
        m_addGroup = reinterpret_cast<void (*)(const char *, int, const char *)>(
            m_backEnd.resolve("testBackEndAddProjectGroup"));
        m_putInGroup = reinterpret_cast<void (*)(const char *, int, const char *)>(
            m_backEnd.resolve("testBackEndPutInProjectGroup"));
        m_clearGroups = reinterpret_cast<void (*)()>(m_backEnd.resolve("testBackEndClearProjectGroups"));
        ASSERT_TRUE(m_addGroup && m_putInGroup && m_clearGroups);
        m_clearGroups();

        VYNCollaborator *collaborator = VYNCollaborator::getInstance();
        collaborator->initLoginManager();
        VYNCWLogin *login = collaborator->loginManager();
        ASSERT_NE(login, nullptr);
        ASSERT_EQ(login->login("qs@firm.com", "secret", "VYN", "3.0", "1"), 1);
        m_user = login->currentUser();
        m_role = std::make_unique<VYNRole>(QStringLiteral("QS"));
        m_role->setPermission(VYNRole::AllProjectReadWrite, 2);
        m_user->setRole(m_role.get());
        m_list = collaborator->projectListManager();
        ASSERT_NE(m_list, nullptr);
    }

    void TearDown() override
    {
        if (m_user)
            m_user->setRole(nullptr);
        m_role.reset();
        m_clearGroups();
        VYNCollaborator::delInstance();
        VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, "libVYNNetCollaboration.so");
    }

    // A project created at the given day of 2024 (0 leaves the time null).
    VYNProjectInfo *addProject(const QString &guid, int day, const QString &addendumOf = QString(),
                               const QString &parent = QString(), int projectType = 1,
                               VYNCWProjectList::TProjectsType kind = VYNCWProjectList::ptProject)
    {
        QJsonObject json;
        double status = 0;
        m_list->newProject(kind, guid, guid, 0, json, &status, QString());
        VYNProjectInfo *info = m_list->getProjectInfo(guid, kind);
        info->setCreateTime(day ? QDateTime(QDate(2024, 1, day), QTime(12, 0), Qt::UTC) : QDateTime());
        info->setModifiedTime(info->createdTime());
        info->setAddendumGuid(addendumOf);
        info->setParentProjectGuid(parent);
        info->setProjectType(projectType);
        return info;
    }

    void addGroup(int id, const char *name, const QStringList &members, const char *kind = "Project")
    {
        m_addGroup(kind, id, name);
        for (const QString &guid : members)
            m_putInGroup(kind, id, guid.toUtf8().constData());
    }

    // The kept group object, to set its times and state.
    VYNProjectGroupInfo *group(int id, const QString &kind = QStringLiteral("Project"))
    {
        for (VYNProjectItemInfo *item : m_list->getGroupItemInfos().value(kind)) {
            auto *group = static_cast<VYNProjectGroupInfo *>(item);
            if (group->getGroupId() == id)
                return group;
        }
        return nullptr;
    }

    static QDateTime day(int d) { return QDateTime(QDate(2024, 1, d), QTime(12, 0), Qt::UTC); }

    QLibrary m_backEnd;
    void (*m_addGroup)(const char *, int, const char *) = nullptr;
    void (*m_putInGroup)(const char *, int, const char *) = nullptr;
    void (*m_clearGroups)() = nullptr;
    VYNCWProjectList *m_list = nullptr;
    VYNUser *m_user = nullptr;
    std::unique_ptr<VYNRole> m_role;
};
