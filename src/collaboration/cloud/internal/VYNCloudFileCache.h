#pragma once

#include <QString>

// The process-wide cache of shared files, one file per bare server file name,
// in the shared data folder's "Veltrane/ZUR ED/Client/cache/".
class VYNCloudFileCache
{
public:
    static VYNCloudFileCache *instance();

    QString folder() const;
    // The cache file of the name's last component; empty when that component
    // is no plain file name.
    QString localPath(const QString &name) const;
    // False also for a refused name and for a symlink in the cache.
    bool exists(const QString &name) const;
    bool removeIfExists(const QString &name);
    // Stores the source under the destination's last component; an existing
    // cached copy is replaced only by a complete new one.
    bool copyIn(const QString &source, const QString &destination);
    // Copies the cached file of the name over the target the same way.
    bool copyOut(const QString &name, const QString &target) const;

    // The part after the last "/" or "\"; empty for "", ".", ".." or a NUL.
    static QString plainFileName(const QString &name);

private:
    VYNCloudFileCache();
    bool ensureFolder() const;

    QString m_folder;
};
