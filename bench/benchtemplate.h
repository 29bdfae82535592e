#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

// The benchmarks that need a project start from the template database beside the program.
namespace benchtemplate {

// Copies a database to a new file that the benchmark may write (a copy keeps the source's permissions).
inline bool copyWritable(const QString &source, const QString &target)
{
    if (!QFile::copy(source, target))
        return false;
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    return true;
}

inline bool copyTemplateDatabase(const QString &target)
{
    return copyWritable(QCoreApplication::applicationDirPath() + QStringLiteral("/dbFile/project.db"), target);
}

} // namespace benchtemplate
