#include "VYNAppInfo.h"

#include "kvdcommon.h"
#include "vynfileutils.h"
#include "winapi.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QLatin1String SafetyFileName("ProjectDataSafetyEx.xml");
const QLatin1String ConfigTemplate("Config.ini");
const QString RegistryKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Veltrane\\VYN");

QString normalised(const QString &folder)
{
    QString result = slash(folder);
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

// A folder under a base folder, with a trailing "/"; empty when the base is, or
// when it had to be created and could not be.
QString folderIn(const QString &base, const QString &name, bool create)
{
    if (base.isEmpty())
        return QString();
    const QString folder = normalised(base + name);
    return create ? checkDirectory(folder) : folder;
}

QString created(const QString &folder)
{
    return folder.isEmpty() ? QString() : checkDirectory(normalised(folder));
}

// The data folder of the program's own files: the program folder itself is read-only.
QString programDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : normalised(data + QStringLiteral("/Veltrane/VYN"));
}

// Temporary files of the day lie in the user's own cache, not in the shared temporary folder.
QString temporaryFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : normalised(cache + QStringLiteral("/Veltrane/VYN"));
}

} // namespace

VYNAppInfo::VYNAppInfo()
{
    m_productType = ptVYN;
    initData();
}

VYNAppInfo::~VYNAppInfo() = default;

QString VYNAppInfo::appInfoData(VYNAppInfoType key) const
{
    return m_data.value(int(key));
}

void VYNAppInfo::setAppInfoData(VYNAppInfoType key, const QString &value)
{
    if (int(key) > 20)
        m_data.insert(int(key), value);
}

void VYNAppInfo::setProductType(PXNProductType type)
{
    m_productType = int(type);
    if (m_productType == ptVYN)
        initData();
    else
        initOtherProductData();
}

void VYNAppInfo::initData()
{
    const QString product = QStringLiteral("Veltrane/") + getProductFolder();
    const QString documents = getUserDocumentsPath();
    const QString common = getCommonDocumentsPath();
    fillTable(documents.isEmpty() ? QString() : normalised(documents + product),
              common.isEmpty() ? QString() : normalised(common + product));
}

void VYNAppInfo::initOtherProductData()
{
    const QString data = programDataFolder();
    fillTable(folderIn(data, QStringLiteral("Client"), false), data);
}

void VYNAppInfo::fillTable(const QString &userDataFolder, const QString &commonDataFolder)
{
    m_data.clear();
    m_data.insert(aitProductName, QStringLiteral("VYN"));
    m_data.insert(aitProductFullName, QString::fromUtf8("VYN C-\u2162"));
    m_data.insert(aitProductEdition, QStringLiteral("VYN C"));

    const QString exe = exePath();
    const QString version = GetFileVertion(exeFullName());
    m_data.insert(aitFileVersion, version);
    m_data.insert(aitReleaseVersion, QLatin1Char('R') + version);
    m_data.insert(aitExePath, exe);

    const QString program = normalised(exe);
    const QString user = created(userDataFolder);
    m_data.insert(aitAppPath, program);
    m_data.insert(aitUserDataPath, user);
    m_data.insert(aitCurrentUserPath, user);
    const QString common = created(commonDataFolder);
    m_data.insert(aitCommonDataPath, common);

    const QString images = folderIn(program, QStringLiteral("Images"), true);
    m_data.insert(aitImagePath, images);
    m_data.insert(aitProjectIconPath, folderIn(images, QStringLiteral("ProjectIco"), true));
    m_data.insert(aitUserInfoDBTemplate, program.isEmpty() ? QString() : program + QStringLiteral("UserInfo.db"));
    m_data.insert(aitClientPath, folderIn(common, QStringLiteral("Client"), true));
    m_data.insert(aitInstallPath, program);
    m_data.insert(aitGssPath, folderIn(exe, QStringLiteral("GSS"), false));
    m_data.insert(aitUserGssPath, folderIn(user, QStringLiteral("GSS"), true));

    m_data.insert(aitSafetyFile, user.isEmpty() ? QString() : user + SafetyFileName);
    setSafetyFilePath(user);

    m_data.insert(aitHelpCenterUrl, winapi::readRegistryValue(RegistryKey, QStringLiteral("HelpCenterUrl"),
                                                              QStringLiteral(VYN_HELP_CENTER_URL))
                                        .toString());
    m_data.insert(aitLibraryProjectName, QStringLiteral("LibraryProject"));
    m_data.insert(aitLibraryProjectGuid, QStringLiteral("{fb614a65-ea1d-4fa3-800d-22569335a873}"));
    m_data.insert(aitResourceLibraryGuid, QStringLiteral("{fceee122-43f6-4c37-851c-db075bc5e94f}"));
    m_data.insert(aitResourceLibraryName, QStringLiteral("Resource Library"));

    const QString day = folderIn(temporaryFolder(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), true);
    m_data.insert(aitTempPath, day);
    m_data.insert(aitReportTempPath, folderIn(day, QStringLiteral("Report"), true));
    m_data.insert(aitReportHtmlPath, folderIn(day, QStringLiteral("ReportHtml"), true));
    m_data.insert(aitDownloadCachePath, folderIn(day, QStringLiteral("DownloadProjectCache"), true));

    m_data.insert(aitProjectsPath, folderIn(user, QStringLiteral("VYNProjects"), true));
}

QString VYNAppInfo::getProductFolder() const
{
    return m_productType == ptJOV ? QStringLiteral("JOV SC") : QStringLiteral("ZUR ED");
}

void VYNAppInfo::setSafetyFilePath(const QString &folder)
{
    m_data.insert(aitSafetyFile, folder.isEmpty() ? QString() : slash(folder) + SafetyFileName);
    checkSafetyXmlFileExists();
}

void VYNAppInfo::checkSafetyXmlFileExists()
{
    const QString fileName = appInfoData(aitSafetyFile);
    if (fileName.isEmpty() || QFile::exists(fileName))
        return;
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    // NewOnly: a file that appeared meanwhile is never overwritten.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    document.save(stream, 2, QDomNode::EncodingFromTextStream);
}

QString VYNAppInfo::configFile(VYNAppInfoType folderKey, const QString &fileName, const QString &templateFile)
{
    const QString folder = appInfoData(folderKey);
    if (folder.isEmpty())
        return QString();
    const QString file = slash(folder) + fileName;
    if (!fileExists(file) && fileExists(templateFile)) {
        forceDirectories(extractFilePath(file));
        copyFile(templateFile, file, true);
    }
    return file;
}

QString VYNAppInfo::loginConfigFile()
{
    return configFile(aitUserDataPath, QStringLiteral("LoginConfig.ini"), appInfoData(aitExePath) + ConfigTemplate);
}

QString VYNAppInfo::userConfigFile()
{
    return configFile(aitCurrentUserPath, QStringLiteral("UserConfig.ini"), appInfoData(aitExePath) + ConfigTemplate);
}

QString VYNAppInfo::breakdownIdentConfigFile()
{
    return configFile(aitCurrentUserPath, QStringLiteral("BreakdownIdentConfig.ini"),
                      appInfoData(aitExePath) + QStringLiteral("BreakdownIdent/") + ConfigTemplate);
}

QString VYNAppInfo::autoTestConfigFile()
{
    const QString folder = appInfoData(aitExePath);
    if (folder.isEmpty())
        return QString();
    const QString file = slash(folder) + QStringLiteral("DarUveVevizazForautoTest.ini");
    return fileExists(file) ? file : QString();
}

QString VYNAppInfo::projectConfigFile(QString projectName, QString projectGuid)
{
    const QString folderName = projectName + projectGuid;
    if (!isPlainFileName(folderName))
        return QString();
    return configFile(aitProjectsPath, folderName + QLatin1Char('/') + ConfigTemplate,
                      appInfoData(aitExePath) + ConfigTemplate);
}
