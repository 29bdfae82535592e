#include "VYNCloudCWIDManagerImpl.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"

VYNCloudCWIDManagerImpl::VYNCloudCWIDManagerImpl() = default;

VYNCloudCWIDManagerImpl::~VYNCloudCWIDManagerImpl() = default;

int VYNCloudCWIDManagerImpl::largestId(IVYNSQLiteModel *model)
{
    int largest = 0;
    if (!model)
        return largest;
    for (const QString &name : model->getTableNames()) {
        IVYNTable *table = model->findTable(name);
        if (!table || table->getTableName() == QLatin1String("sqlite_sequence"))
            continue;
        std::shared_ptr<IVYNTableView> view = table->createView();
        if (!view)
            continue;
        const int count = view->recordsCount();
        for (int i = 0; i < count; ++i) {
            std::shared_ptr<IVYNRecord> record = view->getRecord(i);
            if (record)
                largest = qMax(largest, record->id());
        }
    }
    return largest;
}

void VYNCloudCWIDManagerImpl::setMode(int mode)
{
    m_mode = mode;
}

void VYNCloudCWIDManagerImpl::setProjectGuid(const QString &guid)
{
    m_projectGuid = guid;
}

bool VYNCloudCWIDManagerImpl::load(IVYNSQLiteModel *model)
{
    m_model = model;
    if (m_nextId == -1)
        m_nextId = largestId(model);
    return m_nextId != -1;
}

bool VYNCloudCWIDManagerImpl::reload(IVYNSQLiteModel *)
{
    refresh();
    return true;
}

void VYNCloudCWIDManagerImpl::refresh()
{
    if (m_model)
        m_nextId = largestId(m_model);
}

bool VYNCloudCWIDManagerImpl::checkOut(int, const QList<int> &)
{
    return true;
}

bool VYNCloudCWIDManagerImpl::checkOut(int, int, QString &)
{
    return true;
}

bool VYNCloudCWIDManagerImpl::checkIn(int, const QList<int> &)
{
    return true;
}

bool VYNCloudCWIDManagerImpl::checkIn(int, int)
{
    return true;
}

bool VYNCloudCWIDManagerImpl::checkIn(int)
{
    return true;
}

int VYNCloudCWIDManagerImpl::queryCheckOutState(int, int, QString &)
{
    return CheckedOutBySelf;
}

VYNCheckStateType VYNCloudCWIDManagerImpl::hasCheckOut(int, int, bool)
{
    return CheckedOutBySelf;
}

bool VYNCloudCWIDManagerImpl::checkInAll()
{
    return true;
}

bool VYNCloudCWIDManagerImpl::syncCheckOutStates()
{
    return true;
}

bool VYNCloudCWIDManagerImpl::isCheckedOut(int, int)
{
    return true;
}

bool VYNCloudCWIDManagerImpl::addCheckedOutIds(int, const QList<int> &)
{
    return true;
}

int VYNCloudCWIDManagerImpl::genID(IVYNSQLiteModel *model)
{
    QMutexLocker locker(&m_idMutex);
    if (m_nextId == -1)
        m_nextId = largestId(model);
    return ++m_nextId;
}

void VYNCloudCWIDManagerImpl::removeNewItem(int, int) {}

void VYNCloudCWIDManagerImpl::onNotify(const QString &) {}
