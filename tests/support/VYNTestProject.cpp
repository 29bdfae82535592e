#include "VYNTestProject.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace vyntest {

QString templateDatabasePath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/dbFile/") + name;
}

VYNTestProject::VYNTestProject(const QString &templateName)
{
    m_path = m_dir.path() + QLatin1Char('/') + QFileInfo(templateName).fileName();
    if (!m_dir.isValid() || !QFile::copy(templateDatabasePath(templateName), m_path))
        return;
    // The copy keeps the template's permissions; a project must be writable.
    QFile::setPermissions(m_path, QFile::permissions(m_path) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    m_valid = true;
}

} // namespace vyntest
