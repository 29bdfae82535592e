#include "VYNBillItemTableViewStyle.h"

#include "IVYNGridStyleQueryMoveSection.h"
#include "IVYNProject.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNAbstractTableView.h"
#include "VYNAppController.h"
#include "VYNColumnStyle.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNParseArithmetic.h"
#include "VYNSqlCondition.h"
#include "VYNTableViewHeaderColumn.h"
#include "VYNUser.h"
#include "vynschemanames.h"

#include <QCoreApplication>
#include <QHash>
#include <QVariant>

#include <algorithm>

namespace {

QString frameText(const char *text)
{
    return QCoreApplication::translate("VYNBillItemFrame", text);
}

bool appFlag(const char *name)
{
    return qApp && qApp->property(name).toBool();
}

} // namespace

VYNBillItemTableViewStyle::VYNBillItemTableViewStyle(QWidget *grid, IVYNSQLiteModel *sqliteModel, int billElementID,
                                                     VYNGridShowStyle gridShowStyle,
                                                     VYNExpandColLocationMgr *expandColLocationMgr)
    : VYNCrossTableViewStyle(grid, sqliteModel, billElementID, expandColLocationMgr)
    , m_gridShowStyle(gridShowStyle)
{
}

void VYNBillItemTableViewStyle::setColumnOrderOpen(bool open)
{
    m_columnOrderOpen = open;
}

void VYNBillItemTableViewStyle::setNewExpandcolVisible(bool visible)
{
    m_newExpandcolVisible = visible;
}

void VYNBillItemTableViewStyle::updateExpandColId(const QMap<int, int> &oldToNew)
{
    clear();
    emit readStyle(this);
    for (int i = 0; i < columnStyleCount(); ++i) {
        VYNColumnStyle *column = columnStyle(i);
        if (oldToNew.contains(column->horzTablePrimaryKeyID()))
            column->setHorzTablePrimaryKeyID(oldToNew.value(column->horzTablePrimaryKeyID()));
    }
    writeXMLData();
}

bool VYNBillItemTableViewStyle::isQtyAndAmountExpandColumnGroup(int)
{
    return false;
}

bool VYNBillItemTableViewStyle::hasQtyAndAmountExpandColumnGroup()
{
    return false;
}

void VYNBillItemTableViewStyle::isChangeDisplayColumn(VYNColumnStyle *)
{
}

int VYNBillItemTableViewStyle::getExpandColumnIndex(int index, int ordinal, bool flag)
{
    return VYNCrossTableViewStyle::getExpandColumnIndex(index, ordinal, flag);
}

void VYNBillItemTableViewStyle::mergeGridStyle()
{
    if (!sqliteModel() || appFlag("stopMergeGridStyle"))
        return;
    QList<std::shared_ptr<IVYNRecord>> records;
    getExpandColumnList(records);
    deleteGridStyle(records);
    addGridStyle(records);
}

void VYNBillItemTableViewStyle::sortGridStyle()
{
    if (!sqliteModel() || !columnOrderApplies())
        return;
    IVYNTable *table = sqliteModel()->findTable(vyntable::BillItemColumnOrderUser());
    if (!table)
        return;
    const auto rows = table->createRecordList(
        VYNSqlCondition(vynfield::BillItemColumnOrderUser::BillElementID(), billElementID()), true);
    if (rows.isEmpty())
        return;
    QHash<QString, int> positions;
    for (int i = 0; i < rows.count(); ++i)
        positions.insert(rows.at(i)->asString(vynfield::BillItemColumnOrderUser::ColumnName()), i);
    QList<VYNColumnStyle *> order = columnStyles();
    std::stable_sort(order.begin(), order.end(), [&positions](VYNColumnStyle *a, VYNColumnStyle *b) {
        return positions.value(a->onlyName(), -1) < positions.value(b->onlyName(), -1);
    });
    setColumnStyleOrder(order);
}

QString VYNBillItemTableViewStyle::normalDisplayName(VYNColumnStyle *column)
{
    if (!column)
        return QString();
    const QString name = column->fieldName();
    if (name.isEmpty())
        return QString();
    const auto is = [&name](const char *field) {
        return name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0;
    };
    if (is("PrintToReport"))
        return QString();
    if (is("Rate")) {
        IVYNProject *project = VYNAppController::getInstance()->getCurrProject();
        return project && project->isContractProject() ? frameText("Budget Rate") : frameText("底价");
    }
    if (is("Code"))
        return m_gridShowStyle == BQLibraryView ? frameText("清单编码") : frameText("单价代码");

    static const QList<QPair<const char *, const char *>> captions = {
        {"ItemType", QT_TRANSLATE_NOOP("VYNBillItemFrame", "类型")},
        {"SN", QT_TRANSLATE_NOOP("VYNBillItemFrame", "序号")},
        {"Description", QT_TRANSLATE_NOOP("VYNBillItemFrame", "描述")},
        {"Unit", QT_TRANSLATE_NOOP("VYNBillItemFrame", "单位")},
        {"Qty", QT_TRANSLATE_NOOP("VYNBillItemFrame", "工程量")},
        {"Remark", QT_TRANSLATE_NOOP("VYNBillItemFrame", "备注")},
        {"SORCode", QT_TRANSLATE_NOOP("VYNBillItemFrame", "单价代码")},
        {"VirtualColumnMaterialRate", QT_TRANSLATE_NOOP("VYNBillItemFrame", "材料底价")},
        {"VirtualColumnLaborRate", QT_TRANSLATE_NOOP("VYNBillItemFrame", "人工底价")},
        {"VirtualColumnEquipRate", QT_TRANSLATE_NOOP("VYNBillItemFrame", "机械底价")},
        {"VirtualColumnOtherRate", QT_TRANSLATE_NOOP("VYNBillItemFrame", "其他底价")},
        {"NetAmount", QT_TRANSLATE_NOOP("VYNBillItemFrame", "底价合计")},
        {"VirtualColumnAllInRateAmount", QT_TRANSLATE_NOOP("VYNBillItemFrame", "综合底价合计")},
        {"VirtualColumnMaterialRateAmount", QT_TRANSLATE_NOOP("VYNBillItemFrame", "材料底价合计")},
        {"VirtualColumnLaborRateAmount", QT_TRANSLATE_NOOP("VYNBillItemFrame", "人工底价合计")},
        {"VirtualColumnEquipRateAmount", QT_TRANSLATE_NOOP("VYNBillItemFrame", "机械底价合计")},
        {"VirtualColumnOtherRateAmount", QT_TRANSLATE_NOOP("VYNBillItemFrame", "其他底价合计")},
        {"VirtualColumnSC", QT_TRANSLATE_NOOP("VYNBillItemFrame", "分包工程")},
        {"VirtualColumnADJ", QT_TRANSLATE_NOOP("VYNBillItemFrame", "调整")},
        {"AdjRatio", QT_TRANSLATE_NOOP("VYNBillItemFrame", "调整系数")},
        {"AdjRate", QT_TRANSLATE_NOOP("VYNBillItemFrame", "调整价")},
        {"AdjAmount", QT_TRANSLATE_NOOP("VYNBillItemFrame", "调整合价")},
        {"VirtualColumnMKUP", QT_TRANSLATE_NOOP("VYNBillItemFrame", "浮动")},
        {"MarkupRatio", QT_TRANSLATE_NOOP("VYNBillItemFrame", "浮动系数")},
        {"MarkupRate", QT_TRANSLATE_NOOP("VYNBillItemFrame", "浮动价")},
        {"Amount", QT_TRANSLATE_NOOP("VYNBillItemFrame", "浮动合价")},
        {"VirtualColumnCODE", QT_TRANSLATE_NOOP("VYNBillItemFrame", "编码")},
        {"TradeCodeID", QT_TRANSLATE_NOOP("VYNBillItemFrame", "专业代码")},
        {"TradeUnit", QT_TRANSLATE_NOOP("VYNBillItemFrame", "转换单位")},
        {"TradeFactor", QT_TRANSLATE_NOOP("VYNBillItemFrame", "转换系数")},
        {"TradeQty", QT_TRANSLATE_NOOP("VYNBillItemFrame", "转换后的工程量")},
        {"ElementCodeID", QT_TRANSLATE_NOOP("VYNBillItemFrame", "构件代码")},
    };
    for (const auto &caption : captions) {
        if (is(caption.first))
            return frameText(caption.second);
    }
    return QString();
}

void VYNBillItemTableViewStyle::getExpandColumnList(QList<std::shared_ptr<IVYNRecord>> &out)
{
    namespace field = vynfield::BEExpandColumn;
    out.clear();
    IVYNTable *table = sqliteModel() ? sqliteModel()->findTable(vyntable::BEExpandColumn()) : nullptr;
    if (!table)
        return;
    const int root = rootBillElementID();
    const int own = billElementID();
    if (workMode() == VYNUser::ConstructorVersion) {
        // The root's expand columns are the project's: every bill shows them beside its own.
        VYNSqlCondition condition(field::BillElementID(), root);
        if (own != root)
            condition = condition | VYNSqlCondition(field::BillElementID(), own);
        out = table->createRecordList(condition, true);
    } else if (own != root) {
        out = table->createRecordList(VYNSqlCondition(field::BillElementID(), own), true);
    }
    if (!out.isEmpty())
        sortExpandColByGroup(out);
}

bool VYNBillItemTableViewStyle::getNewExpandcolVisible()
{
    return m_newExpandcolVisible;
}

void VYNBillItemTableViewStyle::onChangeState(bool isEdited)
{
    m_isEdited = isEdited;
}

void VYNBillItemTableViewStyle::onSectionClicked(int index)
{
    if (!m_isEdited)
        VYNCrossTableViewStyle::onSectionClicked(index);
}

void VYNBillItemTableViewStyle::onCanSectionMove(int from, int to, bool &canMove)
{
    if (!columnOrderApplies()) {
        VYNCrossTableViewStyle::onCanSectionMove(from, to, canMove);
        return;
    }
    if (queryMoveSection() && !queryMoveSection()->canMoveSection()) {
        canMove = false;
        return;
    }
    VYNAbstractTableView *view = tableView();
    VYNDataSourceModelSettings *settings = view ? modelSettings() : nullptr;
    VYNTableViewHeaderColumn *source = settings ? settings->at(from) : nullptr;
    VYNTableViewHeaderColumn *target = settings ? settings->at(to) : nullptr;
    if (!source || !target)
        return;

    const QString sourceName = source->getOnlyName();
    static const QStringList fixedColumns = {QStringLiteral("ItemType"), QStringLiteral("SN"),
                                             QStringLiteral("Description")};
    if (fixedColumns.contains(sourceName, Qt::CaseInsensitive)
        || target->getOnlyName().compare(QStringLiteral("PrintToReport"), Qt::CaseInsensitive) == 0) {
        canMove = false;
        return;
    }

    IVYNSQLiteModel *db = sqliteModel();
    if (source->isExpandCol() && to < view->customFixColumnCount() && db
        && db->hasTable(vyntable::BEExpandColumn()) && db->hasTable(vyntable::GridGroupDetail())) {
        QStringList names;
        if (source->getGroupID() < 1) {
            names << sourceName;
        } else {
            const auto details = db->findTable(vyntable::GridGroupDetail())->createRecordList(
                VYNSqlCondition(vynfield::GridGroupDetail::GroupID(), source->getGroupID()), true);
            for (const auto &detail : details)
                names << detail->asString(vynfield::GridGroupDetail::ColumnName());
        }
        IVYNTable *expandColumns = db->findTable(vyntable::BEExpandColumn());
        for (const QString &name : qAsConst(names)) {
            VYNTableViewHeaderColumn *column = settings->at(settings->getIndexByOnlyName(name));
            if (!column || !column->isExpandCol())
                continue;
            std::shared_ptr<IVYNRecord> row = expandColumns->findByID(column->getHorzTablePrimaryKeyID());
            // Amount columns are never frozen.
            if (row && row->asInteger(vynfield::BEExpandColumn::ItemType(), true) == 1) {
                canMove = false;
                return;
            }
        }
    }

    VYNColumnStyle *targetStyle = columnStyle(target->getOnlyName());
    if (isContractGroup(source->getDisplayName()) && targetStyle && targetStyle->groupID() > 0
        && !target->isExpandCol()) {
        canMove = false;
        return;
    }
    canMove = canSectionMove(from, to);
}

void VYNBillItemTableViewStyle::sortExpandColByGroup(QList<std::shared_ptr<IVYNRecord>> &records)
{
    IVYNTable *groups = sqliteModel() ? sqliteModel()->findTable(vyntable::GridGroup()) : nullptr;
    if (!groups)
        return;
    const auto groupRows =
        groups->createRecordList(VYNSqlCondition(vynfield::GridGroup::BillElementID(), billElementID()), true);
    QList<int> toMove;
    for (const auto &group : groupRows) {
        const QList<int> ids = groupDetailCols(group->id());
        if (!groupDetailOrdered(records, ids))
            toMove << ids;
    }
    QList<std::shared_ptr<IVYNRecord>> moved;
    for (int id : qAsConst(toMove)) {
        for (int i = 0; i < records.count(); ++i) {
            if (records.at(i) && records.at(i)->id() == id) {
                moved << records.takeAt(i);
                break;
            }
        }
    }
    records << moved;
}

QList<int> VYNBillItemTableViewStyle::groupDetailCols(const int &groupID)
{
    QList<int> ids;
    IVYNTable *details = sqliteModel() ? sqliteModel()->findTable(vyntable::GridGroupDetail()) : nullptr;
    if (!details)
        return ids;
    const auto rows =
        details->createRecordList(VYNSqlCondition(vynfield::GridGroupDetail::GroupID(), groupID), true);
    for (const auto &row : rows) {
        QString table;
        QString field;
        int id = -1;
        VYNParseArithmetic::parseVar(row->asString(vynfield::GridGroupDetail::ColumnName()), table, id, field);
        ids << id;
    }
    return ids;
}

bool VYNBillItemTableViewStyle::groupDetailOrdered(const QList<std::shared_ptr<IVYNRecord>> &records,
                                                   const QList<int> &ids)
{
    // A group without columns has nothing to keep together.
    if (ids.isEmpty())
        return true;
    QList<int> positions;
    for (int id : ids) {
        int position = 0;
        for (int i = 0; i < records.count(); ++i) {
            if (records.at(i) && records.at(i)->id() == id)
                position = i;
        }
        positions << position;
    }
    std::sort(positions.begin(), positions.end());
    return positions.count() + positions.first() - 1 == positions.last();
}

bool VYNBillItemTableViewStyle::isContractGroup(QString caption)
{
    static const QStringList captions = {QStringLiteral("Contract|Qty"), QStringLiteral("Contract|Rate"),
                                         QStringLiteral("Contract|Amount")};
    return captions.contains(caption, Qt::CaseInsensitive);
}

bool VYNBillItemTableViewStyle::columnOrderApplies() const
{
    return appFlag("CoulumnSortSwitch") && m_columnOrderOpen;
}
