#pragma once

#include "VYNCollaborator.h"
#include "VYNPasswordMgr.h"
#include "VYNPushButton.h"
#include "VYNTestProject.h"
#include "VYNZipFile.h"
#include "vyntestfiles.h"
#include "vyntestprint.h"
#include "vyntestsqlite.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace projecttest {

using vyntest::readFile;
using vyntest::runScript;
using vyntest::writeFile;

// One value of the database, read with SQLite itself.
inline QString queryText(const QString &database, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    QString result;
    if (sqlite3_open(database.toUtf8().constData(), &db) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW) {
            if (const unsigned char *text = sqlite3_column_text(statement, 0))
                result = QString::fromUtf8(reinterpret_cast<const char *>(text));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// The entries of a ZIP archive, read back into a folder of their own.
inline QMap<QString, QByteArray> archiveEntries(const QString &archive)
{
    QTemporaryDir folder;
    QMap<QString, QString> files;
    QMap<QString, QByteArray> entries;
    if (!VYNZipFile::extractFiles(archive, folder.path(), files, QString()))
        return entries;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        entries.insert(it.key(), readFile(it.value()));
    return entries;
}

// The test back end, loaded as the collaborator's back end, with its file store
// in a folder of the test. It answers check-out as a back end without check-out
// unless a test turns the server mode on.
class TestServer
{
public:
    TestServer()
        : m_library(QCoreApplication::applicationDirPath() + QStringLiteral("/libVYNTestCollaboration.so"))
    {
        VYNCollaborator::setBackEndFileName(VYNCollaborator::NetServer, QStringLiteral("libVYNTestCollaboration.so"));
        EXPECT_TRUE(m_library.load()) << m_library.errorString().toStdString();
        resolve(m_calls, "testBackEndCalls");
        resolve(m_setFolder, "testBackEndSetFileFolder");
        resolve(m_setSaveResult, "testBackEndSetSaveResult");
        resolve(m_lastSaveInfo, "testBackEndLastSaveInfo");
        resolve(m_setCheckOutServer, "testBackEndSetCheckOutServer");
        resolve(m_holdByOther, "testBackEndHoldByOther");
        resolve(m_refuseIds, "testBackEndRefuseIds");
        resolve(m_isNewItem, "testBackEndIsNewItem");
        resolve(m_isHeld, "testBackEndIsHeld");
        QDir().mkpath(m_folder);
        m_setFolder(m_folder.toUtf8().constData());
        for (const char *name : {"download", "downloadReportFile", "upload", "genID", "checkOut", "checkOutList",
                                 "checkIn", "checkInList", "saveProject", "projectUploaded", "downloadProject"})
            m_before.insert(name, m_calls(name));
    }
    ~TestServer()
    {
        m_setFolder("");
        m_setSaveResult(1);
        m_setCheckOutServer(false);
        m_refuseIds(false);
    }

    QString file(const QString &name) const { return m_folder + QLatin1Char('/') + name; }
    // Calls made since this server was set up.
    int calls(const char *name) const { return m_calls(name) - m_before.value(name); }
    void setSaveResult(int result) { m_setSaveResult(result); }
    QString lastSaveInfo(const char *key) const { return QString::fromUtf8(m_lastSaveInfo(key)); }
    void setCheckOutServer(bool on) { m_setCheckOutServer(on); }
    void holdByOther(int module, int id, const QString &holder) { m_holdByOther(module, id, holder.toUtf8().constData()); }
    void refuseIds(bool refuse) { m_refuseIds(refuse); }
    bool isNewItem(const QString &guid, int module, int id) const
    {
        return m_isNewItem(guid.toUtf8().constData(), module, id);
    }
    bool isHeld(const QString &guid, int module, int id) const { return m_isHeld(guid.toUtf8().constData(), module, id); }

private:
    template <typename Function>
    void resolve(Function &function, const char *name)
    {
        function = reinterpret_cast<Function>(m_library.resolve(name));
        EXPECT_TRUE(function) << name;
    }

    QLibrary m_library;
    QTemporaryDir m_dir;
    QString m_folder = m_dir.filePath(QStringLiteral("server"));
    int (*m_calls)(const char *) = nullptr;
    void (*m_setFolder)(const char *) = nullptr;
    void (*m_setSaveResult)(int) = nullptr;
    const char *(*m_lastSaveInfo)(const char *) = nullptr;
    void (*m_setCheckOutServer)(bool) = nullptr;
    void (*m_holdByOther)(int, int, const char *) = nullptr;
    void (*m_refuseIds)(bool) = nullptr;
    bool (*m_isNewItem)(const char *, int, int) = nullptr;
    bool (*m_isHeld)(const char *, int, int) = nullptr;
    QMap<QByteArray, int> m_before;
};

// A project archive made from the template: its project information row names
// the project and its GUID, "password.pwd" binds the password to the GUID, and
// extra SQL runs on the database before it is packed.
inline QString makeArchive(const QString &folder, const QString &name, const QString &guid,
                           const QString &password = QString(), const QByteArray &extraSql = QByteArray(),
                           const QMap<QString, QString> &extraEntries = {},
                           const QString &passwordGuid = QString())
{
    const QString work = folder + QStringLiteral("/source-") + name;
    QDir().mkpath(work);
    const QString database = work + QStringLiteral("/project.db");
    const QString passwordFile = work + QStringLiteral("/password.pwd");
    QFile::remove(database);
    if (!vyntest::copyTemplateDatabase(database))
        return QString();
    const QByteArray sql = "UPDATE ProjectInfo SET ProjectGuid = '" + guid.toUtf8() + "', ProjectName = '"
                           + name.toUtf8() + "';" + extraSql;
    if (!runScript(database, sql) || !VYNPasswordMgr::generatePasswordFile(passwordFile, passwordGuid.isEmpty() ? guid : passwordGuid,
                                                                      password))
        return QString();
    QMap<QString, QString> entries{{QStringLiteral("project.db"), database},
                                   {QStringLiteral("password.pwd"), passwordFile}};
    for (auto it = extraEntries.cbegin(); it != extraEntries.cend(); ++it)
        entries.insert(it.key(), it.value());
    const QString archive = folder + QLatin1Char('/') + name + QStringLiteral(".VYN3");
    return VYNZipFile::compressFiles(archive, entries, QString()) ? archive : QString();
}

// Answers every modal dialog the code under test opens, by pressing the button
// with the given caption (rejecting the box when it has none), and keeps the
// texts it showed. A box is never left open to block a test.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(const QString &press = QString::fromUtf8("确定"))
        : m_press(press)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    void setPress(const QString &press) { m_press = press; }
    // The texts of the boxes answered so far, one entry per box.
    QStringList shown;

private:
    void answer()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        QStringList texts;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                texts.append(label->text());
        }
        for (QTextEdit *edit : dialog->findChildren<QTextEdit *>())
            texts.append(edit->toPlainText().simplified());
        shown.append(texts.join(QLatin1Char('|')));
        for (VYNPushButton *button : dialog->findChildren<VYNPushButton *>()) {
            if (button->text() == m_press && button->isVisible()) {
                button->click();
                return;
            }
        }
        dialog->reject();
    }

    QString m_press;
    QTimer m_timer;
    QPointer<QDialog> m_last;
};

} // namespace projecttest
