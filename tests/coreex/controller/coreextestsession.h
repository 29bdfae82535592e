#pragma once

#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelMgr.h"
#include "VYNAppController.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNSQLiteModel.h"
#include "VYNSpellChecker.h"
#include "VYNTestProject.h"
#include "VYNUser.h"
#include "vyntestsqlite.h"

#include <gtest/gtest.h>

#include <memory>

class IVYNProject;

// Puts a project in place as the open one or as the library project, for tests whose
// projects come from the template database rather than from a server copy.
class VYNAppControllerTestAccess
{
public:
    static void setCurrProject(IVYNProject *project) { VYNAppController::getInstance()->m_currProject = project; }
    static void setLibraryProject(IVYNProject *project) { VYNAppController::getInstance()->m_libraryProject = project; }
};

// Reads the spell checker's ignore list.
class VYNSpellCheckerTestAccess
{
public:
    static QStringList ignoreWords() { return VYNSpellChecker::getInstance()->m_ignoreWords; }
};

namespace coreextest {

// The user information of the login, from its template, registered as "UserInfo.db"
// while the object lives; the SQL runs on it first.
class UserInfo
{
public:
    explicit UserInfo(const QByteArray &sql)
        : m_db(QStringLiteral("userinfo.db"))
    {
        EXPECT_TRUE(m_db.isValid());
        EXPECT_TRUE(vyntest::runScript(m_db.path(), sql));
        m_model.reset(CreateSQLiteModel(m_db.path(), false, QString(), QString()));
        EXPECT_TRUE(m_model);
        SQLiteModelMgr()->addModel(m_model.get(), QStringLiteral("UserInfo.db"));
    }
    ~UserInfo() { SQLiteModelMgr()->removeModel(QStringLiteral("UserInfo.db")); }

private:
    vyntest::VYNTestProject m_db;
    std::unique_ptr<IVYNSQLiteModel> m_model;
};

// Logs in to the test back end once per process (a back end loads only once) and sets the work mode.
inline void logIn(VYNUser::VYNUserVersion mode)
{
    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    VYNCWLogin *login = collaborator->loginManager();
    if (!login || !login->currentUser()) {
        // Another test may have loaded the back end already; then the server kind is fixed.
        VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, QStringLiteral("libVYNTestCollaboration.so"));
        collaborator->setCollaborationServer(VYNCollaborator::NetServer);
        ASSERT_EQ(collaborator->getCollaborationServer(), VYNCollaborator::NetServer);
        collaborator->initLoginManager();
        login = collaborator->loginManager();
        ASSERT_TRUE(login);
        ASSERT_EQ(login->login(QStringLiteral("anna@example.com"), QStringLiteral("secret"), QString(), QString(),
                               QString()),
                  1);
    }
    login->currentUser()->setVersion(mode);
}

} // namespace coreextest
