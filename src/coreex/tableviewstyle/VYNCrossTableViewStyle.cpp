#include "VYNCrossTableViewStyle.h"

#include "IVYNGridStyleQueryMoveSection.h"
#include "IVYNProject.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelCommandCenter.h"
#include "IVYNTable.h"
#include "VYNAbstractDataSourceModel.h"
#include "VYNAbstractTableView.h"
#include "VYNAppController.h"
#include "VYNAppInfo.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNColumnStyle.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNExpandColLocationMgr.h"
#include "VYNGroupStyle.h"
#include "VYNMultiHeaderView.h"
#include "VYNSqlCondition.h"
#include "VYNTableViewHeaderColumn.h"
#include "VYNTotalRowModel.h"
#include "VYNUser.h"
#include "VYNXMLIOManager.h"
#include "GFooterView.h"
#include "OstrelHeaderView.h"
#include "kvdcommon.h"
#include "vynfileutils.h"
#include "vynschemanames.h"

#include <QApplication>
#include <QVariant>

namespace {

const QString kFrontColumnPending = QStringLiteral("UpdateFrontColumn");

struct ExpandKind
{
    QString crossTable;
    QString crossField;
    int width = 0;
};

// Where the cells of an expand column of that kind live; empty for kinds without a cross table.
ExpandKind expandKind(int itemType)
{
    const QString values = vyntable::BEExpandColumnDetail();
    const QString value = vynfield::BEExpandColumnDetail::Value();
    switch (itemType) {
    case 0:
    case 1:
    case 4:
    case 5:
        return {values, value, 74};
    case 2:
        return {vyntable::BERateExpandColumnDetail(), vynfield::BERateExpandColumnDetail::Rate(), 110};
    case 3:
        return {vyntable::BECustomExpandColumnDetail(), vynfield::BECustomExpandColumnDetail::Description(), 74};
    case 8:
    case 9:
        return {values, value, 90};
    default:
        return {};
    }
}

bool isHiddenKind(int itemType)
{
    return itemType == 6 || itemType == 7;
}

} // namespace

VYNCrossTableViewStyle::VYNCrossTableViewStyle(QWidget *grid, IVYNSQLiteModel *sqliteModel, int billElementID,
                                               VYNExpandColLocationMgr *expandColLocationMgr)
    : VYNGridStyle(grid)
    , m_sqliteModel(sqliteModel)
    , m_billElementID(billElementID)
    , m_expandColLocationMgr(expandColLocationMgr)
{
}

VYNCrossTableViewStyle::~VYNCrossTableViewStyle()
{
    m_pendingExpandColumns.clear();
}

void VYNCrossTableViewStyle::setQueryMoveSection(IVYNGridStyleQueryMoveSection *query)
{
    m_queryMoveSection = query;
}

void VYNCrossTableViewStyle::readXMLData()
{
    clear();
    emit readStyle(this);
    mergeGridStyle();
    sortGridStyle();
}

bool VYNCrossTableViewStyle::isQtyAndAmountExpandColumnGroup(int)
{
    return false;
}

bool VYNCrossTableViewStyle::hasQtyAndAmountExpandColumnGroup()
{
    return false;
}

void VYNCrossTableViewStyle::isChangeDisplayColumn(VYNColumnStyle *)
{
}

int VYNCrossTableViewStyle::getExpandColumnIndex(int index, int, bool)
{
    if (index < 0 || index >= m_pendingExpandColumns.count())
        return -1;
    bool found = false;
    return getExpandColIndex(m_pendingExpandColumns.at(index).second, found);
}

void VYNCrossTableViewStyle::mergeGridStyle()
{
}

void VYNCrossTableViewStyle::sortGridStyle()
{
}

void VYNCrossTableViewStyle::addGridStyle(const QList<std::shared_ptr<IVYNRecord>> &records)
{
    namespace field = vynfield::BEExpandColumn;
    m_pendingExpandColumns.clear();
    for (const std::shared_ptr<IVYNRecord> &record : records) {
        if (!record)
            continue;
        const int itemType = record->asInteger(field::ItemType(), true);
        if (isHiddenKind(itemType))
            continue;
        const int key = record->asInteger(field::ItemID(), true);
        bool present = false;
        for (int i = 0; i < columnStyleCount() && !present; ++i) {
            VYNColumnStyle *column = columnStyle(i);
            present = column->isExpandColumn() && column->horzTablePrimaryKeyID() == key;
        }
        if (present)
            continue;

        VYNDictCustomItem item;
        const ExpandKind kind = expandKind(itemType);
        if (!kind.crossTable.isEmpty()) {
            item.setAsString(QStringLiteral("CrossTableName"), kind.crossTable);
            item.setAsString(QStringLiteral("CrossTablePointMasterTableFKName"), QStringLiteral("BillItemID"));
            item.setAsString(QStringLiteral("CrossTablePointHorzTableFKName"), QStringLiteral("ExpandColumnID"));
            item.setAsString(QStringLiteral("CrossTableFieldName"), kind.crossField);
            item.setAsInteger(QStringLiteral("Width"), kind.width);
        }
        item.setAsInteger(QStringLiteral("HorzTablePrimaryKeyID"), record->id());
        item.setAsString(QStringLiteral("HorzTableName"), vyntable::BEExpandColumn());
        item.setAsInteger(QStringLiteral("ColumnType"), 1);
        item.setAsString(QStringLiteral("FieldName"), field::Description());
        item.setAsString(QStringLiteral("GroupTableName"), vyntable::GridGroup());
        item.setAsBool(QStringLiteral("Visible"), getNewExpandcolVisible());
        const QString onlyName =
            QStringLiteral("%1_%2_%3").arg(kind.crossTable).arg(record->id()).arg(kind.crossField);
        item.setAsInteger(QStringLiteral("GroupID"), getDBExpandGroupID(onlyName));
        m_pendingExpandColumns.append({item, record});
    }
    setExpandcolListWithoutXMLLocaiton();
}

void VYNCrossTableViewStyle::deleteGridStyle(const QList<std::shared_ptr<IVYNRecord>> &records)
{
    namespace field = vynfield::BEExpandColumn;
    int i = 0;
    while (i < columnStyleCount()) {
        VYNColumnStyle *column = columnStyle(i);
        if (!needDelExpandColumnStyle(column)) {
            ++i;
            continue;
        }
        if (!column->attachColumn() && !column->needSave()) {
            // A column the file does not hold stays, and so does the one after it.
            i += 2;
            continue;
        }
        std::shared_ptr<IVYNRecord> match;
        for (const std::shared_ptr<IVYNRecord> &record : records) {
            if (record && record->asInteger(field::ItemID(), true) == column->horzTablePrimaryKeyID()) {
                match = record;
                break;
            }
        }
        if (match && !isHiddenKind(match->asInteger(field::ItemType(), true))) {
            const int groupID = getDBExpandGroupID(column->onlyName());
            if (groupID != column->groupID())
                column->setGroupID(groupID);
            ++i;
            continue;
        }
        removeColumnStyle(i);
    }
}

VYNTableViewHeaderColumn *VYNCrossTableViewStyle::createHeaderColumn(VYNColumnStyle *column)
{
    if (!column)
        return nullptr;
    VYNTableViewHeaderColumn *header = nullptr;
    if (column->columnType() == ExpandCol) {
        header = new VYNTableViewHeaderColumn(
            column->fieldName(), expandDisplayName(column), column->horzTableName(), column->horzTablePrimaryKeyID(),
            column->crossTableName(), column->crossTablePointMasterTableFKName(),
            column->crossTablePointHorzTableFKName(), column->crossTableFieldName(), column->groupTableName(),
            column->groupID(), ExpandCol);
    } else {
        auto type = static_cast<VYNTableViewColumnType>(column->columnType());
        if (type == VirtualCol && isPricingItemRaleteFields(column->fieldName()))
            type = NormalCol;
        header = new VYNTableViewHeaderColumn(column->fieldName(), normalDisplayName(column), type);
        header->setGroupID(column->groupID());
    }
    header->setAttachColumn(column->attachColumn());
    return header;
}

QString VYNCrossTableViewStyle::expandDisplayName(VYNColumnStyle *column)
{
    if (!m_sqliteModel || !column)
        return QString();
    IVYNTable *horzTable = m_sqliteModel->findTable(column->horzTableName());
    std::shared_ptr<IVYNRecord> row = horzTable ? horzTable->findByID(column->horzTablePrimaryKeyID()) : nullptr;
    if (!row)
        return QString();
    const QString text = row->asString(column->fieldName());
    if (column->groupID() <= 0)
        return text;
    IVYNTable *groupTable = m_sqliteModel->findTable(column->groupTableName());
    std::shared_ptr<IVYNRecord> group = groupTable ? groupTable->findByID(column->groupID()) : nullptr;
    if (!group)
        return QString();
    return group->asString(vynfield::GridGroup::Description()) + QLatin1Char('|') + text;
}

bool VYNCrossTableViewStyle::isNeedDisplayColumn(VYNColumnStyle *column)
{
    if (workMode() == VYNUser::ConstructorVersion)
        return true;
    if (column->fieldName().compare(QStringLiteral("VirtualColumnSC"), Qt::CaseInsensitive) == 0)
        return false;
    const int key = column->horzTablePrimaryKeyID();
    return !(column->isExpandColumn() && (key == 1 || key == 2));
}

bool VYNCrossTableViewStyle::getColumnHidden(VYNColumnStyle *column)
{
    if (!column)
        return false;
    if (!isNeedDisplayColumn(column))
        return true;
    if (column->groupID() != 0 && !column->isExpandColumn()) {
        VYNGroupStyle *group = groupStyle(column->groupID());
        if (!group)
            return false;
        if (column->groupHeader()) {
            const bool allHidden = group->isAllMemberHide();
            if (column->visible() && allHidden && group->header()
                && group->header()->fieldName() == QLatin1String("Rate"))
                return false;
            return allHidden;
        }
        switch (group->groupStatus()) {
        case VYNGroupStyle::Shrink:
            return true;
        case VYNGroupStyle::Expand:
            return !column->visible();
        default:
            return false;
        }
    }
    return !column->visible();
}

int VYNCrossTableViewStyle::getDBExpandGroupID(const QString &onlyName)
{
    if (!m_sqliteModel)
        return 0;
    IVYNTable *details = m_sqliteModel->findTable(vyntable::GridGroupDetail());
    if (!details)
        return 0;
    std::shared_ptr<IVYNRecord> row =
        details->findByCondition(VYNSqlCondition(vynfield::GridGroupDetail::ColumnName(), onlyName));
    return row ? row->asInteger(vynfield::GridGroupDetail::GroupID(), true) : 0;
}

void VYNCrossTableViewStyle::getExpandColumnList(QList<std::shared_ptr<IVYNRecord>> &out)
{
    out.clear();
    if (!m_sqliteModel)
        return;
    if (m_billElementID == rootBillElementID())
        return;
    IVYNTable *table = m_sqliteModel->findTable(vyntable::BEExpandColumn());
    if (!table)
        return;
    out = table->createRecordList(VYNSqlCondition(vynfield::BEExpandColumn::BillElementID(), m_billElementID), true);
}

VYNColumnStyle *VYNCrossTableViewStyle::addExpandColumnStyle(VYNCustomItem &item, int index, bool byGroup)
{
    return insertColumnStyle(item, index, byGroup);
}

bool VYNCrossTableViewStyle::getNewExpandcolVisible()
{
    return true;
}

bool VYNCrossTableViewStyle::isPricingItemRaleteFields(QString fieldName) const
{
    static const QStringList names = {
        QStringLiteral("VirtualColumnAllInRate"),          QStringLiteral("VirtualColumnLaborRate"),
        QStringLiteral("VirtualColumnEquipRate"),          QStringLiteral("VirtualColumnMaterialRate"),
        QStringLiteral("VirtualColumnOtherRate"),          QStringLiteral("VirtualColumnEquipRateAmount"),
        QStringLiteral("VirtualColumnLaborRateAmount"),    QStringLiteral("VirtualColumnMaterialRateAmount"),
        QStringLiteral("VirtualColumnOtherRateAmount")};
    return names.contains(fieldName, Qt::CaseInsensitive);
}

bool VYNCrossTableViewStyle::needDelExpandColumnStyle(VYNColumnStyle *column)
{
    return column && column->isExpandColumn();
}

void VYNCrossTableViewStyle::setGroupMemberColumnHidden(VYNColumnStyle *header, bool hide)
{
    VYNAbstractTableView *view = tableView();
    VYNDataSourceModelSettings *settings = modelSettings();
    if (!view || !settings || !qobject_cast<VYNMultiHeaderView *>(view->horizontalHeader()) || !header
        || !header->groupHeader())
        return;
    VYNGroupStyle *group = groupStyle(header->groupID());
    if (!group)
        return;
    for (int i = 0; i < group->count(); ++i) {
        const int index = settings->getIndexByOnlyName(group->at(i)->onlyName());
        if (index >= 0 && view->isColumnHidden(index) != hide)
            view->setColumnHidden(index, hide);
    }
}

int VYNCrossTableViewStyle::getExpandColIndex(std::shared_ptr<IVYNRecord> record, bool &out)
{
    if (!record)
        return -1;
    const QString front = record->asString(vynfield::BEExpandColumn::FrontColumn());
    if (front.isEmpty() || front == kFrontColumnPending)
        return -1;
    const int index = indexOf(front);
    if (index >= 0)
        return index + 1;
    if (front.contains(QStringLiteral("ExpandColumnDetail"), Qt::CaseSensitive))
        return -1;
    return getExpandColIndexForNormalCol(front, out);
}

int VYNCrossTableViewStyle::getExpandColIndexForNormalCol(QString frontName, bool &out)
{
    VYNGridStyle *relative = getRelativeGridStyle();
    if (!relative)
        return -1;
    const int k = relative->indexOf(frontName);
    for (int j = k - 1; j >= 0; --j) {
        const int index = indexOf(relative->columnStyle(j)->onlyName());
        if (index >= 0) {
            out = true;
            return index;
        }
    }
    return -1;
}

VYNGridStyle *VYNCrossTableViewStyle::getRelativeGridStyle()
{
    if (!m_relativeManager) {
        m_relativeFile = getGridStyleFileName(m_billElementID);
        if (m_relativeFile.isEmpty())
            return nullptr;
        m_relativeManager = std::make_unique<VYNXMLIOManager>(nullptr);
        m_relativeManager->loadStyleFile(m_relativeFile);
    }
    return m_relativeManager->getGridStyle(m_relativeFile);
}

QString VYNCrossTableViewStyle::getGridStyleFileName(const int &billElementID)
{
    IVYNProject *project = VYNAppController::getInstance()->getCurrProject();
    if (!project)
        return QString();
    const QString baseName = workMode() == VYNUser::ConstructorVersion ? QStringLiteral("BillItemViewStyle")
                                                                       : QStringLiteral("BillItemViewConsultantStyle");
    VYNAppInfo *info = VYNAppInfo::getInstance();
    const QString userFolder = info->appInfoData(aitUserGssPath);
    const QString pattern = QStringLiteral("%1%2%3_%4.gss");
    const QString oldName = pattern.arg(userFolder, baseName, project->projectGUID()).arg(billElementID);
    const QString folder =
        checkDirectory(GetProjectSaveDirectory(userFolder, project->projectName(), project->projectGUID()));
    const QString newName = pattern.arg(folder, baseName, project->projectGUID()).arg(billElementID);
    if (fileExists(newName)) {
        deleteFile(oldName);
    } else if (fileExists(oldName)) {
        copyFile(oldName, newName, false);
        deleteFile(oldName);
    } else {
        copyFile(info->appInfoData(aitGssPath) + baseName + QStringLiteral(".gss"), newName, false);
    }
    return newName;
}

void VYNCrossTableViewStyle::onSectionClicked(int index)
{
    VYNAbstractTableView *view = tableView();
    VYNDataSourceModelSettings *settings = modelSettings();
    auto *header = view ? qobject_cast<VYNMultiHeaderView *>(view->horizontalHeader()) : nullptr;
    if (!header || !header->clickGroupIcon() || !settings)
        return;
    VYNTableViewHeaderColumn *headerColumn = settings->at(index);
    VYNColumnStyle *column = headerColumn ? columnStyle(headerColumn->getOnlyName()) : nullptr;
    if (!column || !column->groupHeader())
        return;
    VYNGroupStyle *group = groupStyle(column->groupID());
    if (!group)
        return;
    group->setGroupStatus(group->groupStatus() == VYNGroupStyle::Expand ? VYNGroupStyle::Shrink
                                                                        : VYNGroupStyle::Expand);
    const bool expanded = group->groupStatus() == VYNGroupStyle::Expand;
    view->blockCalcSuitRowHeight();
    for (int i = 0; i < group->count(); ++i) {
        VYNColumnStyle *member = group->at(i);
        const int memberIndex = settings->getIndexByOnlyName(member->onlyName());
        if (memberIndex < 0)
            continue;
        view->setColumnHidden(memberIndex, expanded ? getColumnHidden(member) : true);
    }
    view->synchronizeColumn();
    view->restoreCalcSuitRowHeight();
}

void VYNCrossTableViewStyle::setGridStyle()
{
    VYNAbstractTableView *view = tableView();
    VYNAbstractDataSourceModel *model = dataModel();
    VYNDataSourceModelSettings *settings = modelSettings();
    if (!view || !model || !settings)
        return;
    GFooterView *footer = view->footer();
    auto *totalModel = footer ? qobject_cast<VYNTotalRowModel *>(footer->model()) : nullptr;

    model->beginRefreshModel();
    if (totalModel)
        totalModel->beginRefreshModel();
    settings->clear();
    if (view->horizontalHeader())
        view->horizontalHeader()->clearSectionMove();
    if (footer && footer->horizontalHeader())
        footer->horizontalHeader()->clearSectionMove();
    for (int i = 0; i < columnStyleCount(); ++i) {
        VYNColumnStyle *column = columnStyle(i);
        isChangeDisplayColumn(column);
        settings->addColum(createHeaderColumn(column), false);
    }
    if (totalModel)
        totalModel->endRefreshModel();
    model->endRefreshModel();

    for (int i = 0; i < columnStyleCount(); ++i) {
        VYNColumnStyle *column = columnStyle(i);
        view->setColumnHidden(i, getColumnHidden(column));
        view->setColumnWidth(i, column->width());
    }
}

void VYNCrossTableViewStyle::connectGridSignal()
{
    VYNAbstractTableView *view = tableView();
    OstrelHeaderView *header = view ? view->horizontalHeader() : nullptr;
    if (!header)
        return;
    connect(header, &OstrelHeaderView::sectionClicked, this, &VYNCrossTableViewStyle::onSectionClicked,
            Qt::UniqueConnection);
    connect(header, &OstrelHeaderView::canSectionMove, this, &VYNCrossTableViewStyle::onCanSectionMove,
            Qt::UniqueConnection);
    connect(header, &OstrelHeaderView::sectionMoved, this, &VYNCrossTableViewStyle::onSectionMoved,
            Qt::UniqueConnection);
}

void VYNCrossTableViewStyle::getGridStyle()
{
    VYNAbstractTableView *view = tableView();
    VYNDataSourceModelSettings *settings = modelSettings();
    if (!view || !settings)
        return;
    OstrelHeaderView *header = view->horizontalHeader();
    for (int i = 0; i < settings->getColumnCount(); ++i) {
        const int logical = header ? header->logicalIndex(i) : i;
        VYNTableViewHeaderColumn *headerColumn = settings->at(logical);
        if (!headerColumn)
            continue;
        const int index = indexOf(headerColumn->getOnlyName());
        VYNColumnStyle *column = nullptr;
        if (index < 0) {
            VYNDictCustomItem item;
            item.setAsInteger(QStringLiteral("ColumnType"), headerColumn->getColumnType());
            item.setAsString(QStringLiteral("FieldName"), headerColumn->getFieldName());
            item.setAsString(QStringLiteral("HorzTableName"), headerColumn->getHorzTableName());
            item.setAsInteger(QStringLiteral("HorzTablePrimaryKeyID"), headerColumn->getHorzTablePrimaryKeyID());
            item.setAsString(QStringLiteral("CrossTableName"), headerColumn->getCrossTableName());
            item.setAsString(QStringLiteral("CrossTablePointMasterTableFKName"),
                             headerColumn->getCrossTablePointMasterTableFKName());
            item.setAsString(QStringLiteral("CrossTablePointHorzTableFKName"),
                             headerColumn->getCrossTablePointHorzTableFKName());
            item.setAsString(QStringLiteral("CrossTableFieldName"), headerColumn->getCrossTableFieldName());
            item.setAsString(QStringLiteral("GroupTableName"), headerColumn->getGroupTableName());
            item.setAsInteger(QStringLiteral("GroupID"), headerColumn->getGroupID());
            column = insertColumnStyle(item, i, false);
            column->setVisible(!view->isColumnHidden(logical));
        } else {
            if (index != i)
                moveColumn(index, i);
            column = columnStyle(i);
            column->setGroupID(headerColumn->getGroupID());
        }
        const int width = header ? header->sectionSize(logical) : view->columnWidth(logical);
        if (width > 0)
            column->setWidth(width);
    }
}

void VYNCrossTableViewStyle::disconnectGridSignal()
{
    VYNAbstractTableView *view = tableView();
    OstrelHeaderView *header = view ? view->horizontalHeader() : nullptr;
    if (!header)
        return;
    disconnect(header, &OstrelHeaderView::sectionClicked, this, &VYNCrossTableViewStyle::onSectionClicked);
    disconnect(header, &OstrelHeaderView::canSectionMove, this, &VYNCrossTableViewStyle::onCanSectionMove);
    disconnect(header, &OstrelHeaderView::sectionMoved, this, &VYNCrossTableViewStyle::onSectionMoved);
}

void VYNCrossTableViewStyle::setExpandcolListWithoutXMLLocaiton()
{
    const bool wasEmpty = m_pendingExpandColumns.isEmpty();
    int ordinal = 0;
    int i = 0;
    while (i < m_pendingExpandColumns.count()) {
        const int position = getExpandColumnIndex(i, ++ordinal, false);
        if (position >= 0) {
            addExpandColumnStyle(m_pendingExpandColumns[i].first, position, false);
            m_pendingExpandColumns.removeAt(i);
        } else {
            ++i;
        }
    }
    QWidget *widget = grid();
    const bool identifying = widget && widget->property("Identifying").toBool();
    for (auto &entry : m_pendingExpandColumns) {
        VYNColumnStyle *column = addExpandColumnStyle(entry.first, -1, true);
        if (identifying && column)
            addAdjustColumn(column->onlyName(), column->groupID(), true);
    }
    m_pendingExpandColumns.clear();
    // The reference layout is read once per pass.
    m_relativeManager.reset();
    m_relativeFile.clear();
    if (!wasEmpty)
        writeXMLData();
}

int VYNCrossTableViewStyle::workMode()
{
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    VYNUser *user = login ? login->currentUser() : nullptr;
    return user ? user->version() : VYNUser::GeneralVersion;
}

IVYNSQLiteModel *VYNCrossTableViewStyle::sqliteModel() const
{
    return m_sqliteModel;
}

int VYNCrossTableViewStyle::billElementID() const
{
    return m_billElementID;
}

IVYNGridStyleQueryMoveSection *VYNCrossTableViewStyle::queryMoveSection() const
{
    return m_queryMoveSection;
}

VYNAbstractTableView *VYNCrossTableViewStyle::tableView() const
{
    return qobject_cast<VYNAbstractTableView *>(grid());
}

VYNAbstractDataSourceModel *VYNCrossTableViewStyle::dataModel() const
{
    VYNAbstractTableView *view = tableView();
    return view ? qobject_cast<VYNAbstractDataSourceModel *>(view->model()) : nullptr;
}

VYNDataSourceModelSettings *VYNCrossTableViewStyle::modelSettings() const
{
    VYNAbstractDataSourceModel *model = dataModel();
    return model ? model->settings() : nullptr;
}

int VYNCrossTableViewStyle::rootBillElementID() const
{
    IVYNTable *elements = m_sqliteModel ? m_sqliteModel->findTable(vyntable::BillElement()) : nullptr;
    std::shared_ptr<IVYNRecord> root =
        elements ? elements->findByCondition(VYNSqlCondition(vynfield::BillElement::ItemType(), 0)) : nullptr;
    return root ? root->id() : 0;
}

bool VYNCrossTableViewStyle::isInUndoRedo() const
{
    IVYNSQLiteModelCommandCenter *center = m_sqliteModel ? m_sqliteModel->commandCenter() : nullptr;
    return center && center->inUndoRedo();
}
