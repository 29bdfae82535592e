#pragma once

#include "IKVDZipFile.h"

#include <QByteArray>

#include <memory>
#include <vector>

class QuaZip;
class KVDZipArchiveEntry;

// The archive object over QuaZip.
class KVDZipArchive : public IKVDZipFile
{
public:
    explicit KVDZipArchive(const QByteArray &password);
    ~KVDZipArchive() override;

    void reset() override;
    void load(const QString &fileName) override;
    int count() const override;
    IKVDZipEntry *entry(int index) const override;
    IKVDZipEntry *addFile(const QString &name, const QString &fileName) override;
    void save(QString fileName) override;

    QuaZip *zip() const { return m_zip.get(); }
    const char *password() const { return m_password.isEmpty() ? nullptr : m_password.constData(); }

private:
    QByteArray m_password;
    std::unique_ptr<QuaZip> m_zip;
    std::vector<std::unique_ptr<KVDZipArchiveEntry>> m_entries;
};
