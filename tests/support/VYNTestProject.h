#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vyntest {

// The template database "dbFile/<name>" beside the test programs, as the build makes it.
QString templateDatabasePath(const QString &name = QStringLiteral("project.db"));

// Copies the template database to a file that must not exist yet, writable by the test.
bool copyTemplateDatabase(const QString &target, const QString &name = QStringLiteral("project.db"));

// A new project: a copy of the template database in a private temporary folder,
// removed with the object. Every test that needs a project starts from one.
class VYNTestProject
{
public:
    explicit VYNTestProject(const QString &templateName = QStringLiteral("project.db"));

    // False when the template is missing or could not be copied.
    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
};

} // namespace vyntest
