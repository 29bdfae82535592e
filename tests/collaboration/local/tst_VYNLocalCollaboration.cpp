#include "IVYNSQLiteModel.h"
#include "LocalStoreTest.h"
#include "VYNCWCommon.h"
#include "VYNCWFileService.h"
#include "VYNCWIDManager.h"
#include "VYNCWProjectList.h"
#include "VYNCollaborator.h"
#include "VYNProjectInfo.h"

#include <QFile>
#include <QTemporaryDir>

using LocalCollaboration = LocalStoreTest;

TEST_F(LocalCollaboration, TheCollaboratorLoadsTheLocalServicesAndStoresArchives)
{
    VYNCollaborator *collaborator = VYNCollaborator::getInstance();
    ASSERT_TRUE(collaborator->setCollaborationServer(VYNCollaborator::LocalServer));

    VYNCWProjectList *projects = collaborator->projectListManager();
    ASSERT_NE(projects, nullptr);
    EXPECT_STREQ(projects->metaObject()->className(), "VYNLocalCWProjectListImpl");
    VYNCWCommon *common = collaborator->common();
    ASSERT_NE(common, nullptr);
    EXPECT_STREQ(common->metaObject()->className(), "VYNLocalCWCommonImpl");
    VYNCWFileService *files = collaborator->fileService();
    ASSERT_NE(files, nullptr);
    EXPECT_NE(collaborator->idManager(QStringLiteral("{a}")), nullptr);

    QJsonObject unused;
    ASSERT_TRUE(projects->newProject(0, QStringLiteral("Tower"), QStringLiteral("{a}"), 0, unused, nullptr, QString()));
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("Tower.VYN"));
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("archive");
    file.close();

    // A zero amount is not stored; any other is, in the list and in the row.
    const struct {
        QString sent;
        QString kept;
    } amounts[] = {{"0.00", "0.00"}, {"12.50", "12.50"}, {"0", "12.50"}};
    for (const auto &amount : amounts) {
        ASSERT_TRUE(files->upload(archive, QString(), QStringLiteral("{a}"), {{QStringLiteral("Amount"), amount.sent}},
                                  0, QString()));
        EXPECT_EQ(projects->getProjectInfoByGUID(QStringLiteral("{a}"))->amount(), amount.kept)
            << amount.sent.toStdString();
    }
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("{a}.VYN")));
    EXPECT_TRUE(files->hasUpload(QString(), QStringLiteral("{a}.VYN"), 0));

    ASSERT_TRUE(projects->syncProjectGroups());
    EXPECT_EQ(projects->getProjectInfoByGUID(QStringLiteral("{a}"))->amount(), QStringLiteral("12.50"));
    collaborator->resetAll(false);
}
