#pragma once

#include "VYNAppController.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNUser.h"

#include <gtest/gtest.h>

class IVYNProject;

// Puts a project in place as the open one; opening projects is not the controller's yet.
class VYNAppControllerTestAccess
{
public:
    static void setCurrProject(IVYNProject *project) { VYNAppController::getInstance()->m_currProject = project; }
};

namespace coreextest {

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
