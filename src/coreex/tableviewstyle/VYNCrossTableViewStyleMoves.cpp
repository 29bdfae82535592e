#include "VYNCrossTableViewStyle.h"

#include "GFooterView.h"
#include "OstrelHeaderView.h"
#include "VYNAbstractTableView.h"
#include "VYNColumnStyle.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNExpandColLocationMgr.h"
#include "VYNGroupStyle.h"
#include "VYNTableViewHeaderColumn.h"

#include <algorithm>

namespace {

int memberIndexByField(VYNGroupStyle *group, const QString &fieldName)
{
    for (int i = 0; i < group->count(); ++i) {
        if (group->at(i)->fieldName() == fieldName)
            return i;
    }
    return -1;
}

} // namespace

void VYNCrossTableViewStyle::onCanSectionMove(int from, int to, bool &canMove)
{
    if (from == 0 || to == 0 || to == 3) {
        canMove = false;
        return;
    }
    canMove = canSectionMove(from, to);
}

bool VYNCrossTableViewStyle::canSectionMove(int from, int to)
{
    VYNDataSourceModelSettings *settings = tableView() ? modelSettings() : nullptr;
    if (!settings)
        return false;
    VYNTableViewHeaderColumn *source = settings->at(from);
    VYNTableViewHeaderColumn *target = settings->at(to);
    if (!source || !target)
        return false;
    VYNColumnStyle *sourceStyle = columnStyle(source->getOnlyName());
    VYNColumnStyle *targetStyle = columnStyle(target->getOnlyName());
    const bool targetOutsideGroups = target->isExpandCol() || target->getGroupID() == 0;

    if (source->getGroupID() == 0)
        return true;
    if (source->isExpandCol() && source->getGroupID() > 0 && targetOutsideGroups)
        return true;
    if (sourceStyle && sourceStyle->groupHeader())
        return targetOutsideGroups || source->getGroupID() != target->getGroupID();
    if (!sourceStyle || sourceStyle->groupID() < 1 || sourceStyle->isExpandColumn())
        return false;
    // A plain member moves only among the members of its own group.
    return target->getGroupID() == source->getGroupID() && !(targetStyle && targetStyle->groupHeader());
}

void VYNCrossTableViewStyle::onSectionMoved(int, int oldVisualIndex, int newVisualIndex)
{
    const int a = oldVisualIndex;
    int b = newVisualIndex;
    VYNAbstractTableView *view = tableView();
    auto *settings = qobject_cast<VYNCrossDataSourceModelSettings *>(view ? modelSettings() : nullptr);
    if (!settings || !view->horizontalHeader())
        return;
    VYNTableViewHeaderColumn *target = settings->at(b);
    VYNTableViewHeaderColumn *moved = settings->at(a);
    if (!target || !moved)
        return;
    VYNColumnStyle *targetStyle = columnStyle(target->getOnlyName());
    VYNColumnStyle *movedStyle = columnStyle(moved->getOnlyName());
    const bool left = b < a;

    view->beginPauseUpdate();
    updateFrontColumnAtOldIndex(moved);

    if (targetStyle && targetStyle->groupID() != 0 && moved->getGroupID() == 0) {
        VYNGroupStyle *group = groupStyle(target->getGroupID());
        if (!group) {
            if (target->isExpandCol()) {
                moveSettingsColumn(a, b);
                clearHeaderSectionMoves();
            }
        } else {
            int n = 0;
            bool hideAgain = false;
            if (group->header() == targetStyle || targetStyle->groupHeader()) {
                if (!isInUndoRedo()) {
                    // The members of a folded group must be in place to be passed over.
                    if (!left && group->groupStatus() == VYNGroupStyle::Shrink) {
                        setGroupMemberColumnHidden(targetStyle, false);
                        hideAgain = true;
                    }
                    n = group->count();
                    if (!left)
                        b += n;
                }
            } else {
                const int i = memberIndexByField(group, target->getFieldName());
                if (i >= 0) {
                    n = left ? i + 1 : group->count() - i - 1;
                    b = left ? b - n : b + n;
                }
            }
            clearHeaderSectionMoves();
            moveSettingsColumn(a, b);
            if (hideAgain)
                setGroupMemberColumnHidden(targetStyle, true);
            VYNTableViewHeaderColumn *landed = settings->at(b);
            VYNColumnStyle *landedStyle = landed ? columnStyle(landed->getOnlyName()) : nullptr;
            if (landedStyle && landedStyle->groupHeader() && !isInUndoRedo())
                gatherGroupMembers(landed, b, b - n < a);
        }
        updateFrontColumnAtNewIndex(moved);
    } else {
        updateGroupStyleMemberOrder(movedStyle, targetStyle);
        moveSettingsColumn(a, b);
        clearHeaderSectionMoves();
        VYNTableViewHeaderColumn *result = settings->at(b);
        if (result) {
            VYNColumnStyle *resultStyle = columnStyle(result->getOnlyName());
            if (resultStyle && resultStyle->groupHeader() && !isInUndoRedo()) {
                gatherGroupMembers(result, b, left);
            } else if (result->getGroupID() == 0 && b > 0) {
                OstrelHeaderView *header = view->horizontalHeader();
                const bool wasConnected =
                    disconnect(header, &OstrelHeaderView::sectionMoved, this, &VYNCrossTableViewStyle::onSectionMoved);
                VYNTableViewHeaderColumn *next = settings->at(b + 1);
                VYNTableViewHeaderColumn *previous = settings->at(b - 1);
                if (next && previous && !next->isExpandCol() && !previous->isExpandCol() && next->getGroupID() > 0
                    && previous->getGroupID() == next->getGroupID() && !isInUndoRedo()) {
                    // Dropped between two members of one group: pushed out behind the group.
                    int last = -1;
                    if (VYNGroupStyle *group = groupStyle(next->getGroupID())) {
                        for (int i = 0; i < group->count(); ++i)
                            last = std::max(last, settings->getIndexByOnlyName(group->at(i)->onlyName()));
                    }
                    if (last >= 0) {
                        header->moveSection(b, last);
                        moveSettingsColumn(b, last);
                        header->clearSectionMove();
                    }
                }
                if (wasConnected)
                    connect(header, &OstrelHeaderView::sectionMoved, this, &VYNCrossTableViewStyle::onSectionMoved,
                            Qt::UniqueConnection);
            }
            updateFrontColumnAtNewIndex(result);
        }
    }
    view->endPauseUpdate(true, true, false);
}

void VYNCrossTableViewStyle::gatherGroupMembers(VYNTableViewHeaderColumn *headerColumn, int b, bool left)
{
    VYNAbstractTableView *view = tableView();
    VYNDataSourceModelSettings *settings = modelSettings();
    OstrelHeaderView *header = view ? view->horizontalHeader() : nullptr;
    VYNGroupStyle *group = groupStyle(headerColumn->getGroupID());
    if (!header || !settings || !group)
        return;
    const bool wasConnected =
        disconnect(header, &OstrelHeaderView::sectionMoved, this, &VYNCrossTableViewStyle::onSectionMoved);
    QList<int> indices;
    for (int i = 0; i < group->count(); ++i) {
        const int index = settings->getIndexByOnlyName(group->at(i)->onlyName());
        if (index >= 0)
            indices.append(index);
    }
    std::sort(indices.begin(), indices.end());
    for (int k = 0; k < indices.count(); ++k) {
        const int from = left ? indices.at(k) : indices.at(k) - k;
        const int to = left ? b + k + 1 : b;
        header->moveSection(from, to);
        moveSettingsColumn(from, to);
        header->clearSectionMove();
    }
    if (wasConnected)
        connect(header, &OstrelHeaderView::sectionMoved, this, &VYNCrossTableViewStyle::onSectionMoved,
                Qt::UniqueConnection);
}

void VYNCrossTableViewStyle::updateGroupStyleMemberOrder(const VYNColumnStyle *moved, const VYNColumnStyle *target)
{
    if (!moved || !target || moved->groupID() <= 0 || moved->groupID() != target->groupID()
        || !qobject_cast<VYNCrossDataSourceModelSettings *>(modelSettings()))
        return;
    VYNGroupStyle *group = groupStyle(moved->groupID());
    if (!group || group->count() == 0)
        return;
    const int from = std::max(0, memberIndexByField(group, moved->fieldName()));
    const int to = std::max(0, memberIndexByField(group, target->fieldName()));
    group->move(from, to);
}

void VYNCrossTableViewStyle::updateFrontColumnAtOldIndex(VYNTableViewHeaderColumn *column)
{
    VYNDataSourceModelSettings *settings = modelSettings();
    if (!m_expandColLocationMgr || !settings || !column)
        return;
    const int i = settings->getIndexByOnlyName(column->getOnlyName());
    VYNTableViewHeaderColumn *next = settings->at(i + 1);
    VYNTableViewHeaderColumn *previous = settings->at(i - 1);
    if (i >= 0 && next && next->isExpandCol() && previous)
        m_expandColLocationMgr->appendExpandColLocation(next->getHorzTablePrimaryKeyID(), previous->getOnlyName());
}

void VYNCrossTableViewStyle::updateFrontColumnAtNewIndex(VYNTableViewHeaderColumn *column)
{
    VYNDataSourceModelSettings *settings = modelSettings();
    if (!m_expandColLocationMgr || !settings || !column)
        return;
    const int i = settings->getIndexByOnlyName(column->getOnlyName());
    if (i < 0)
        return;
    VYNTableViewHeaderColumn *previous = settings->at(i - 1);
    if (column->isExpandCol() && previous)
        m_expandColLocationMgr->appendExpandColLocation(column->getHorzTablePrimaryKeyID(), previous->getOnlyName());
    VYNTableViewHeaderColumn *next = settings->at(i + 1);
    if (next && next->isExpandCol())
        m_expandColLocationMgr->appendExpandColLocation(next->getHorzTablePrimaryKeyID(), column->getOnlyName());
}

void VYNCrossTableViewStyle::moveSettingsColumn(int from, int to)
{
    if (VYNDataSourceModelSettings *settings = modelSettings())
        settings->moveColumn(from, to, true);
}

void VYNCrossTableViewStyle::clearHeaderSectionMoves()
{
    VYNAbstractTableView *view = tableView();
    if (!view)
        return;
    if (view->horizontalHeader())
        view->horizontalHeader()->clearSectionMove();
    GFooterView *footer = view->footer();
    if (footer && footer->horizontalHeader())
        footer->horizontalHeader()->clearSectionMove();
}
