#pragma once

#include "kvdtableview_global.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QModelIndex>
#include <QString>

class KVDEditData;

// What a grid asks of the cooperative office of its model. An office is
// destroyed through its GInterfaceObject side, hence no virtual destructor.
class KVDTABLEVIEW_EXPORT IKVDCooperativeOfficeInterface
{
public:
    virtual QString currentEditor() = 0;
    virtual QColor currentThemeColor() = 0;
    virtual bool isCellEdited(const QModelIndex &index) const = 0;
    virtual QList<QModelIndex> editingCells() = 0;
    virtual QList<KVDEditData *> cellEditDatas(const QModelIndex &index) = 0;
    virtual QString getCellEditors(const QModelIndex &index) = 0;
    // The record belongs to the caller and lives only during the call.
    virtual void sendEditData(KVDEditData *data) = 0;
    virtual void receiveEditEvent(KVDEditData *data) = 0;
    virtual QColor getCellBackgroundColor(const QModelIndex &index) const = 0;
    virtual QColor getCellBorderColor(const QModelIndex &index) const = 0;
    virtual bool canEditCellSameTime() const = 0;

protected:
    IKVDCooperativeOfficeInterface() = default;
    ~IKVDCooperativeOfficeInterface() = default;
};

Q_DECLARE_METATYPE(IKVDCooperativeOfficeInterface *)
