#include "VYNXMLIOGridStyle.h"

#include "VYNColumnInfo.h"
#include "VYNColumnStyle.h"
#include "VYNGridStyle.h"
#include "VYNGroupStyle.h"
#include "VYNLog.h"

#include <QFileInfo>

namespace {
const QString kRoot = QStringLiteral("GridStyle");
const QString kVersion = QStringLiteral("version");
const QString kGroupStyles = QStringLiteral("GroupStyles");
const QString kColumnStyles = QStringLiteral("ColumnStyles");

// Group headers on these fields keep their own visibility in the file.
bool keepsHeaderVisibility(const QString &fieldName)
{
    for (const char *name : {"Rate", "ProfitAmt", "CostAmount", "NetAmount"}) {
        if (fieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void addText(KVDXMLNode &parent, const char *name, const QString &value)
{
    parent.addChild(QLatin1String(name)).setAsString(value);
}

void addInteger(KVDXMLNode &parent, const char *name, int value)
{
    parent.addChild(QLatin1String(name)).setAsInteger(value);
}

void addBoolean(KVDXMLNode &parent, const char *name, bool value)
{
    parent.addChild(QLatin1String(name)).setAsBoolean(value);
}
} // namespace

VYNXMLIOGridStyle::VYNXMLIOGridStyle(const QString &file)
    : m_file(file)
{
}

VYNXMLIOGridStyle::~VYNXMLIOGridStyle() = default;

QString VYNXMLIOGridStyle::file() const
{
    return m_file;
}

void VYNXMLIOGridStyle::setFile(const QString &file)
{
    m_file = file;
}

bool VYNXMLIOGridStyle::readStyle(VYNGridStyle *style)
{
    if (!style)
        return false;
    clear();
    if (!m_doc.loadFromFile(m_file)) {
        if (QFileInfo::exists(m_file))
            VYN_LOG_ERROR(QStringLiteral("Grid style file %1 is no readable XML").arg(m_file));
        else
            VYN_LOG_WARN(QStringLiteral("Grid style file %1 does not exist").arg(m_file));
        return false;
    }
    readGroupStyles(style);
    readColumnStyles(style);
    return true;
}

bool VYNXMLIOGridStyle::writeStyle(VYNGridStyle *style)
{
    if (!style)
        return false;
    bool ok = false;
    int version = m_doc.documentElement().attribute(kVersion).toInt(&ok);
    if (!ok)
        version = 0;
    clear();
    writeGroupStyles(style);
    writeColumnStyles(style);
    getOrCreateDocumentElement().setAttribute(kVersion, QString::number(version));
    if (!m_doc.saveToFile(m_file)) {
        VYN_LOG_ERROR(QStringLiteral("Grid style file %1 could not be saved").arg(m_file));
        return false;
    }
    return true;
}

void VYNXMLIOGridStyle::readGroupStyles(VYNGridStyle *style)
{
    KVDXMLNode root = m_doc.documentElement();
    KVDXMLNode groups = VYNXMLDocument::findChildElement(root, kGroupStyles);
    if (groups.isNull())
        return;
    const KVDXMLNodeList children = groups.childNodes();
    for (int i = 0; i < children.count(); ++i) {
        KVDXMLNode child = children.at(i);
        VYNDictCustomItem item = readGroupStyle(child);
        style->addGroupStyle(item);
    }
}

VYNDictCustomItem VYNXMLIOGridStyle::readGroupStyle(KVDXMLNode &node)
{
    VYNDictCustomItem item;
    m_doc.readElement(node, true, item);
    return item;
}

void VYNXMLIOGridStyle::readColumnStyles(VYNGridStyle *style)
{
    KVDXMLNode root = m_doc.documentElement();
    KVDXMLNode columns = VYNXMLDocument::findChildElement(root, kColumnStyles);
    if (columns.isNull())
        return;
    const KVDXMLNodeList children = columns.childNodes();
    for (int i = 0; i < children.count(); ++i) {
        KVDXMLNode child = children.at(i);
        VYNDictCustomItem item = readColumnStyle(child);
        style->addColumnStyle(item);
    }
}

VYNDictCustomItem VYNXMLIOGridStyle::readColumnStyle(KVDXMLNode &node)
{
    VYNDictCustomItem item;
    m_doc.readElement(node, true, item);
    return item;
}

void VYNXMLIOGridStyle::writeGroupStyles(VYNGridStyle *style)
{
    if (style->m_groupStyles.isEmpty())
        return;
    KVDXMLNode root = getOrCreateDocumentElement();
    KVDXMLNode groups = m_doc.getOrCreateElement(root, kGroupStyles);
    // Every group, by ascending id, whether or not the ids run without gaps.
    for (auto it = style->m_groupStyles.cbegin(); it != style->m_groupStyles.cend(); ++it)
        groups.appendChild(createGroupStyleNode(it.key(), it.value()));
}

KVDXMLNode VYNXMLIOGridStyle::createGroupStyleNode(int groupID, VYNGroupStyle *group)
{
    KVDXMLNode node = m_doc.createElement(QStringLiteral("GroupStyle"));
    addInteger(node, "GroupID", groupID);
    addInteger(node, "GroupStatus", group->groupStatus());
    addText(node, "GroupColor", group->groupColor());
    return node;
}

void VYNXMLIOGridStyle::writeColumnStyles(VYNGridStyle *style)
{
    KVDXMLNode root = getOrCreateDocumentElement();
    KVDXMLNode columns = m_doc.getOrCreateElement(root, kColumnStyles);
    for (VYNColumnStyle *column : qAsConst(style->m_columnStyles)) {
        if (column->needSave())
            columns.appendChild(createColumnStyleNode(column));
    }
}

KVDXMLNode VYNXMLIOGridStyle::createColumnStyleNode(VYNColumnStyle *column)
{
    KVDXMLNode node = m_doc.createElement(QStringLiteral("ColumnStyle"));
    if (!column->groupHeader())
        addBoolean(node, "Visible", column->visible());
    addInteger(node, "Width", column->width());
    addText(node, "Color", column->color());
    if (column->sortOrder() >= 0)
        addInteger(node, "SortOrder", column->sortOrder());
    if (column->groupHeader()) {
        addBoolean(node, "GroupHeader", true);
        if (column->visible() && keepsHeaderVisibility(column->fieldName()))
            addBoolean(node, "Visible", true);
    }
    addInteger(node, "GroupID", column->groupID());
    node.appendChild(createColumnInfoNode(column->columnInfo()));
    return node;
}

KVDXMLNode VYNXMLIOGridStyle::createColumnInfoNode(VYNColumnInfo *info)
{
    KVDXMLNode node = m_doc.createElement(QStringLiteral("ColumnInfo"));
    addInteger(node, "ColumnType", info->columnType());
    addText(node, "FieldName", info->fieldName());
    if (info->isExpandColumn()) {
        addText(node, "HorzTableName", info->horzTableName());
        addInteger(node, "HorzTablePrimaryKeyID", info->horzTablePrimaryKeyID());
        addText(node, "CrossTableName", info->crossTableName());
        addText(node, "CrossTablePointMasterTableFKName", info->crossTablePointMasterTableFKName());
        addText(node, "CrossTablePointHorzTableFKName", info->crossTablePointHorzTableFKName());
        addText(node, "CrossTableFieldName", info->crossTableFieldName());
        addText(node, "GroupTableName", info->groupTableName());
    }
    return node;
}

KVDXMLNode VYNXMLIOGridStyle::getOrCreateDocumentElement()
{
    KVDXMLNode root = m_doc.documentElement();
    if (root.isNull()) {
        root = m_doc.createElement(kRoot);
        m_doc.setRoot(root);
    }
    return root;
}

void VYNXMLIOGridStyle::clear()
{
    m_doc.clear();
    getOrCreateDocumentElement();
}
