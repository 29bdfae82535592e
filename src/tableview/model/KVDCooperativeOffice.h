#pragma once

#include "kvdtableview_global.h"

#include "IKVDCooperativeOfficeInterface.h"

#include <GInterfaceObject.h>

class IKVDKVDCooperativeOfficeEvent;
class KVDCooperativeOfficePrivate;

// The observer list and the per-cell answers of a cooperative office; the
// transport and the records kept per cell belong to a subclass.
class KVDTABLEVIEW_EXPORT KVDCooperativeOffice : public GInterfaceObject, public IKVDCooperativeOfficeInterface
{
public:
    KVDCooperativeOffice();
    ~KVDCooperativeOffice() override;

    void attach(IKVDKVDCooperativeOfficeEvent *observer);
    void dettach(IKVDKVDCooperativeOfficeEvent *observer);
    void setCanEditCellSameTime(bool can);
    bool canEditCellSameTime() const override;

    void receiveEditEvent(KVDEditData *data) override;
    bool isCellEdited(const QModelIndex &index) const override;
    QString getCellEditors(const QModelIndex &index) override;
    QColor getCellBackgroundColor(const QModelIndex &index) const override;
    QColor getCellBorderColor(const QModelIndex &index) const override;

private:
    KVDCooperativeOfficePrivate *d_ptr;
};
