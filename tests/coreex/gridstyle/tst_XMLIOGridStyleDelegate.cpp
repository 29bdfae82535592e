#include "gsstestfiles.h"

#include "VYNAppController.h"
#include "VYNAppInfo.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNColumnStyle.h"
#include "VYNProject.h"
#include "VYNSimpleGridStyle.h"
#include "VYNTestProject.h"
#include "VYNUser.h"
#include "VYNXMLIOGridStyleDelegate.h"
#include "VYNXMLIOGridStyleDelegates.h"
#include "VYNXMLIOManager.h"
#include "vynfileutils.h"
#include "vyntestsqlite.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "../controller/coreextestsession.h"

#include <memory>

using namespace gsstest;


namespace {

QStringList fieldNames(VYNGridStyle *style)
{
    QStringList result;
    for (int i = 0; i < style->columnStyleCount(); ++i)
        result << style->columnStyle(i)->onlyName();
    return result;
}

// Default files beside the program under names of this test only, and the user's
// style folder (under the test's private home) as the program finds them.
class StyleFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(userFolder.isEmpty());
        ASSERT_FALSE(defaultFolder.isEmpty());
    }

    void TearDown() override
    {
        VYNAppControllerTestAccess::setCurrProject(nullptr);
        project.reset();
        for (const QString &file : m_defaults)
            QFile::remove(file);
        VYNCollaborator::delInstance();
    }

    QString addDefault(const QString &styleName, const QByteArray &content)
    {
        const QString file = defaultFolder + styleName + QStringLiteral(".gss");
        m_defaults << file;
        EXPECT_TRUE(write(file, content));
        return file;
    }

    // A project of the given kind opened as the program's current project.
    void openProject(int kind, const QString &guid)
    {
        ASSERT_TRUE(database.isValid());
        ASSERT_TRUE(vyntest::runScript(database.path(),
                                       QStringLiteral("UPDATE ProjectInfo SET ProjectKind = %1, ProjectGuid = '%2', "
                                                      "ProjectName = 'Tower';")
                                           .arg(kind)
                                           .arg(guid)
                                           .toUtf8()));
        project = std::make_unique<VYNProject>(database.path(), true);
        ASSERT_EQ(project->projectGUID(), guid);
        VYNAppControllerTestAccess::setCurrProject(project.get());
    }

    void logIn(VYNUser::VYNUserVersion mode) { coreextest::logIn(mode); }

    const QString userFolder = VYNAppInfo::getInstance()->appInfoData(aitUserGssPath);
    const QString defaultFolder = VYNAppInfo::getInstance()->appInfoData(aitGssPath);
    const QString styleName = uniqueStyleName(QStringLiteral("TestStyle"));
    vyntest::VYNTestProject database;
    std::unique_ptr<VYNProject> project;

private:
    QStringList m_defaults;
};

TEST_F(StyleFiles, WithoutProjectTheFileLiesFlatAndStartsAsTheDefault)
{
    const QByteArray def = gss(2, {column(QStringLiteral("A"), {{"Visible", "true"}}),
                                   column(QStringLiteral("B"), {{"Visible", "true"}})});
    addDefault(styleName, def);
    const QString file = userFolder + styleName + QStringLiteral("K.gss");

    bool created = false;
    {
        VYNXMLIOGridStyleDelegate delegate(new VYNSimpleGridStyle(), styleName, QStringLiteral("K"), created, false);
        EXPECT_TRUE(created);
        EXPECT_EQ(read(file), def);
        delegate.loadStyle();
        EXPECT_EQ(fieldNames(delegate.getGridStyle()), (QStringList{"A", "B"}));
    }

    // The user's own file of the current version is used as it is.
    const QByteArray own = gss(2, {column(QStringLiteral("B"), {{"Visible", "true"}})});
    ASSERT_TRUE(write(file, own));
    VYNXMLIOGridStyleDelegate again(new VYNSimpleGridStyle(), styleName, QStringLiteral("K"), created, false);
    EXPECT_FALSE(created);
    EXPECT_EQ(read(file), own);
}

TEST_F(StyleFiles, OlderFileIsUpgradedBrokenOrResetFileIsReplaced)
{
    const QByteArray def = gss(3, {column(QStringLiteral("A"), {{"GroupID", "0"}}),
                                   column(QStringLiteral("N"), {{"GroupID", "0"}})});
    addDefault(styleName, def);
    const QString file = userFolder + styleName + QStringLiteral("K.gss");

    struct Case { const char *name; QByteArray user; bool reset; bool created; QStringList keys; };
    const Case cases[] = {
        {"older", gss(1, {column(QStringLiteral("A"), {{"Width", "99"}, {"GroupID", "0"}})}), false, false, {"A", "N"}},
        {"broken", "<GridStyle", false, true, {"A", "N"}},
        {"reset", gss(3, {column(QStringLiteral("A"))}), true, true, {"A", "N"}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(write(file, c.user));
        bool created = !c.created;
        VYNXMLIOGridStyleDelegate delegate(new VYNSimpleGridStyle(), styleName, QStringLiteral("K"), created, c.reset);
        EXPECT_EQ(created, c.created) << c.name;
        const Parsed result = parse(file);
        EXPECT_EQ(result.keys(), c.keys) << c.name;
        EXPECT_EQ(result.version, QStringLiteral("3")) << c.name;
        if (!c.created) {
            EXPECT_EQ(result.byField("A").value("Width"), QStringLiteral("99"));
        } else {
            EXPECT_EQ(read(file), def) << c.name;
        }
    }
}

TEST_F(StyleFiles, FlatFileOfAnOlderReleaseMovesIntoTheProjectFolder)
{
    addDefault(styleName, gss(1, {column(QStringLiteral("A"))}));
    openProject(1, QStringLiteral("{move-guid}"));
    const QString flat = userFolder + styleName + QStringLiteral("{move-guid}_5.gss");
    const QByteArray own = gss(1, {column(QStringLiteral("Mine"))});
    ASSERT_TRUE(write(flat, own));

    bool created = true;
    VYNXMLIOGridStyleDelegate delegate(new VYNSimpleGridStyle(), styleName, QStringLiteral("{move-guid}_5"), created,
                                       false);
    EXPECT_FALSE(created);
    EXPECT_FALSE(QFile::exists(flat));
    const QString moved = GetProjectSaveDirectory(userFolder, QStringLiteral("Tower"), QStringLiteral("{move-guid}"));
    ASSERT_NE(moved, userFolder);
    EXPECT_EQ(read(moved + styleName + QStringLiteral("{move-guid}_5.gss")), own);
}

// Where a style's file lands: written once through a delegate that never read it.
TEST_F(StyleFiles, SharedStylesUseTheFolderOfTheProjectNamedByTheKey)
{
    logIn(VYNUser::GeneralVersion);
    const QString shared = userFolder + QStringLiteral("Library G1 folder/");
    ASSERT_TRUE(QDir().mkpath(shared));

    struct Case {
        VYNUser::VYNUserVersion mode;
        int kind;
        const char *style;
        const char *key;
        bool inShared;
    };
    const Case cases[] = {
        {VYNUser::ConstructorVersion, 5, "billitemviewSTYLE", "G1_5", true},
        {VYNUser::ConstructorVersion, 5, "PLBillItemViewStyle", "G1_5", true},
        {VYNUser::ConsultantVersion, 5, "BillItemViewConsultantStyle", "G1_5", true},
        {VYNUser::ConsultantVersion, 5, "BillItemViewStyle", "G1_5", false},
        {VYNUser::GeneralVersion, 5, "PLConsultantBillItemViewStyle", "G1_5", true},
        {VYNUser::ConstructorVersion, 1, "BQLibraryViewStyle", "G1_5", true},
        {VYNUser::ConstructorVersion, 1, "BillItemViewStyle", "G1_5", false},
        {VYNUser::ConstructorVersion, 5, "BillItemViewStyle", "G9_5", false},
        // An empty prefix would match every folder; "." and ".." are no project folders.
        {VYNUser::ConstructorVersion, 5, "BillItemViewStyle", "_5", false},
        {VYNUser::ConstructorVersion, 5, "BillItemViewStyle", "._5", false},
    };
    for (const Case &c : cases) {
        const QString label = QStringLiteral("%1 %2 %3 %4").arg(c.mode).arg(c.kind).arg(c.style, c.key);
        VYNAppControllerTestAccess::setCurrProject(nullptr);
        project.reset();
        openProject(c.kind, QStringLiteral("{own-guid}"));
        VYNCollaborator::getInstance()->loginManager()->currentUser()->setVersion(c.mode);

        const QString name = QString::fromLatin1(c.style);
        const QString key = QString::fromLatin1(c.key);
        VYNXMLIOGridStyleDelegates registry;
        registry.createGridStyleDelegateWithoutLoad(new VYNSimpleGridStyle(), name, key, false, false)->saveStyle();

        const QString own = GetProjectSaveDirectory(userFolder, QStringLiteral("Tower"), QStringLiteral("{own-guid}"));
        const QString expected = (c.inShared ? shared : own) + name + key + QStringLiteral(".gss");
        EXPECT_TRUE(QFile::exists(expected)) << qPrintable(label);
        // Written without a read, the file carries no version of its own.
        EXPECT_EQ(parse(expected).version, QStringLiteral("0")) << qPrintable(label);
        // Left in place, the project's own folder would hide a match on any other folder.
        QDir(own).removeRecursively();
        QFile::remove(expected);
    }
}

TEST_F(StyleFiles, RegistryReplacesADelegateStoredUnderTheSameKey)
{
    addDefault(styleName, gss(1, {column(QStringLiteral("A"))}));
    VYNXMLIOGridStyleDelegates registry;
    QPointer<VYNGridStyle> first = new VYNSimpleGridStyle();
    registry.createGridStyleDelegate(first, styleName, QStringLiteral("K"));
    EXPECT_EQ(fieldNames(first), QStringList{QStringLiteral("A")});

    auto *second = new VYNSimpleGridStyle();
    bool created = true;
    registry.createGridStyleDelegate(second, styleName, QStringLiteral("K"), created, false);
    EXPECT_FALSE(created);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(registry.findGridStyleDelegate(styleName + QStringLiteral("K"))->getGridStyle(), second);
    EXPECT_EQ(registry.getALLXMLIOGridStyleDelegates().size(), 1);

    registry.createGridStyleDelegateWithoutLoad(new VYNSimpleGridStyle(), styleName, QStringLiteral("A"), false, false);
    const QList<VYNXMLIOGridStyleDelegate *> all = registry.getALLXMLIOGridStyleDelegates();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.at(1)->getGridStyle(), second);

    QPointer<VYNGridStyle> kept = second;
    registry.clearAll();
    EXPECT_TRUE(kept.isNull());
    EXPECT_EQ(registry.findGridStyleDelegate(styleName + QStringLiteral("K")), nullptr);
}

TEST_F(StyleFiles, ManagerChangesAStyleFileWithoutAGrid)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Other.gss"));
    ASSERT_TRUE(write(file, gss(6, {column(QStringLiteral("A"), {{"Visible", "true"}, {"Width", "10"}}),
                                    column(QStringLiteral("B"), {{"Visible", "true"}, {"Width", "10"}})})));
    QWidget owner;
    auto *manager = new VYNXMLIOManager(&owner);

    EXPECT_EQ(manager->getGridStyle(file), nullptr);
    manager->saveStyleData(file);
    manager->deleteStyleData(file);

    manager->loadStyleFile(file);
    VYNGridStyle *style = manager->getGridStyle(file);
    ASSERT_NE(style, nullptr);
    ASSERT_EQ(fieldNames(style), (QStringList{"A", "B"}));
    style->columnStyle(1)->setWidth(77);
    manager->saveStyleData(file);
    EXPECT_EQ(manager->getGridStyle(file), nullptr);
    EXPECT_EQ(parse(file).byField("B").value("Width"), QStringLiteral("77"));
    EXPECT_EQ(parse(file).version, QStringLiteral("6"));

    // Discarded without writing.
    manager->loadStyleFile(file);
    manager->getGridStyle(file)->columnStyle(1)->setWidth(5);
    manager->deleteStyleData(file);
    EXPECT_EQ(manager->getGridStyle(file), nullptr);
    EXPECT_EQ(parse(file).byField("B").value("Width"), QStringLiteral("77"));
}

} // namespace
