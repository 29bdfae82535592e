#pragma once

#include "vynproject_global.h"

#include "IVYNSingleton.h"
#include "VYNProjectConsts.h"

#include <QMap>
#include <QString>

// The keys of the application information table.
enum VYNAppInfoType {
    aitExePath = 1,
    aitAppPath = 2,
    aitImagePath = 3,
    aitUserDataPath = 4,
    aitUserInfoDBTemplate = 5,
    aitInstallPath = 6,
    aitGssPath = 7,
    aitUserGssPath = 8,
    aitCommonDataPath = 9,
    aitClientPath = 10,
    aitSafetyFile = 11,
    aitProjectIconPath = 12,
    aitLibraryProjectName = 13,
    aitLibraryProjectGuid = 14,
    aitProductName = 21,
    aitFileVersion = 22,
    aitReleaseVersion = 23,
    aitProductFullName = 24,
    aitProductEdition = 25,
    aitCurrentUserPath = 26,
    aitHelpCenterUrl = 27,
    aitUserInfoDB = 28,
    aitResourceLibraryGuid = 29,
    aitTempPath = 30,
    aitReportTempPath = 31,
    aitDownloadCachePath = 32,
    aitProjectsPath = 33,
    aitReportHtmlPath = 34,
    aitResourceLibraryName = 35
};

// The process-wide table of the program's folders, file names and product texts.
// Folders end with "/"; a folder that cannot be created is empty, and so is
// every entry built on it. The program folder is only read: what the suite
// writes lies under the user's documents, data and cache folders.
class VYNPROJECT_EXPORT VYNAppInfo : public IVYNSingleton<VYNAppInfo>
{
    friend class IVYNSingleton<VYNAppInfo>;

public:
    QString appInfoData(VYNAppInfoType key) const;
    // Only keys above 20 can be changed.
    void setAppInfoData(VYNAppInfoType key, const QString &value);
    // Rebuilds the whole table for the product.
    void setProductType(PXNProductType type);

    // Configuration files, copied from the program folder's templates when missing.
    QString loginConfigFile();
    QString userConfigFile();
    QString breakdownIdentConfigFile();
    // Empty unless the file lies in the program folder.
    QString autoTestConfigFile();
    // Empty when name and GUID together do not make one folder name.
    QString projectConfigFile(QString projectName, QString projectGuid);

    // Moves the crash-safety file into the folder and creates it when missing.
    void setSafetyFilePath(const QString &folder);

private:
    VYNAppInfo();
    ~VYNAppInfo();

    void initData();
    void initOtherProductData();
    void fillTable(const QString &userDataFolder, const QString &commonDataFolder);
    void checkSafetyXmlFileExists();
    QString getProductFolder() const;
    QString configFile(VYNAppInfoType folderKey, const QString &fileName, const QString &templateFile);

    QMap<int, QString> m_data;
    int m_productType = ptVYN;
};
