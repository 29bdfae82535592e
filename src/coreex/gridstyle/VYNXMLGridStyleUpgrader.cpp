#include "VYNXMLGridStyleUpgrader.h"

#include "VYNXMLDocument.h"
#include "kvdcommon.h"

#include <KVDXMLNodeList.h>

#include <QList>
#include <QMap>

namespace {

const QString kVersion = QStringLiteral("version");
const QString kGroupStyles = QStringLiteral("GroupStyles");
const QString kGroupStyle = QStringLiteral("GroupStyle");
const QString kColumnStyles = QStringLiteral("ColumnStyles");
const QString kColumnStyle = QStringLiteral("ColumnStyle");
const QString kColumnInfo = QStringLiteral("ColumnInfo");
const QString kGroupID = QStringLiteral("GroupID");
const QString kNoGroup = QStringLiteral("0");

// A missing element reads as the empty text.
QString childText(const KVDXMLNode &node, const QString &name)
{
    const KVDXMLNode child = node.firstChildElement(name);
    return child.isNull() ? QString() : child.nodeValue();
}

QString infoText(const KVDXMLNode &column, const QString &name)
{
    return childText(column.firstChildElement(kColumnInfo), name);
}

bool isExpandColumn(const KVDXMLNode &column)
{
    return infoText(column, QStringLiteral("ColumnType")) == QLatin1String("1");
}

QString columnKey(const KVDXMLNode &column)
{
    if (isExpandColumn(column))
        return infoText(column, QStringLiteral("CrossTableName")) + infoText(column, QStringLiteral("HorzTablePrimaryKeyID"))
               + infoText(column, QStringLiteral("CrossTableFieldName"));
    return infoText(column, QStringLiteral("FieldName"));
}

QList<KVDXMLNode> childElements(const KVDXMLNode &parent, const QString &name)
{
    QList<KVDXMLNode> result;
    for (KVDXMLNode node = parent.firstChildElement(name); !node.isNull(); node = node.nextSiblingElement(name))
        result << node;
    return result;
}

QList<KVDXMLNode> childNodes(const KVDXMLNode &parent)
{
    QList<KVDXMLNode> result;
    const KVDXMLNodeList list = parent.childNodes();
    for (int i = 0; i < list.count(); ++i)
        result << list.at(i);
    return result;
}

// Replaces the user column's element by the default's copy, or drops it when the default has none.
void takeFromDefault(KVDXMLNode &user, const KVDXMLNode &def, const QString &name)
{
    const KVDXMLNode old = user.firstChildElement(name);
    if (!old.isNull())
        user.removeChild(old);
    const KVDXMLNode source = def.firstChildElement(name);
    if (!source.isNull())
        user.appendChild(source);
}

void addWhenMissing(KVDXMLNode &user, const KVDXMLNode &def, const QString &name)
{
    const KVDXMLNode source = def.firstChildElement(name);
    if (!source.isNull() && user.firstChildElement(name).isNull())
        user.addChild(name).setAsString(source.nodeValue());
}

} // namespace

bool VYNXMLGridStyleUpgrader::upgrade(QString userFile, QString defaultFile)
{
    if (!fileExists(userFile))
        return false;
    VYNXMLDocument userDoc;
    VYNXMLDocument defaultDoc;
    userDoc.loadFromFile(userFile);
    defaultDoc.loadFromFile(defaultFile);
    KVDXMLNode userRoot = userDoc.documentElement();
    KVDXMLNode defaultRoot = defaultDoc.documentElement();
    if (userRoot.isNull())
        return false;

    const int userVersion = getOrCreateVersionAttribute(userRoot);
    const int defaultVersion = getOrCreateVersionAttribute(defaultRoot);
    if (userVersion >= defaultVersion)
        return true;

    KVDXMLNode userGroups = VYNXMLDocument::findChildElement(userRoot, kGroupStyles);
    KVDXMLNode userColumns = VYNXMLDocument::findChildElement(userRoot, kColumnStyles);
    KVDXMLNode defaultGroups = VYNXMLDocument::findChildElement(defaultRoot, kGroupStyles);
    KVDXMLNode defaultColumns = VYNXMLDocument::findChildElement(defaultRoot, kColumnStyles);

    bool ok;
    if (userGroups.isNull() && !defaultGroups.isNull())
        ok = !userRoot.insertBefore(defaultGroups, userColumns).isNull();
    else if (!userGroups.isNull() && !defaultGroups.isNull())
        ok = upgradeGroupStylesEx(userGroups, defaultGroups);
    else
        ok = userGroups.isNull();
    if (!ok)
        return false;

    if (!upgradeColumnStyles(userColumns, defaultColumns))
        return false;

    userRoot.setAttribute(kVersion, QString::number(defaultVersion));
    return userDoc.saveToFile(userFile);
}

int VYNXMLGridStyleUpgrader::getOrCreateVersionAttribute(KVDXMLNode root)
{
    if (root.isNull() || !root.hasAttribute(kVersion))
        return 0;
    bool ok = false;
    const int version = root.attribute(kVersion).toInt(&ok);
    return ok ? version : 0;
}

bool VYNXMLGridStyleUpgrader::upgradeGroupStylesEx(KVDXMLNode userGroups, KVDXMLNode defaultGroups)
{
    for (const KVDXMLNode &group : childElements(userGroups, kGroupStyle))
        userGroups.removeChild(group);
    for (const KVDXMLNode &group : childNodes(defaultGroups))
        userGroups.appendChild(group);
    return true;
}

bool VYNXMLGridStyleUpgrader::updateColumnStyle(KVDXMLNode userColumns, KVDXMLNode defaultColumns)
{
    QMap<QString, KVDXMLNode> defaults;
    for (const KVDXMLNode &column : childElements(defaultColumns, kColumnStyle)) {
        if (!isExpandColumn(column))
            defaults.insert(infoText(column, QStringLiteral("FieldName")), column);
    }

    for (KVDXMLNode user : childElements(userColumns, kColumnStyle)) {
        if (isExpandColumn(user))
            continue;
        const auto found = defaults.constFind(infoText(user, QStringLiteral("FieldName")));
        if (found == defaults.constEnd()) {
            userColumns.removeChild(user);
            continue;
        }
        const KVDXMLNode &def = found.value();
        takeFromDefault(user, def, kGroupID);
        takeFromDefault(user, def, QStringLiteral("GroupHeader"));
        addWhenMissing(user, def, QStringLiteral("Visible"));
        addWhenMissing(user, def, QStringLiteral("Color"));
    }
    return true;
}

bool VYNXMLGridStyleUpgrader::upgradeColumnStyles(KVDXMLNode userColumns, KVDXMLNode defaultColumns)
{
    updateColumnStyle(userColumns, defaultColumns);

    QMap<QString, KVDXMLNode> byKey;
    QMap<QString, KVDXMLNode> byGroup;
    for (const KVDXMLNode &column : childElements(userColumns, kColumnStyle)) {
        byKey.insert(columnKey(column), column);
        const QString group = childText(column, kGroupID);
        if (group != kNoGroup)
            byGroup.insert(group, column);
    }

    KVDXMLNode previous;
    for (const KVDXMLNode &column : childElements(defaultColumns, kColumnStyle)) {
        const QString key = columnKey(column);
        const QString group = childText(column, kGroupID);
        const QString previousKey = previous.isNull() ? QString() : columnKey(previous);
        const QString previousGroup = previous.isNull() ? QString() : childText(previous, kGroupID);
        const QString previousField = previous.isNull() ? QString() : infoText(previous, QStringLiteral("FieldName"));
        previous = column;

        if (byKey.contains(key))
            continue;

        KVDXMLNode anchor;
        if (!byKey.isEmpty()) {
            if (group == kNoGroup) {
                anchor = previousGroup != kNoGroup ? byGroup.value(previousGroup) : byKey.value(previousKey);
            } else if (byGroup.contains(group)) {
                anchor = byGroup.value(group);
            } else {
                anchor = byGroup.contains(previousGroup) ? byGroup.value(previousGroup) : byKey.value(previousField);
            }
        }
        // Without its anchor in the user's file the column goes to the end.
        const KVDXMLNode inserted =
            anchor.isNull() ? userColumns.appendChild(column) : userColumns.insertAfter(column, anchor);
        if (inserted.isNull())
            return false;
        if (!byKey.isEmpty() && group != kNoGroup)
            byGroup.insert(group, inserted);
        byKey.insert(key, inserted);
    }
    return true;
}

bool VYNXMLGridStyleUpgrader::upgradeGroupStyles(KVDXMLNode userGroups, KVDXMLNode defaultGroups)
{
    QMap<QString, KVDXMLNode> byId;
    for (const KVDXMLNode &group : childElements(userGroups, kGroupStyle))
        byId.insert(childText(group, kGroupID), group);

    QString previousId;
    for (const KVDXMLNode &group : childElements(defaultGroups, kGroupStyle)) {
        const QString id = childText(group, kGroupID);
        const QString anchorId = previousId;
        previousId = id;
        if (byId.contains(id))
            continue;
        KVDXMLNode inserted;
        if (byId.isEmpty()) {
            inserted = userGroups.appendChild(group);
        } else {
            const KVDXMLNode anchor = byId.value(anchorId);
            inserted = anchor.isNull() ? userGroups.appendChild(group) : userGroups.insertAfter(group, anchor);
        }
        if (inserted.isNull())
            return false;
        byId.insert(id, inserted);
    }
    return true;
}
