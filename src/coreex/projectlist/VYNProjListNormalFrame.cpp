#include "VYNProjListNormalFrame.h"

#include "VYNAppInfo.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNColumnStyle.h"
#include "VYNFont.h"
#include "VYNGridStyle.h"
#include "VYNProjListNormalModel.h"
#include "VYNProjListTableView.h"
#include "VYNProjectGroupInfo.h"
#include "VYNProjectListDelegate.h"
#include "VYNStyleHelper.h"
#include "VYNTableViewStyle.h"
#include "VYNUser.h"
#include "VYNXMLIOGridStyleDelegate.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QtDebug>

namespace {

bool sameKey(const QString &key, const char *name)
{
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Later operations of the list arrive with the selection and project work.
void notBuiltYet(const char *operation)
{
    qWarning("VYNProjListNormalFrame::%s: not built yet", operation);
}

} // namespace

VYNProjListNormalFrame::VYNProjListNormalFrame(IVYNProject *, QWidget *parent, Qt::WindowFlags flags,
                                               VYNCWProjectList::TProjectsType kind)
    : VYNProjectListFrameBase(nullptr, parent, flags)
{
    initializeFrame(kind);
    initializeConnections();
}

VYNProjListNormalFrame::~VYNProjListNormalFrame()
{
    saveGridStyle(true);
    // The style watches the view, which the frame's children outlive this body.
    delete m_gridStyleDelegate;
    m_gridStyleDelegate = nullptr;
}

void VYNProjListNormalFrame::initializeFrame(const VYNCWProjectList::TProjectsType &kind)
{
    m_model = new VYNProjListNormalModel(this, kind);
    m_tableView = new VYNProjListTableView(this);
    connect(m_tableView, &VYNProjListTableView::clickFilterIconSignal, this,
            &VYNProjListNormalFrame::onShowPopupWidget);
    setProperty("ProjectType", int(kind));
    m_tableView->setMouseTracking(true);
    m_tableView->viewport()->installEventFilter(this);
    auto *delegate = new VYNProjectListDelegate(this);

    QString userSuffix;
    VYNCWLogin *login = VYNCollaborator::getInstance()->loginManager();
    if (VYNUser *user = login ? login->currentUser() : nullptr)
        userSuffix = QStringLiteral("-") + user->name();
    m_gridStyleDelegate =
        new VYNXMLIOGridStyleDelegate(new VYNTableViewStyle(m_tableView), getGridViewStyle(), userSuffix, false);

    m_tableView->setModel(m_model);
    m_tableView->setItemDelegate(delegate);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tableView->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &VYNProjListNormalFrame::horHeaderContextMenu);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, &VYNProjListNormalFrame::tableViewContextMenu);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &VYNProjListNormalFrame::onRowCountChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &VYNProjListNormalFrame::onRowCountChanged);
    connect(m_model, &VYNProjectListModelBase::listChanged, this, &VYNProjListNormalFrame::rowsCountChanged);
    connect(m_model, &VYNProjectListModelBase::sortBy, this, &VYNProjListNormalFrame::onSortByColumn);

    setTableViewProp();
    syncSortOrder();

    setMinimumWidth(1096);
    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addWidget(m_tableView, 0);
    setLayout(layout);
    setFixedWidth(1750);
    setStyleSheet(QStringLiteral("VYNProjListNormalFrame{background-color: rgb(240,240,240);border-radius: 0px;}"));
}

void VYNProjListNormalFrame::initializeConnections()
{
    connect(this, &VYNProjectListFrameBase::colFilterStatusChanged, m_tableView,
            &VYNProjListTableView::colFilterStatusChanged);
    connect(m_tableView, &QAbstractItemView::entered, this, &VYNProjListNormalFrame::onEnterIndex);
    connect(m_tableView, &QAbstractItemView::viewportEntered, this, &VYNProjListNormalFrame::onClearHover);
    connect(m_tableView, &QAbstractItemView::pressed, this, &VYNProjListNormalFrame::onClickedIndex);
    connect(m_tableView, &VYNProjListTableView::openProject, this, &VYNProjListNormalFrame::onOpenProject);
    connect(m_tableView, &VYNProjListTableView::proDelete, this, &VYNProjListNormalFrame::onProDel);
    connect(m_tableView, &VYNProjListTableView::projectPermission, this, &VYNProjListNormalFrame::PermSetting);
    connect(m_tableView, &VYNProjListTableView::newAddendumProject, this, &VYNProjListNormalFrame::onNewVersion);
    connect(m_tableView, &VYNProjListTableView::unDoPublish, this, &VYNProjListNormalFrame::onUnDoPublish);
    connect(m_tableView, &VYNProjListTableView::proRename, this, &VYNProjListNormalFrame::onProRename);
    connect(m_tableView, &VYNProjListTableView::showProjectInfo, this, &VYNProjListNormalFrame::showProjectInfo);
    connect(m_tableView, &VYNProjListTableView::leave, this, &VYNProjListNormalFrame::onLeaveTableView);
    connect(m_tableView, &VYNProjListTableView::leaving, this, &VYNProjListNormalFrame::onLeaving);
    connect(m_tableView, &VYNProjListTableView::enter, this, &VYNProjListNormalFrame::onEnterTableView);
    connect(m_tableView, &VYNProjListTableView::clickProjetctSignal, this,
            &VYNProjListNormalFrame::clickProjetctSignal);
    connect(m_tableView, &VYNProjListTableView::newConstructionProject, this,
            &VYNProjListNormalFrame::onNewConstructionProject);
    connect(m_model, &VYNProjectListModelBase::selectGuidSignal, this, &VYNProjListNormalFrame::onAfterProjectRemove);
    connect(m_model, &VYNProjectListModelBase::upadateGuidSignal, this,
            &VYNProjListNormalFrame::onAfterProjListUpdate);
    connect(m_model, &VYNProjectListModelBase::removeProjectSignal, this, &VYNProjListNormalFrame::onRemoveProject);
    connect(m_model, &VYNProjectListModelBase::removeProjectPermSignal, this,
            &VYNProjListNormalFrame::onRemoveProjectPerm);
    connect(m_model, &QAbstractItemModel::modelReset, this, &VYNProjListNormalFrame::onResetFinish);
}

QString VYNProjListNormalFrame::getGridViewStyle()
{
    return isLibraryProject() ? QStringLiteral("LibProjectListViewStyleNew") : QStringLiteral("ProjectListViewStyleV2");
}

void VYNProjListNormalFrame::setTableViewProp()
{
    m_gridStyleDelegate->loadStyle();
    VYNFont font;
    font.setPixelSize(12);
    font.setFamily(QStringLiteral("Arial"));

    m_tableView->verticalHeader()->setVisible(false);
    m_tableView->verticalHeader()->setDefaultSectionSize(44);
    m_tableView->setDragDropMode(QAbstractItemView::DragDrop);

    QHeaderView *header = m_tableView->horizontalHeader();
    header->setMinimumSectionSize(10);
    header->setSectionsMovable(false);
    header->setFont(font);
    header->setMinimumHeight(50);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->setSortingEnabled(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section{            background-color: rgb(240, 240, 240); border-style:solid; border-width: "
        "0px 0px 0px 0px;            border-color:rgb(222, 226, 229);font-family:arial;font-size:12px;color:rgb(0,0,0);}"
        "            QHeaderView{ border: none;}"));
    m_tableView->setStyleSheet(QStringLiteral(
        "QTableView{border-style:solid; border-width: 0px 0px 0px 0px;            border-color:rgb(222, 226, 229);"
        // The padding belongs inside the view's rule: a stray brace before it made Qt refuse
        // the whole sheet.
        "background-color:rgb(240, 240, 240);            padding-left:10px; }            "
        "QTableView::item:selected{ color:rgb(91, 91, 91); background:#E6F2FF; }"));
    connect(header, &QHeaderView::sectionResized, this, &VYNProjListNormalFrame::onSectionResized);

    for (QScrollBar *bar : {m_tableView->verticalScrollBar(), m_tableView->horizontalScrollBar()}) {
        bar->setObjectName(QStringLiteral("VYNProjectListBlack"));
        VYNStyleHelper::getInstance()->setStyle(bar, QStringLiteral("default"));
    }

    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setAlternatingRowColors(false);
    m_tableView->setShowGrid(false);
    m_tableView->setMouseTracking(true);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void VYNProjListNormalFrame::syncSortOrder()
{
    VYNGridStyle *style = m_gridStyleDelegate ? m_gridStyleDelegate->getGridStyle() : nullptr;
    if (!m_model || !style)
        return;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        VYNColumnStyle *columnStyle = style->columnStyle(column);
        if (!columnStyle || columnStyle->sortOrder() < 0)
            continue;
        const QString key = m_model->columnKey(column);
        if (sameKey(key, "DateCreated") || sameKey(key, "DateModified")) {
            m_tableView->sortByColumn(column, Qt::SortOrder(columnStyle->sortOrder()));
            return;
        }
    }
    m_tableView->sortDefault();
}

void VYNProjListNormalFrame::showProjectList(bool show)
{
    m_model->setListShown(show);
}

void VYNProjListNormalFrame::showSettingColumn(bool show)
{
    showColumn(m_model->columnOfKey(QStringLiteral("...")), show);
}

void VYNProjListNormalFrame::showColumn(int column, bool show)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    m_tableView->setColumnHidden(column, !show);
    resizeProjectNameColumn();
    VYNGridStyle *style = m_gridStyleDelegate ? m_gridStyleDelegate->getGridStyle() : nullptr;
    VYNColumnStyle *columnStyle = style ? style->columnStyle(column) : nullptr;
    if (columnStyle) {
        style->saveGridStyle(false);
        columnStyle->setVisible(show);
    }
}

void VYNProjListNormalFrame::resizeProjectNameColumn()
{
    if (!m_tableView || !m_model)
        return;
    int others = m_tableView->verticalScrollBar()->isVisible() ? 10 : 0;
    for (int column = 1; column < m_model->columnCount(); ++column) {
        if (!m_tableView->isColumnHidden(column))
            others += m_tableView->columnWidth(column);
    }
    const int available = width() - 40;
    int nameWidth = others > available ? m_tableView->columnWidth(0) - (others - available) : available - others;
    m_tableView->setColumnWidth(0, qMax(nameWidth, 168));
}

void VYNProjListNormalFrame::saveGridStyle(bool disconnect)
{
    if (VYNGridStyle *style = m_gridStyleDelegate ? m_gridStyleDelegate->getGridStyle() : nullptr)
        style->saveGridStyle(disconnect);
}

QAction *VYNProjListNormalFrame::createAction(const QString &colName, bool checked, int column, QWidget *parent)
{
    const QString text = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    auto *action = new QAction(text, parent);
    action->setCheckable(true);
    if (sameKey(colName, "Status/Name")) {
        action->setEnabled(false);
        action->setChecked(true);
    } else {
        action->setEnabled(true);
        action->setChecked(checked);
    }
    if (action->isChecked())
        action->setIcon(QIcon(VYNAppInfo::getInstance()->appInfoData(aitImagePath)
                              + QStringLiteral("ProjectListCheck.png")));
    action->setData(column);
    connect(action, &QAction::triggered, this, &VYNProjListNormalFrame::onHideColumn);
    return action;
}

bool VYNProjListNormalFrame::canDrawDefaultPage()
{
    QAbstractItemModel *model = m_tableView ? m_tableView->model() : nullptr;
    return model && model->rowCount() == 0 && property("ProjectType").isValid() && !m_filterStatus;
}

QString VYNProjListNormalFrame::converIfEmpty(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("(Null)") : text;
}

void VYNProjListNormalFrame::getItemName(QStringList &names, QStandardItemModel *model)
{
    names.clear();
    if (!model)
        return;
    for (int row = 1; row < model->rowCount(); ++row) {
        QStandardItem *item = model->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            names.append(item->text());
    }
}

void VYNProjListNormalFrame::updateFilter(const QString &colName, QStandardItemModel *model, bool bIsSearchModel)
{
    if (!model)
        return;
    QStringList checked;
    getItemName(checked, model);
    const int index = getLogicIndexByColname(colName);
    QStandardItem *all = model->item(0, 0);
    if (!bIsSearchModel && all && all->checkState() == Qt::Checked) {
        m_colFilterMap[colName] = QStringList();
        if (index != -1)
            emit colFilterStatusChanged(index, false);
        m_filterOrder.removeAll(colName);
        return;
    }
    if (!m_colFilterMap.value(colName).isEmpty()) {
        m_colFilterMap[colName] = checked;
    } else {
        m_colFilterMap.insert(colName, checked);
        m_filterOrder.append(colName);
        if (index != -1)
            emit colFilterStatusChanged(index, true);
    }
    if (m_filterOrder.isEmpty() || m_filterOrder.last() != colName)
        m_filterOrder.append(colName);
}

int VYNProjListNormalFrame::getLogicIndexByColname(const QString &colName)
{
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (m_model->columnKey(column) == colName)
            return column;
    }
    return -1;
}

void VYNProjListNormalFrame::doFilterCal(QList<VYNProjectItemInfo *> &items, const QString &exceptColName)
{
    for (auto it = m_colFilterMap.cbegin(); it != m_colFilterMap.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        if (!exceptColName.isEmpty() && it.key().compare(exceptColName, Qt::CaseInsensitive) == 0)
            continue;
        for (int i = items.size() - 1; i >= 0; --i) {
            QStringList value;
            parseProjListInfo(value, it.key(), {items.at(i)});
            if (!value.isEmpty() && !it.value().contains(value.first()))
                items.removeAt(i);
        }
    }
}

void VYNProjListNormalFrame::getColFilterCondition(QStringList &values, const QString &colName)
{
    parseProjListInfo(values, colName, m_model->projectList(false));
}

void VYNProjListNormalFrame::parseProjListInfo(QStringList &values, const QString &colName,
                                               const QList<VYNProjectItemInfo *> &items)
{
    const bool name = sameKey(colName, "Status/Name");
    const bool code = sameKey(colName, "projectCode");
    const bool supervisor = sameKey(colName, "superivior");
    for (VYNProjectItemInfo *item : items) {
        if (name)
            values.append(item->name());
        else if (code)
            values.append(converIfEmpty(item->getProjInfo().code));
        else if (supervisor)
            values.append(converIfEmpty(item->getProjInfo().supervisor));
    }
}

QMap<QString, QStringList> VYNProjListNormalFrame::getColFilterMap()
{
    return m_colFilterMap;
}

bool VYNProjListNormalFrame::getFilterStatus()
{
    return m_filterStatus;
}

bool VYNProjListNormalFrame::isFilterMapEmpty()
{
    for (const QStringList &values : qAsConst(m_colFilterMap)) {
        if (!values.isEmpty())
            return false;
    }
    return true;
}

bool VYNProjListNormalFrame::isHoverState(const QModelIndex &index)
{
    return index.row() == m_hoverIndex.row();
}

QString VYNProjListNormalFrame::getIdOrGuidByItem(VYNProjectItemInfo *item)
{
    if (!item)
        return QString();
    switch (item->getProjectItemInfoType()) {
    case VYNProjectItemInfo::ProjectItemType:
        return static_cast<VYNProjectInfo *>(item)->guid();
    case VYNProjectItemInfo::GroupItemType:
        return QStringLiteral("%1").arg(static_cast<VYNProjectGroupInfo *>(item)->getGroupId());
    default:
        return QString();
    }
}

bool VYNProjListNormalFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The operation buttons are reused across rows, so the event loop must not take them.
    if (event->type() == QEvent::DeferredDelete && watched->inherits("VYNProjOptButton"))
        return true;
    if (m_tableView && watched == m_tableView->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex index = m_tableView->indexAt(static_cast<QMouseEvent *>(event)->pos());
        auto *model = qobject_cast<VYNProjListNormalModel *>(m_model);
        if (index.isValid() && model) {
            m_hoverId = getIdOrGuidByItem(model->itemAt(index));
            model->setCurrentGuid(m_hoverId, false);
        }
    }
    return QObject::eventFilter(watched, event);
}

void VYNProjListNormalFrame::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void VYNProjListNormalFrame::resizeEvent(QResizeEvent *)
{
    resizeProjectNameColumn();
}

void VYNProjListNormalFrame::hideEvent(QHideEvent *event)
{
    qApp->setProperty("disable_update", false);
    QWidget::hideEvent(event);
}

bool VYNProjListNormalFrame::isLibraryProject()
{
    const int kind = m_model ? int(m_model->projectsType()) : -1;
    return kind == 3 || kind == 4;
}

QString VYNProjListNormalFrame::projectType2String(VYNCWProjectList::TProjectsType type)
{
    switch (int(type)) {
    case 0:
        return QStringLiteral("Normal poject");
    case 1:
        return QStringLiteral("Stand Library");
    case 2:
        return QStringLiteral("RateLibrary");
    case 3:
        return QStringLiteral("BQLibrary");
    case 4:
        return QStringLiteral("ResourceLibrary");
    default:
        return QString();
    }
}

QString VYNProjListNormalFrame::translateStr(const QString &text)
{
    return QCoreApplication::translate("VYNProjectListFrame", text.toUtf8().constData());
}

void VYNProjListNormalFrame::onRowCountChanged(const QModelIndex &, int, int)
{
    emit rowsCountChanged();
}

void VYNProjListNormalFrame::onSectionResized(int, int, int) {}

// Only one column keeps a sort order, so a restart restores the last sort.
void VYNProjListNormalFrame::onSortByColumn(const QString &columnName, Qt::SortOrder order)
{
    VYNGridStyle *style = m_gridStyleDelegate ? m_gridStyleDelegate->getGridStyle() : nullptr;
    if (!m_tableView || !m_tableView->isSortingEnabled() || !m_model || !style)
        return;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (VYNColumnStyle *columnStyle = style->columnStyle(column))
            columnStyle->setSortOrder(m_model->columnKey(column) == columnName ? int(order) : -1);
    }
}

void VYNProjListNormalFrame::onShowPopupWidget(int, QPoint) { notBuiltYet("onShowPopupWidget"); }
void VYNProjListNormalFrame::horHeaderContextMenu(const QPoint &) { notBuiltYet("horHeaderContextMenu"); }
void VYNProjListNormalFrame::tableViewContextMenu(const QPoint &) { notBuiltYet("tableViewContextMenu"); }
void VYNProjListNormalFrame::onEnterIndex(const QModelIndex &) { notBuiltYet("onEnterIndex"); }
void VYNProjListNormalFrame::onClearHover() { notBuiltYet("onClearHover"); }
void VYNProjListNormalFrame::onClickedIndex(const QModelIndex &) { notBuiltYet("onClickedIndex"); }
void VYNProjListNormalFrame::onOpenProject(const QModelIndex &) { notBuiltYet("onOpenProject"); }
void VYNProjListNormalFrame::onProDel() { notBuiltYet("onProDel"); }
void VYNProjListNormalFrame::PermSetting() { notBuiltYet("PermSetting"); }
void VYNProjListNormalFrame::onNewVersion() { notBuiltYet("onNewVersion"); }
void VYNProjListNormalFrame::onUnDoPublish() { notBuiltYet("onUnDoPublish"); }
void VYNProjListNormalFrame::onProRename() { notBuiltYet("onProRename"); }
void VYNProjListNormalFrame::onLeaveTableView() { notBuiltYet("onLeaveTableView"); }
void VYNProjListNormalFrame::onLeaving(const QModelIndex &, const QModelIndex &) { notBuiltYet("onLeaving"); }
void VYNProjListNormalFrame::onEnterTableView() { notBuiltYet("onEnterTableView"); }
void VYNProjListNormalFrame::onNewConstructionProject() { notBuiltYet("onNewConstructionProject"); }
void VYNProjListNormalFrame::onAfterProjectRemove(const QString &) { notBuiltYet("onAfterProjectRemove"); }
void VYNProjListNormalFrame::onAfterProjListUpdate(const QString &) { notBuiltYet("onAfterProjListUpdate"); }
void VYNProjListNormalFrame::onRemoveProject(const QString &) { notBuiltYet("onRemoveProject"); }
void VYNProjListNormalFrame::onRemoveProjectPerm(const QString &) { notBuiltYet("onRemoveProjectPerm"); }
void VYNProjListNormalFrame::onResetFinish() { notBuiltYet("onResetFinish"); }
void VYNProjListNormalFrame::onHideColumn(bool) { notBuiltYet("onHideColumn"); }
