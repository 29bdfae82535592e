#include "VYNSQLiteModelMgr.h"

#include "IVYNSQLiteModel.h"
#include "VYNSQLiteModel.h"

#include <QAtomicPointer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>

namespace {

QAtomicPointer<VYNSQLiteModelMgr> instance;
QMutex instanceMutex;

} // namespace

IVYNSQLiteModelMgr *SQLiteModelMgr()
{
    return VYNSQLiteModelMgr::getInstance();
}

VYNSQLiteModelMgr::VYNSQLiteModelMgr() = default;

VYNSQLiteModelMgr::~VYNSQLiteModelMgr()
{
    clear();
}

VYNSQLiteModelMgr *VYNSQLiteModelMgr::getInstance()
{
    if (!instance.loadAcquire()) {
        QMutexLocker locker(&instanceMutex);
        if (!instance.loadAcquire()) {
            instance.storeRelease(new VYNSQLiteModelMgr);
            std::atexit(&VYNSQLiteModelMgr::delInstance);
        }
    }
    return instance.loadAcquire();
}

void VYNSQLiteModelMgr::delInstance()
{
    if (!instance.loadAcquire())
        return;
    QMutexLocker locker(&instanceMutex);
    delete instance.fetchAndStoreOrdered(nullptr);
}

void VYNSQLiteModelMgr::addModel(const QString &databaseFile, bool withCommandLog, const QString &third,
                                 const QString &fourth, const QString &name)
{
    if (databaseFile.isEmpty())
        return;
    addModel(CreateSQLiteModel(databaseFile, withCommandLog, third, fourth), name);
}

void VYNSQLiteModelMgr::addModel(IVYNSQLiteModel *model, const QString &name)
{
    if (!model)
        return;
    const QString key = name.isEmpty() ? QFileInfo(model->getDBFileName()).baseName() : name;
    m_models.insert(key, model);
}

void VYNSQLiteModelMgr::removeModel(const QString &name)
{
    m_models.remove(name);
}

IVYNSQLiteModel *VYNSQLiteModelMgr::findModel(const QString &name)
{
    return m_models.value(name, nullptr);
}

void VYNSQLiteModelMgr::clear()
{
    m_models.clear();
}
