#include "VYNProjListTableView.h"

#include "VYNAppInfo.h"
#include "VYNCWProjectList.h"
#include "VYNCollaborator.h"
#include "VYNCollector.h"
#include "VYNLog.h"
#include "VYNMessageBox.h"
#include "VYNPermissionControl.h"
#include "VYNProjListNormalModel.h"
#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"
#include "VYNProjectListHeaderView.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

VYNProjectItemInfo::VYNProjectItemInfoType kindOf(VYNProjectItemInfo *item)
{
    return item->getProjectItemInfoType();
}

// Moves one project between groups of the collaboration project list.
bool dragProjectToGroup(const QString &guid, int fromGroup, int toGroup)
{
    VYN_LOG_INFO(QStringLiteral("dragProjectGroup begin"));
    VYNCWProjectList *list = VYNCollaborator::getInstance()->projectListManager();
    if (!list || !list->dragProjectToGroup(guid, fromGroup, toGroup))
        return false;
    VYN_LOG_INFO(QStringLiteral("dragProjectGroup end"));
    return true;
}

} // namespace

VYNProjListTableView::VYNProjListTableView(QWidget *parent) : QTableView(parent)
{
    auto *header = new VYNProjectListHeaderView(Qt::Horizontal, this);
    connect(this, &VYNProjListTableView::colFilterStatusChanged, header,
            &VYNProjectListHeaderView::onChangedColFIlterIcon);
    setHorizontalHeader(header);
    connect(header, &VYNProjectListHeaderView::clickFilterIconSignal, this,
            &VYNProjListTableView::clickFilterIconSignal);
    initializeActions();
    viewport()->installEventFilter(this);

    const QString folder = VYNAppInfo::getInstance()->appInfoData(aitImagePath);
    m_markPixmap.load(folder + QStringLiteral("Oval.png"));
    m_linePen.setColor(QColor(98, 187, 70, 102));
    m_groupOpenPixmap.load(folder + QStringLiteral("projectGroupOpen.png"));
    m_groupClosePixmap.load(folder + QStringLiteral("projectGroupClose.png"));
    m_hoverPen.setColor(QColor(0, 123, 255, 255));
    m_hoverPen.setWidth(2);
}

void VYNProjListTableView::initializeActions()
{
    const struct
    {
        int key;
        const char *context, *text;
        void (VYNProjListTableView::*signal)();
    } actions[] = {
        {0, "VYNProjListTableView", QT_TRANSLATE_NOOP("VYNProjListTableView", "Delete"), &VYNProjListTableView::proDelete},
        {1, "VYNProjListTableView", QT_TRANSLATE_NOOP("VYNProjListTableView", "权限设置"),
         &VYNProjListTableView::projectPermission},
        {2, "VYNProjListTableView", QT_TRANSLATE_NOOP("VYNProjListTableView", "新增变更"),
         &VYNProjListTableView::newAddendumProject},
        {3, "VYNProjListTableView", QT_TRANSLATE_NOOP("VYNProjListTableView", "撤销发布"),
         &VYNProjListTableView::unDoPublish},
        {4, "VYNProjectInfoFrame", QT_TRANSLATE_NOOP("VYNProjectInfoFrame", "工程信息"),
         &VYNProjListTableView::showProjectInfo},
        {5, "VYNProjectListFrame", QT_TRANSLATE_NOOP("VYNProjectListFrame", "重命名"), &VYNProjListTableView::proRename},
        {6, "VYNProjListTableView", QT_TRANSLATE_NOOP("VYNProjListTableView", "New Post-contract Project"),
         &VYNProjListTableView::newConstructionProject},
    };
    for (const auto &entry : actions) {
        auto *action = new QAction(QCoreApplication::translate(entry.context, entry.text), this);
        m_actions.insert(entry.key, action);
        connect(action, &QAction::triggered, this, entry.signal);
    }
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &VYNProjListTableView::onSectionClicked);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &VYNProjListTableView::onUpdateVerticalScrollBar);
}

VYNProjListNormalModel *VYNProjListTableView::groupedModel() const
{
    return qobject_cast<VYNProjListNormalModel *>(model());
}

VYNProjectListHeaderView *VYNProjListTableView::listHeader() const
{
    return qobject_cast<VYNProjectListHeaderView *>(horizontalHeader());
}

bool VYNProjListTableView::isSeparatorAt(const QModelIndex &index) const
{
    VYNProjListNormalModel *grouped = groupedModel();
    VYNProjectItemInfo *item = grouped && index.isValid() ? grouped->itemAt(index) : nullptr;
    return item && kindOf(item) == VYNProjectItemInfo::SpacerItemType;
}

void VYNProjListTableView::createOperateMenu(const QPoint &pos, const int &menuFlags, const bool &deleteAllowed,
                                             const OPerateMenuEnable &enable, bool alignRight)
{
    QMenu menu;
    QAction *last = nullptr;
    auto add = [&](int key, bool enabled) {
        QAction *action = m_actions.value(key);
        action->setEnabled(enabled);
        menu.addAction(action);
        last = action;
    };
    if (menuFlags & 0x80)
        add(6, enable.newPostContractEnable);
    if (menuFlags & 0x20)
        add(4, enable.projectInfoEnable);
    if ((menuFlags & 0x01) && deleteAllowed)
        add(0, enable.deleteEnable);
    if (menuFlags & 0x02)
        add(1, enable.permissionEnable);
    if (menuFlags & 0x40)
        add(5, enable.renameEnable);
    if (!last)
        return;
    menu.setStyleSheet(QStringLiteral(
        "QMenu {background-color:rgb(255,255,255);border: 1px solid rgb(178,178,178);}        QMenu::item{ "
        "font-size: 12px; color: rgb(102,102,102); border: 0px solid rgb(60,60,60);        "
        "background-color:rgb(255,255,255); padding:8px 8px; margin:1px 1px; }        QMenu::item:selected{ "
        "background-color:rgb(215,226,243); }        QMenu::item:!enabled{ color: rgb(150,150,150)}"));
    QPoint at = pos;
    if (alignRight)
        at.rx() -= menu.actionGeometry(last).width();
    menu.exec(at);
}

void VYNProjListTableView::sortDefault()
{
    VYNProjListNormalModel *grouped = groupedModel();
    VYNProjectListHeaderView *header = listHeader();
    if (!isSortingEnabled() || !grouped || !header)
        return;
    const int column = grouped->columnOfKey(QStringLiteral("DateCreated"));
    header->setSortIndicator(column, Qt::DescendingOrder);
    header->setSortColumnInfo(column, header->sortIndicatorOrder());
}

void VYNProjListTableView::sortByColumn(int column, Qt::SortOrder order)
{
    VYNProjListNormalModel *grouped = groupedModel();
    VYNProjectListHeaderView *header = listHeader();
    if (!isSortingEnabled() || !grouped || !header || column < 0 || column >= grouped->columnCount())
        return;
    header->setSortIndicator(column, order);
    header->setSortColumnInfo(column, header->sortIndicatorOrder());
}

void VYNProjListTableView::setIsEnterDrag(bool enter) { m_isEnterDrag = enter; }

bool VYNProjListTableView::getIsEnterDrag() const { return m_isEnterDrag; }

void VYNProjListTableView::setDragErrorCode(DragErrorCode code) { m_dragErrorCode = code; }

void VYNProjListTableView::setProjListFilterIcon(bool show)
{
    if (VYNProjectListHeaderView *header = listHeader())
        header->setFilterIconStatus(show);
}

void VYNProjListTableView::setProjListFilterStatus(bool filtering) { m_projListFilterStatus = filtering; }

void VYNProjListTableView::onSectionClicked(int logicalIndex)
{
    VYNProjListNormalModel *grouped = groupedModel();
    VYNProjectListHeaderView *header = listHeader();
    if (isSortingEnabled() && grouped && header) {
        static const char *const events[][2] = {{"DateCreated", "sort by date created"},
                                                {"DateModified", "sort by last modified"},
                                                {"projectCode", "sort by project no."},
                                                {"Status/Name", "sort by project name"}};
        const QString key = grouped->columnKey(logicalIndex);
        for (const auto &event : events) {
            if (key.compare(QLatin1String(event[0]), Qt::CaseInsensitive) != 0)
                continue;
            header->setSortColumnInfo(logicalIndex, header->sortIndicatorOrder());
            VYNCollector::getInstance()->sendEvent(QStringLiteral("File_project list"), QLatin1String(event[1]),
                                                   QString(), -1);
            break;
        }
    }
    viewport()->update();
}

void VYNProjListTableView::onUpdateVerticalScrollBar(int newPosition)
{
    VYNProjListNormalModel *grouped = groupedModel();
    if (!grouped)
        return;
    const int top = rowAt(0);
    int target = top - 1;
    if (newPosition == m_lastScrollValue)
        return;
    if (newPosition > m_lastScrollValue)
        target = top + 1;
    if (newPosition == verticalScrollBar()->maximum())
        target = top - 1;
    m_lastScrollValue = newPosition;
    if (isSeparatorAt(grouped->index(top, 0)) && target != top)
        scrollTo(grouped->index(target, 0), QAbstractItemView::PositionAtTop);
}

void VYNProjListTableView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    VYNProjListNormalModel *grouped = groupedModel();
    VYNProjectItemInfo *item = grouped ? grouped->itemAt(index) : nullptr;
    bool exportEnable = false;
    if (item) {
        if (kindOf(item) == VYNProjectItemInfo::SpacerItemType)
            return;
        if (kindOf(item) == VYNProjectItemInfo::ProjectItemType) {
            auto *project = static_cast<VYNProjectInfo *>(item);
            exportEnable = VYNPermissionControl::getInstance()->canExportProject(project->guid());
            if (project->projectType() == 3)
                exportEnable = false;
        } else {
            exportEnable = false;
        }
    }
    emit clickProjetctSignal(exportEnable);
    QTableView::mousePressEvent(event);
}

void VYNProjListTableView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    VYNProjListNormalModel *grouped = groupedModel();
    VYNProjectItemInfo *item = grouped && index.isValid() ? grouped->itemAt(index) : nullptr;
    if (event->button() == Qt::LeftButton && item && index.column() != grouped->columnCount() - 1) {
        QList<int> hidden = grouped->hiddenRows();
        auto hide = [&](int row) {
            setRowHidden(row, true);
            if (!hidden.contains(row))
                hidden.append(row);
        };
        auto show = [&](int row) {
            setRowHidden(row, false);
            hidden.removeAll(row);
        };
        if (kindOf(item) == VYNProjectItemInfo::ProjectItemType) {
            auto *project = static_cast<VYNProjectInfo *>(item);
            QList<int> rows = grouped->relatedRowChainRows(item);
            rows.removeAll(index.row());
            if (grouped->isRowChainHead(project) && !rows.isEmpty()) {
                const bool folded = grouped->isFolded(item);
                grouped->setFolded(item, !folded);
                for (int row : rows)
                    folded ? show(row) : hide(row);
            }
        } else if (kindOf(item) == VYNProjectItemInfo::GroupItemType) {
            auto *group = static_cast<VYNProjectGroupInfo *>(item);
            QList<int> rows = grouped->groupRows(index);
            rows.removeAll(index.row());
            if (group->getGroupStatus() == VYNProjectGroupInfo::Collapsed) {
                group->setGroupStatus(VYNProjectGroupInfo::Expanded);
                for (int row : rows) {
                    VYNProjectItemInfo *member = grouped->itemAt(grouped->index(row, 0));
                    const QList<VYNProjectItemInfo *> chain = grouped->rowChain(member);
                    if (chain.isEmpty() || (chain.first() != member && grouped->isFolded(chain.first())))
                        continue;
                    show(row);
                }
            } else {
                group->setGroupStatus(VYNProjectGroupInfo::Collapsed);
                for (int row : rows)
                    hide(row);
            }
        }
        grouped->setHiddenRows(hidden);
        viewport()->update();
    }
    QTableView::mouseReleaseEvent(event);
}

void VYNProjListTableView::mouseMoveEvent(QMouseEvent *event)
{
    if (isSeparatorAt(indexAt(event->pos())))
        return;
    QTableView::mouseMoveEvent(event);
}

void VYNProjListTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    qApp->setProperty("disable_update", false);
    const QModelIndex index = indexAt(event->pos());
    VYNProjListNormalModel *grouped = groupedModel();
    VYNProjectItemInfo *item = grouped && index.isValid() ? grouped->itemAt(index) : nullptr;
    if (item && kindOf(item) == VYNProjectItemInfo::ProjectItemType) {
        VYN_LOG_INFO(QStringLiteral("emit openProject by mouse double click."));
        emit openProject(index);
    }
}

void VYNProjListTableView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    VYNProjListNormalModel *grouped = groupedModel();
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && current.isValid() && grouped) {
        const QList<int> rows = grouped->groupRows(current);
        VYNProjectItemInfo *item = grouped->itemAt(current);
        const bool collapsedGroup = item && kindOf(item) == VYNProjectItemInfo::GroupItemType
            && static_cast<VYNProjectGroupInfo *>(item)->getGroupStatus() == VYNProjectGroupInfo::Collapsed;
        if (collapsedGroup || rows.isEmpty() || (current.row() == rows.first() && event->key() == Qt::Key_Up)
            || (current.row() == rows.last() && event->key() == Qt::Key_Down))
            return;
    }
    QTableView::keyPressEvent(event);
}

void VYNProjListTableView::enterEvent(QEvent *event)
{
    QTableView::enterEvent(event);
    emit enter();
}

void VYNProjListTableView::leaveEvent(QEvent *event)
{
    QTableView::leaveEvent(event);
    emit leave();
}

void VYNProjListTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    VYNProjListNormalModel *grouped = groupedModel();
    if (!grouped)
        return;
    for (int row = 0; row < grouped->rowCount(); ++row) {
        const QModelIndex index = grouped->index(row, 0);
        if (!index.isValid() || isRowHidden(row))
            continue;
        VYNProjectItemInfo *item = grouped->itemAt(index);
        if (!item)
            return;
        switch (kindOf(item)) {
        case VYNProjectItemInfo::GroupItemType:
            setRowHeight(row, 44);
            drawProjectGroupIcon(index, static_cast<VYNProjectGroupInfo *>(item)->getGroupStatus()
                                            == VYNProjectGroupInfo::Collapsed);
            break;
        case VYNProjectItemInfo::SpacerItemType:
            setRowHeight(row, 12);
            break;
        default: {
            setRowHeight(row, 44);
            QModelIndex source;
            if (grouped->addendumSourceIndex(index, source) || grouped->parentProjectIndex(index, source))
                drawAddendumAndContractProjectLine(source, index);
            VYNProjectInfo *project = grouped->projectAt(row);
            if (project && (grouped->hasAddenda(project) || grouped->hasChildProjects(project)))
                drawAddendumAndContractProjectMark(index);
        }
        }
    }
    if (!m_hoverRows.isEmpty()) {
        VYNProjectItemInfo *first = grouped->itemAt(grouped->index(m_hoverRows.first(), 0));
        if (first && kindOf(first) == VYNProjectItemInfo::GroupItemType) {
            for (int i = m_hoverRows.size() - 1; i >= 0; --i) {
                const QModelIndex last = grouped->index(m_hoverRows.at(i), 0);
                if (last.isValid() && !isRowHidden(last.row())) {
                    drawHoverBorder(grouped->index(m_hoverRows.first(), 0), last);
                    break;
                }
            }
        }
    }
}

void VYNProjListTableView::drawProjectGroupIcon(const QModelIndex &index, bool collapsed)
{
    QPainter painter(viewport());
    const QRect rect = visualRect(index);
    painter.drawPixmap(rect.left() + 9, rect.top() + rect.height() / 2 - 5,
                       collapsed ? m_groupClosePixmap : m_groupOpenPixmap);
}

void VYNProjListTableView::drawAddendumAndContractProjectMark(const QModelIndex &index)
{
    QPainter painter(viewport());
    const QRect rect = visualRect(index);
    painter.drawPixmap(rect.left() + 12, rect.top() + rect.height() / 2 - 3, m_markPixmap);
}

void VYNProjListTableView::drawAddendumAndContractProjectLine(const QModelIndex &from, const QModelIndex &to)
{
    if (!from.isValid() || !to.isValid() || isRowHidden(from.row()) || isRowHidden(to.row()))
        return;
    QPainter painter(viewport());
    painter.setPen(m_linePen);
    const QRect a = visualRect(from);
    const QRect b = visualRect(to);
    painter.drawLine(a.left() + 15, a.top() + a.height() / 2 - 5, b.left() + 15, b.top() + b.height() / 2 + 5);
}

void VYNProjListTableView::drawHoverBorder(const QModelIndex &first, const QModelIndex &last)
{
    QPainter painter(viewport());
    painter.setPen(m_hoverPen);
    const QRect a = visualRect(first);
    const QRect b = visualRect(last);
    const QRect end = visualRect(first.sibling(first.row(), model()->columnCount() - 1));
    const int top = first.row() == 0 ? a.top() + 1 : a.top();
    painter.drawRect(QRect(QPoint(a.left() + 1, top), QPoint(end.right() - 1, b.bottom())));
}

void VYNProjListTableView::showDragInfomation()
{
    QString text;
    switch (m_dragErrorCode) {
    case DragErrorProjectDeleted:
        text = QCoreApplication::translate("VYNProjectListFrame", "当前工程已被删除。");
        break;
    case DragErrorPermissionRevoked:
        text = QCoreApplication::translate("VYNProjectListFrame", "您的工程权限已经被取消。");
        break;
    default:
        text = QCoreApplication::translate("VYNProjectListFrame",
                                           "Drag failed, because others are operating currently.");
    }
    VYNMessageBox::information(text, VYNMessageBox::InfoIcon);
}

void VYNProjListTableView::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_projListFilterStatus)
        return;
    m_isEnterDrag = true;
    QTableView::dragEnterEvent(event);
}

void VYNProjListTableView::dragMoveEvent(QDragMoveEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (VYNProjListNormalModel *grouped = groupedModel(); grouped && index.isValid()) {
        const QList<int> rows = grouped->groupRows(index);
        if (rows != m_hoverRows) {
            m_hoverRows = rows;
            viewport()->update();
        }
    }
    QTableView::dragMoveEvent(event);
}

void VYNProjListTableView::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (VYNProjListNormalModel *grouped = groupedModel(); grouped && !grouped->projectByGuid(grouped->currentGuid()))
        showDragInfomation();
    m_hoverRows.clear();
    m_isEnterDrag = false;
    m_dragErrorCode = DragErrorNone;
    QTableView::dragLeaveEvent(event);
}

void VYNProjListTableView::dropEvent(QDropEvent *event)
{
    const QModelIndex target = indexAt(event->pos());
    if (target.isValid()) {
        if (VYNProjListNormalModel *grouped = groupedModel()) {
            VYNProjectInfo *dragged = grouped->projectByGuid(grouped->currentGuid());
            const QList<VYNProjectItemInfo *> chain = dragged ? grouped->rowChain(dragged) : QList<VYNProjectItemInfo *>();
            if (chain.isEmpty()) {
                showDragInfomation();
            } else if (VYNProjectGroupInfo *source = grouped->groupAt(grouped->indexOfItem(dragged))) {
                VYNProjectGroupInfo *targetGroup = grouped->groupAt(target);
                const int sourceId = source->getGroupId();
                const int targetId = targetGroup ? targetGroup->getGroupId() : 0;
                if (sourceId != targetId) {
                    if (targetGroup)
                        targetGroup->setGroupStatus(VYNProjectGroupInfo::Expanded);
                    bool moved = false;
                    for (VYNProjectItemInfo *member : chain)
                        moved |= dragProjectToGroup(static_cast<VYNProjectInfo *>(member)->guid(), sourceId, targetId);
                    if (!moved)
                        VYNMessageBox::information(QCoreApplication::translate(
                            "VYNProjectListFrame", "Drag failed, because others are operating currently."));
                }
            }
        }
        viewport()->update();
    }
    m_isEnterDrag = false;
    m_dragErrorCode = DragErrorNone;
    m_hoverRows.clear();
}

bool VYNProjListTableView::eventFilter(QObject *watched, QEvent *event)
{
    return QTableView::eventFilter(watched, event);
}

void VYNProjListTableView::rowsInserted(const QModelIndex &, int, int) {}

void VYNProjListTableView::currentChanged(const QModelIndex &, const QModelIndex &) {}
