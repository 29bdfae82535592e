#include "KVDCooperativeOffice.h"

#include "IKVDKVDCooperativeOfficeEvent.h"
#include "KVDItemEditData.h"
#include "internal/KVDCooperativeOfficePrivate.h"

#include <QStringList>

KVDCooperativeOffice::KVDCooperativeOffice()
    : d_ptr(new KVDCooperativeOfficePrivate)
{
}

KVDCooperativeOffice::~KVDCooperativeOffice()
{
    delete d_ptr;
}

void KVDCooperativeOffice::attach(IKVDKVDCooperativeOfficeEvent *observer)
{
    if (!d_ptr->observers.contains(observer))
        d_ptr->observers.append(observer);
}

void KVDCooperativeOffice::dettach(IKVDKVDCooperativeOfficeEvent *observer)
{
    d_ptr->observers.removeOne(observer);
}

void KVDCooperativeOffice::setCanEditCellSameTime(bool can)
{
    d_ptr->canEditCellSameTime = can;
}

bool KVDCooperativeOffice::canEditCellSameTime() const
{
    return d_ptr->canEditCellSameTime;
}

void KVDCooperativeOffice::receiveEditEvent(KVDEditData *data)
{
    // A copy, so that an observer attaching or leaving meanwhile is harmless.
    const QList<IKVDKVDCooperativeOfficeEvent *> observers = d_ptr->observers;
    for (IKVDKVDCooperativeOfficeEvent *observer : observers)
        observer->onReceiveEditEvent(data);
}

bool KVDCooperativeOffice::isCellEdited(const QModelIndex &index) const
{
    const QList<KVDEditData *> records = const_cast<KVDCooperativeOffice *>(this)->cellEditDatas(index);
    for (KVDEditData *record : records) {
        if (!record || record->getType() != KVDEditData::ET_BEGIN_EDIT)
            continue;
        const auto *item = dynamic_cast<KVDItemEditData *>(record);
        if (item && item->getEditIndex() == index)
            return true;
    }
    return false;
}

QString KVDCooperativeOffice::getCellEditors(const QModelIndex &index)
{
    QStringList names;
    const QList<KVDEditData *> records = cellEditDatas(index);
    for (KVDEditData *record : records) {
        if (record && !record->getEditor().isEmpty() && !names.contains(record->getEditor()))
            names.append(record->getEditor());
    }
    return names.join(QLatin1Char(','));
}

QColor KVDCooperativeOffice::getCellBackgroundColor(const QModelIndex &index) const
{
    return isCellEdited(index) ? QColor(Qt::lightGray) : QColor();
}

QColor KVDCooperativeOffice::getCellBorderColor(const QModelIndex &index) const
{
    const QList<KVDEditData *> records = const_cast<KVDCooperativeOffice *>(this)->cellEditDatas(index);
    return records.isEmpty() || !records.first() ? QColor() : records.first()->getThemeColor();
}
