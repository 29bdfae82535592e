#include "OstrelAbstractItemModel.h"

#include "GAbstractItemModel.h"
#include "IKVDCooperativeOfficeInterface.h"
#include "KVDItemDataRole.h"
#include "KVDItemEditData.h"
#include "KVDRangeFillingEditData.h"
#include "KVDResizeEditData.h"
#include "KVDSelectEditData.h"
#include "OstrelEmptyItemModel.h"
#include "internal/OstrelAbstractItemModelPrivate.h"

namespace {
const int registeredStyleData = qRegisterMetaType<KVDItemStyleData>("KVDItemStyleData");
const int registeredOffice = qRegisterMetaType<IKVDCooperativeOfficeInterface *>("IKVDCooperativeOfficeInterface*");
} // namespace

bool OstrelAbstractItemModelPrivate::indexValid(const QModelIndex &index) const
{
    return index.row() >= 0 && index.column() >= 0 && index.model() == q_ptr;
}

QVariant OstrelAbstractItemModelPrivate::getItemStyleData() const
{
    return itemStyleData.isEmpty() ? QVariant() : QVariant::fromValue(itemStyleData);
}

bool OstrelAbstractItemModelPrivate::setCheckData(const QModelIndex &index, const QVariant &value)
{
    const QPersistentModelIndex key(index);
    if (value == QVariant(int(Qt::Checked)))
        checked.insert(key);
    else
        checked.remove(key);
    partiallyChecked.remove(key);

    bool down = true;
    if (recursiveChecking && q_ptr->hasChildren(index))
        down = recursiveCheck(index, value);
    if (tristate)
        return recursiveCheckParent(index, value) && down;
    return down;
}

bool OstrelAbstractItemModelPrivate::recursiveCheck(const QModelIndex &index, const QVariant &value)
{
    bool ok = true;
    const int rows = q_ptr->rowCount(index);
    for (int r = 0; r < rows; ++r)
        ok = setCheckData(q_ptr->index(r, 0, index), value) && ok;
    return ok;
}

bool OstrelAbstractItemModelPrivate::recursiveCheckParent(const QModelIndex &index, const QVariant &value)
{
    const QModelIndex parent = index.parent();
    if (!parent.isValid())
        return false;
    const int v = value.toInt();
    const int rows = q_ptr->rowCount(parent);
    if (v == Qt::PartiallyChecked) {
        recursiveCheckParentPartCheck(parent);
        return true;
    }
    if (v == Qt::Checked) {
        for (int r = 0; r < rows; ++r) {
            if (!checked.contains(QPersistentModelIndex(q_ptr->index(r, 0, parent)))) {
                recursiveCheckParentPartCheck(parent);
                return true;
            }
        }
        checked.insert(QPersistentModelIndex(parent));
        partiallyChecked.remove(QPersistentModelIndex(parent));
        recursiveCheckParent(parent, Qt::Checked);
        return true;
    }
    for (int r = 0; r < rows; ++r) {
        const QPersistentModelIndex child(q_ptr->index(r, 0, parent));
        if (checked.contains(child)) {
            recursiveCheckParentPartCheck(parent);
            return true;
        }
        if (partiallyChecked.contains(child))
            return true;
    }
    checked.remove(QPersistentModelIndex(parent));
    partiallyChecked.remove(QPersistentModelIndex(parent));
    recursiveCheckParent(parent, v);
    return true;
}

void OstrelAbstractItemModelPrivate::recursiveCheckParentPartCheck(const QModelIndex &index)
{
    for (QModelIndex i = index; i.isValid(); i = i.parent()) {
        partiallyChecked.insert(QPersistentModelIndex(i));
        checked.remove(QPersistentModelIndex(i));
    }
}

void OstrelAbstractItemModelPrivate::clearCheckSets()
{
    checked.clear();
    partiallyChecked.clear();
    excluded.clear();
}

OstrelEmptyItemModel *OstrelAbstractItemModelPrivate::staticEmptyModel()
{
    struct Holder
    {
        OstrelEmptyItemModel model;
        bool alive = true;
        ~Holder() { alive = false; }
    };
    static Holder holder;
    return holder.alive ? &holder.model : nullptr;
}

OstrelAbstractItemModel::OstrelAbstractItemModel(QObject *parent)
    : OstrelAbstractItemModel(*new OstrelAbstractItemModelPrivate, parent)
{
}

OstrelAbstractItemModel::OstrelAbstractItemModel(OstrelAbstractItemModelPrivate &d, QObject *parent)
    : QAbstractItemModel(parent)
    , d_ptr(&d)
{
    d_ptr->q_ptr = this;
    connectResetHandling();
}

void OstrelAbstractItemModel::connectResetHandling()
{
    // Check marks belong to the items; a reset replaces every item.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { d_ptr->clearCheckSets(); });
}

OstrelAbstractItemModel::~OstrelAbstractItemModel()
{
    setItemStyleData(KVDItemStyleData());
    delete d_ptr;
}

QVariant OstrelAbstractItemModel::data(const QModelIndex &index, int role) const
{
    switch (role) {
    case ItemStyleDataRole:
        return d_ptr->getItemStyleData();
    case CooperativeOfficeRole:
        return QVariant::fromValue(getCooperativeOfficeIntf());
    case CheckBoxAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        break;
    }
    if (!d_ptr->checkBoxShown)
        return QVariant();
    const QPersistentModelIndex key(index);
    if (role == Qt::CheckStateRole) {
        const bool inExcluded = d_ptr->excluded.contains(key);
        const bool inPartial = d_ptr->partiallyChecked.contains(key);
        if (d_ptr->checked.contains(key) && !inPartial && !inExcluded)
            return int(Qt::Checked);
        if (inExcluded)
            return int(Qt::Unchecked);
        return int(inPartial ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    if (role == IsExcludedFromCheckRole)
        return d_ptr->excluded.contains(key);
    return QVariant();
}

bool OstrelAbstractItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!d_ptr->indexValid(index))
        return false;
    const QPersistentModelIndex key(index);
    switch (role) {
    case Qt::CheckStateRole: {
        const bool ok = d_ptr->setCheckData(index, value);
        emit layoutChanged();
        return ok;
    }
    case ExcludeFromCheckRole:
        d_ptr->excluded.insert(key);
        d_ptr->checked.remove(key);
        d_ptr->partiallyChecked.remove(key);
        return true;
    case IncludeInCheckRole:
        d_ptr->excluded.remove(key);
        return true;
    default:
        return false;
    }
}

QVariant OstrelAbstractItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == ItemStyleDataRole)
        return d_ptr->getItemStyleData();
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags OstrelAbstractItemModel::flags(const QModelIndex &index) const
{
    if (!d_ptr->indexValid(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    if (d_ptr->checkBoxShown)
        f |= Qt::ItemIsUserCheckable;
    if (d_ptr->tristate)
        f |= Qt::ItemIsTristate;
    return f | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QVariant OstrelAbstractItemModel::exportData(const QModelIndex &index, int role) const
{
    return data(index, role);
}

void OstrelAbstractItemModel::afterCurrentChanged(const QModelIndex &)
{
}

void OstrelAbstractItemModel::onStyleDataChanged()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {});
}

IKVDCooperativeOfficeInterface *OstrelAbstractItemModel::getCooperativeOfficeIntf() const
{
    return nullptr;
}

void OstrelAbstractItemModel::onReceiveEditEvent(KVDEditData *e)
{
    if (!e)
        return;
    const int t = e->getType();
    switch (t) {
    case KVDEditData::ET_SELECT:
    case KVDEditData::ET_UNSELECT:
        if (auto *s = dynamic_cast<KVDSelectEditData *>(e))
            emit dataChanged(s->getSelectIndex(), s->getSelectIndex(), {});
        break;
    case KVDEditData::ET_BEGIN_EDIT:
    case KVDEditData::ET_END_EDIT:
        if (auto *i = dynamic_cast<KVDItemEditData *>(e))
            emit dataChanged(i->getEditIndex(), i->getEditIndex(), {});
        break;
    case KVDEditData::ET_RANGE_FILL:
    case KVDEditData::ET_RANGE_FILL_END:
        if (auto *r = dynamic_cast<KVDRangeFillingEditData *>(e)) {
            emit dataChanged(r->getTopLeft(), r->getBottomRight(), {});
            if (t == KVDEditData::ET_RANGE_FILL_END)
                emit dataChanged(r->getTopLeft(), r->getEndIndex(), {});
        }
        break;
    case KVDEditData::ET_COLUMN_RESIZE:
    case KVDEditData::ET_ROW_RESIZE:
        if (auto *z = dynamic_cast<KVDResizeEditData *>(e))
            emit sectionResized(t == KVDEditData::ET_COLUMN_RESIZE ? Qt::Horizontal : Qt::Vertical,
                                z->getSectionIndex(), z->getSectionSize());
        break;
    default:
        break;
    }
}

void OstrelAbstractItemModel::setItemStyleData(KVDItemStyleData data)
{
    d_ptr->itemStyleData.removeChangeListener(this);
    d_ptr->itemStyleData = data;
    d_ptr->itemStyleData.addChangeListener(this);
}

bool OstrelAbstractItemModel::showCheckBox() const { return d_ptr->checkBoxShown; }
void OstrelAbstractItemModel::setShowCheckBox(const bool &show) { d_ptr->checkBoxShown = show; }
bool OstrelAbstractItemModel::isRecursiveCheck() const { return d_ptr->recursiveChecking; }
void OstrelAbstractItemModel::setRecursiveCheck(const bool &recursive) { d_ptr->recursiveChecking = recursive; }
bool OstrelAbstractItemModel::isItemIsTristate() const { return d_ptr->tristate; }
void OstrelAbstractItemModel::setIsTristate(const bool &tristate) { d_ptr->tristate = tristate; }

OstrelEmptyItemModel::OstrelEmptyItemModel(QObject *parent)
    : OstrelAbstractItemModel(parent)
{
}

QModelIndex OstrelEmptyItemModel::index(int, int, const QModelIndex &) const { return QModelIndex(); }
QModelIndex OstrelEmptyItemModel::parent(const QModelIndex &) const { return QModelIndex(); }
int OstrelEmptyItemModel::rowCount(const QModelIndex &) const { return 0; }
int OstrelEmptyItemModel::columnCount(const QModelIndex &) const { return 0; }
bool OstrelEmptyItemModel::hasChildren(const QModelIndex &) const { return false; }
QVariant OstrelEmptyItemModel::data(const QModelIndex &, int) const { return QVariant(); }

GAbstractItemModel::GAbstractItemModel()
    : QAbstractItemModel(nullptr)
{
}

void OstrelAbstractItemModel::clearCheckStates()
{
    d_ptr->checked.clear();
    d_ptr->partiallyChecked.clear();
}
