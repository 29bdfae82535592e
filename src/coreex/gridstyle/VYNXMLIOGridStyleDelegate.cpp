#include "VYNXMLIOGridStyleDelegate.h"

#include "IVYNProject.h"
#include "VYNAppController.h"
#include "VYNAppInfo.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNGridStyle.h"
#include "VYNUser.h"
#include "VYNXMLGridStyleUpgrader.h"
#include "VYNXMLIOGridStyle.h"
#include "kvdcommon.h"
#include "vynfileutils.h"

#include <QDir>

namespace {

const QString kExtension = QStringLiteral(".gss");

VYNUser::VYNUserVersion workMode()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    return user ? user->version() : VYNUser::GeneralVersion;
}

// Whether the file lives in the folder of the project named by the style key,
// which may be another project than the open one.
bool isSharedStyle(IVYNProject *project, const QString &styleName)
{
    const bool contractor = workMode() == VYNUser::ConstructorVersion;
    const QString billItemStyle =
        contractor ? QStringLiteral("BillItemViewStyle") : QStringLiteral("BillItemViewConsultantStyle");
    const QString plBillItemStyle =
        contractor ? QStringLiteral("PLBillItemViewStyle") : QStringLiteral("PLConsultantBillItemViewStyle");
    switch (project->projectKind()) {
    case projectinfo::pkBQLibrary:
        return styleName.compare(billItemStyle, Qt::CaseInsensitive) == 0
               || styleName.compare(plBillItemStyle, Qt::CaseInsensitive) == 0;
    case projectinfo::pkProject:
        return styleName.compare(QStringLiteral("BQLibraryViewStyle"), Qt::CaseInsensitive) == 0;
    default:
        return false;
    }
}

} // namespace

VYNXMLIOGridStyleDelegate::VYNXMLIOGridStyleDelegate(VYNGridStyle *style, const QString &styleName,
                                                     const QString &styleKey, bool reset)
    : m_style(style)
{
    bool created = false;
    bind(styleName, styleKey, created, reset);
}

VYNXMLIOGridStyleDelegate::VYNXMLIOGridStyleDelegate(VYNGridStyle *style, const QString &styleName,
                                                     const QString &styleKey, bool &created, bool reset)
    : m_style(style)
{
    bind(styleName, styleKey, created, reset);
}

VYNXMLIOGridStyleDelegate::~VYNXMLIOGridStyleDelegate()
{
    delete m_style;
    delete m_io;
}

void VYNXMLIOGridStyleDelegate::bind(const QString &styleName, const QString &styleKey, bool &created, bool reset)
{
    m_styleFile = makeStyleFile(styleName, styleKey, created, reset);
    m_io = new VYNXMLIOGridStyle(m_styleFile);
    if (m_style) {
        QObject::connect(m_style, &VYNGridStyle::readStyle, m_io, &VYNXMLIOGridStyle::readStyle);
        QObject::connect(m_style, &VYNGridStyle::writeStyle, m_io, &VYNXMLIOGridStyle::writeStyle);
    }
}

void VYNXMLIOGridStyleDelegate::loadStyle()
{
    m_style->loadGridStyle(true);
}

void VYNXMLIOGridStyleDelegate::saveStyle()
{
    m_style->saveGridStyle(true);
}

void VYNXMLIOGridStyleDelegate::saveStyleData()
{
    m_style->saveGridStyle(false);
}

VYNGridStyle *VYNXMLIOGridStyleDelegate::getGridStyle()
{
    return m_style;
}

QList<QString> VYNXMLIOGridStyleDelegate::getFrontOnlyNamesByReloadXML(QList<QString> names)
{
    return m_style->getFrontOnlyNamesByReloadXML(names);
}

void VYNXMLIOGridStyleDelegate::syncStyleInfo(VYNXMLIOGridStyleDelegate *other, bool reload)
{
    if (!other)
        return;
    m_style->syncColumnOrder(other->getGridStyle());
    if (reload)
        m_style->loadGridStyle(false);
}

QString VYNXMLIOGridStyleDelegate::makeStyleFile(const QString &styleName, const QString &styleKey, bool &created,
                                                 bool reset)
{
    created = false;
    VYNAppInfo *info = VYNAppInfo::getInstance();
    const QString userFolder = info->appInfoData(aitUserGssPath);
    const QString fileName = styleName + styleKey + kExtension;
    const QString flatFile = userFolder + fileName;

    QString styleFile = flatFile;
    IVYNProject *project = VYNAppController::getInstance()->getCurrProject();
    if (project && !styleKey.isEmpty()) {
        const QString folder = checkDirectory(getGssSaveDir(project, styleName, styleKey));
        styleFile = folder + fileName;
        // Files of older releases lay flat in the user style folder.
        if (!fileExists(styleFile) && fileExists(flatFile) && copyFile(flatFile, styleFile, false))
            deleteFile(flatFile);
    }

    const QString defaultFile = info->appInfoData(aitGssPath) + styleName + kExtension;
    bool usable = false;
    if (reset) {
        deleteFile(styleFile);
    } else {
        VYNXMLGridStyleUpgrader upgrader;
        usable = upgrader.upgrade(styleFile, defaultFile);
    }
    if (reset || !usable || !fileExists(styleFile)) {
        created = true;
        copyFile(defaultFile, styleFile, false);
    }
    return styleFile;
}

QString VYNXMLIOGridStyleDelegate::getGssSaveDir(IVYNProject *project, const QString &styleName,
                                                 const QString &styleKey)
{
    const QString userFolder = VYNAppInfo::getInstance()->appInfoData(aitUserGssPath);
    if (isSharedStyle(project, styleName)) {
        const QString prefix = styleKey.section(QLatin1Char('_'), 0, 0);
        // An empty prefix would match any folder: the project's own folder is meant then.
        if (!prefix.isEmpty()) {
            const QStringList folders =
                QDir(userFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
            for (const QString &name : folders) {
                if (name.contains(prefix, Qt::CaseSensitive))
                    return slash(userFolder + name);
            }
        }
    }
    return GetProjectSaveDirectory(userFolder, project->projectName(), project->projectGUID());
}
