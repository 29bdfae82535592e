#pragma once

#include "vynproject_global.h"

#include <QMap>
#include <QString>
#include <QStringList>

// A project archive (".VYN3", ".PQV3"): a ZIP file holding "project.db",
// "password.pwd", attachments and histories. While the project is open the
// archive is unpacked into a working folder; saving packs it again.
class VYNPROJECT_EXPORT VYNProjectFileMgr
{
public:
    enum VYNProjectFileStatus { pfsClosed = 0, pfsOpened = 1, pfsFileNotExist = 2, pfsNotZipFile = 3 };

    // An existing path is the working folder as it is; a plain folder name works
    // in a new numbered folder below that name in the projects folder; an absolute
    // path that does not exist yet is created on opening.
    VYNProjectFileMgr(const QString &projectFile, const QString &tempDirectory);
    VYNProjectFileMgr(const VYNProjectFileMgr &) = default;
    VYNProjectFileMgr &operator=(const VYNProjectFileMgr &) = default;
    virtual ~VYNProjectFileMgr();

    // Throws a VYNException when the file is no ZIP archive or cannot be unpacked
    // whole; a missing file gives pfsFileNotExist.
    VYNProjectFileStatus open();
    // Forgets the entries; the working files stay on disk.
    void close();
    // After a failed open: removes what was unpacked into the working folder
    // (the whole folder when this manager made it) and forgets the entries.
    void removeExtractedFiles();
    bool save();
    // Packs the project files (with everything else when saveAttachFile is true)
    // into the archive, then copies the archive to file when that is another path.
    bool saveAs(const QString &file, bool saveAttachFile);

    VYNProjectFileStatus projectFileStatus() const;
    QString projectFile() const;
    QString tempDirectory() const;

    // Copies an outside file into the working set; an entry of that name is kept.
    void addFile(const QString &sourceFile, const QString &fileName, const QString &subFolder);
    void addAttachFiles(const QStringList &files);
    void addHistoryFiles(const QStringList &files);
    void deleteFile(const QString &fileName, const QString &subFolder);

    // The working copy of the entry; empty when the archive has none.
    QString getFileFullName(const QString &fileName, const QString &subFolder) const;
    QString getPassWordFile();
    QString projectInfoFile() const;
    QString projectDbFile();
    QStringList attachFileList();
    QStringList historyFileList();
    QMap<QString, QString> getAllFilesMap();
    QMap<QString, QString> getProjectFileMap();

    QString attachmentDirName() const;
    QString historyDirName() const;
    static QString getPassWordFileName();

private:
    void innertOpen();
    void checkEnvironment();
    QString getOrCreateTempDirectory();
    void extractFiles();
    bool compressFiles(bool saveAttachFile);
    void checkProjectFileOpened() const;
    bool isAttachFile(const QString &entry) const;
    bool isHistoryFile(const QString &entry) const;
    bool isProjectFile(const QString &entry) const;
    static QString entryName(const QString &fileName, const QString &subFolder);
    bool isInsideTempDirectory(const QString &path) const;

    VYNProjectFileStatus m_status = pfsClosed;
    QString m_projectFile;
    QString m_tempDirectory;
    QMap<QString, QString> m_files;
    bool m_madeFolder = false;
    QStringList m_foldersBefore;
};
