#include "VYNAppInfo.h"
#include "vyntestfiles.h"
#include "vyntestprint.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using vyntest::readFile;
using vyntest::writeFile;

QString location(QStandardPaths::StandardLocation type)
{
    return QStandardPaths::writableLocation(type) + QLatin1Char('/');
}

// A template in the program folder for the length of one test; a file that was
// there before stays.
class ProgramFile
{
public:
    ProgramFile(const QString &name, const QByteArray &data)
        : m_path(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name)
        , m_made(!QFileInfo::exists(m_path) && writeFile(m_path, data))
    {
    }
    ~ProgramFile()
    {
        if (m_made)
            QFile::remove(m_path);
    }
    QByteArray content() const { return readFile(m_path); }

private:
    QString m_path;
    bool m_made;
};

class AppInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        info = VYNAppInfo::getInstance();
        info->setProductType(ptVYN);
    }

    VYNAppInfo *info = nullptr;
};

} // namespace

TEST_F(AppInfo, HoldsTheFoldersAndTextsOfTheSuite)
{
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString user = location(QStandardPaths::DocumentsLocation) + QStringLiteral("Veltrane/ZUR ED/");
    const QString common = location(QStandardPaths::GenericDataLocation) + QStringLiteral("Veltrane/ZUR ED/");
    const QString day = location(QStandardPaths::GenericCacheLocation) + QStringLiteral("Veltrane/VYN/")
                        + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/');
    const struct {
        VYNAppInfoType key;
        QString value;
        bool created;
    } cases[] = {
        {aitExePath, program, true},
        {aitAppPath, program, true},
        {aitImagePath, program + QStringLiteral("Images/"), true},
        {aitUserDataPath, user, true},
        {aitUserInfoDBTemplate, program + QStringLiteral("UserInfo.db"), false},
        {aitInstallPath, program, true},
        {aitGssPath, program + QStringLiteral("GSS/"), false},
        {aitUserGssPath, user + QStringLiteral("GSS/"), true},
        {aitCommonDataPath, common, true},
        {aitClientPath, common + QStringLiteral("Client/"), true},
        {aitSafetyFile, user + QStringLiteral("ProjectDataSafetyEx.xml"), false},
        {aitProjectIconPath, program + QStringLiteral("Images/ProjectIco/"), true},
        {aitLibraryProjectName, QStringLiteral("LibraryProject"), false},
        {aitLibraryProjectGuid, QStringLiteral("{fb614a65-ea1d-4fa3-800d-22569335a873}"), false},
        {aitProductName, QStringLiteral("VYN"), false},
        {aitFileVersion, QStringLiteral("3.0.0.0"), false},
        {aitReleaseVersion, QStringLiteral("R3.0.0.0"), false},
        {aitProductFullName, QString::fromUtf8("VYN C-\u2162"), false},
        {aitProductEdition, QStringLiteral("VYN C"), false},
        {aitCurrentUserPath, user, true},
        {aitResourceLibraryGuid, QStringLiteral("{fceee122-43f6-4c37-851c-db075bc5e94f}"), false},
        {aitTempPath, day, true},
        {aitReportTempPath, day + QStringLiteral("Report/"), true},
        {aitDownloadCachePath, day + QStringLiteral("DownloadProjectCache/"), true},
        {aitProjectsPath, user + QStringLiteral("VYNProjects/"), true},
        {aitReportHtmlPath, day + QStringLiteral("ReportHtml/"), true},
        {aitResourceLibraryName, QStringLiteral("Resource Library"), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(info->appInfoData(c.key), c.value) << int(c.key);
        if (c.created) {
            EXPECT_TRUE(QFileInfo(c.value).isDir()) << int(c.key);
        }
    }
    EXPECT_TRUE(info->appInfoData(aitHelpCenterUrl).endsWith(QStringLiteral("/hc/en-us")));
    // Only the declaration, with the encoding of the stream that wrote it.
    EXPECT_EQ(QString::fromUtf8(readFile(info->appInfoData(aitSafetyFile))),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    for (int key : {0, 15, 16, 17, 18, 19, 20, int(aitUserInfoDB), 36, 100})
        EXPECT_EQ(info->appInfoData(VYNAppInfoType(key)), QString()) << key;
}

TEST_F(AppInfo, OnlyLaterKeysChangeAndAProductTypeStartsAfresh)
{
    const QString user = info->appInfoData(aitUserDataPath);
    info->setAppInfoData(aitUserInfoDBTemplate, QStringLiteral("/x"));
    info->setAppInfoData(aitExePath, QStringLiteral("/x"));
    EXPECT_NE(info->appInfoData(aitUserInfoDBTemplate), QStringLiteral("/x"));
    EXPECT_NE(info->appInfoData(aitExePath), QStringLiteral("/x"));
    info->setAppInfoData(aitCurrentUserPath, user + QStringLiteral("someone@example.com/"));
    info->setAppInfoData(aitUserInfoDB, user + QStringLiteral("someone@example.com/UserInfo.db"));
    EXPECT_EQ(info->appInfoData(aitUserInfoDB), user + QStringLiteral("someone@example.com/UserInfo.db"));

    info->setProductType(ptVYN);
    EXPECT_EQ(info->appInfoData(aitCurrentUserPath), user);
    EXPECT_EQ(info->appInfoData(aitUserInfoDB), QString());

    // The take-off product keeps its client folder beside the program's own data,
    // never in the read-only program folder.
    info->setProductType(ptJOV);
    const QString data = location(QStandardPaths::GenericDataLocation) + QStringLiteral("Veltrane/VYN/");
    EXPECT_EQ(info->appInfoData(aitUserDataPath), data + QStringLiteral("Client/"));
    EXPECT_EQ(info->appInfoData(aitCurrentUserPath), data + QStringLiteral("Client/"));
    EXPECT_EQ(info->appInfoData(aitClientPath), data + QStringLiteral("Client/"));
    EXPECT_EQ(info->appInfoData(aitCommonDataPath), data);
    EXPECT_EQ(info->appInfoData(aitProjectsPath), data + QStringLiteral("Client/VYNProjects/"));
    EXPECT_EQ(info->appInfoData(aitProductFullName), QString::fromUtf8("VYN C-\u2162"));
    EXPECT_TRUE(QFileInfo::exists(info->appInfoData(aitSafetyFile)));
}

TEST_F(AppInfo, KeepsAnExistingSafetyFileAndMovesIt)
{
    const QString file = info->appInfoData(aitSafetyFile);
    ASSERT_TRUE(writeFile(file, "<registry/>"));
    info->setProductType(ptVYN);
    EXPECT_EQ(readFile(file), QByteArray("<registry/>"));

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/x");
    QDir().mkpath(folder);
    info->setSafetyFilePath(folder);
    EXPECT_EQ(info->appInfoData(aitSafetyFile), folder + QStringLiteral("/ProjectDataSafetyEx.xml"));
    EXPECT_TRUE(QFileInfo::exists(info->appInfoData(aitSafetyFile)));
}

TEST_F(AppInfo, ConfigurationFilesComeFromTheProgramsTemplates)
{
    EXPECT_EQ(info->autoTestConfigFile(), QString());
    const ProgramFile config(QStringLiteral("Config.ini"), "[Login]\n");
    const ProgramFile breakdown(QStringLiteral("BreakdownIdent/Config.ini"), "[Breakdown]\n");

    const QString user = info->appInfoData(aitUserDataPath);
    const QString login = info->loginConfigFile();
    EXPECT_EQ(login, user + QStringLiteral("LoginConfig.ini"));
    EXPECT_EQ(readFile(login), config.content());
    // An existing file is never overwritten.
    ASSERT_TRUE(writeFile(login, "[Login]\nServer=mine\n"));
    EXPECT_EQ(info->loginConfigFile(), login);
    EXPECT_EQ(readFile(login), QByteArray("[Login]\nServer=mine\n"));

    EXPECT_EQ(readFile(info->userConfigFile()), config.content());
    EXPECT_EQ(info->breakdownIdentConfigFile(), user + QStringLiteral("BreakdownIdentConfig.ini"));
    EXPECT_EQ(readFile(info->breakdownIdentConfigFile()), breakdown.content());

    const QString project = info->projectConfigFile(QStringLiteral("Tower"), QStringLiteral("{g-1}"));
    EXPECT_EQ(project, info->appInfoData(aitProjectsPath) + QStringLiteral("Tower{g-1}/Config.ini"));
    EXPECT_EQ(readFile(project), config.content());
    // Names from a project never lead out of the projects folder.
    EXPECT_EQ(info->projectConfigFile(QStringLiteral("../.."), QString()), QString());
    EXPECT_EQ(info->projectConfigFile(QStringLiteral("a/b"), QStringLiteral("{g}")), QString());
}
