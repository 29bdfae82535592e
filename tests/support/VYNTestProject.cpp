#include "VYNTestProject.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace vyntest {

QString templateDatabasePath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/dbFile/") + name;
}

bool copyTemplateDatabase(const QString &target, const QString &name)
{
    if (!QFile::copy(templateDatabasePath(name), target))
        return false;
    // The copy keeps the template's permissions; a project must be writable.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}

VYNTestProject::VYNTestProject(const QString &templateName)
{
    m_path = m_dir.path() + QLatin1Char('/') + QFileInfo(templateName).fileName();
    m_valid = m_dir.isValid() && copyTemplateDatabase(m_path, templateName);
}

} // namespace vyntest
