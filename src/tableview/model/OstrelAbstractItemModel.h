#pragma once

#include "kvdtableview_global.h"

#include "IKVDKVDCooperativeOfficeEvent.h"

#include <IKVDItemStyleDataChangeEvent.h>
#include <KVDItemStyleData.h>

#include <QAbstractItemModel>

class OstrelAbstractItemModelPrivate;

// The model base of the grids: check boxes with tri-state propagation, a
// shared style object whose changes repaint the model, and the model side of
// cooperative editing.
class KVDTABLEVIEW_EXPORT OstrelAbstractItemModel : public QAbstractItemModel,
                                                    public IKVDItemStyleDataChangeEvent,
                                                    public IKVDKVDCooperativeOfficeEvent
{
    Q_OBJECT
public:
    explicit OstrelAbstractItemModel(QObject *parent = nullptr);
    ~OstrelAbstractItemModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The value of a cell for export.
    virtual QVariant exportData(const QModelIndex &index, int role) const;
    // Called by a document view after its current cell changed.
    virtual void afterCurrentChanged(const QModelIndex &index);

    void onStyleDataChanged() override;
    IKVDCooperativeOfficeInterface *getCooperativeOfficeIntf() const override;

    bool showCheckBox() const;
    void setShowCheckBox(const bool &show);
    bool isRecursiveCheck() const;
    void setRecursiveCheck(const bool &recursive);
    bool isItemIsTristate() const;
    void setIsTristate(const bool &tristate);

signals:
    void sectionResized(Qt::Orientation orientation, int nIndex, int nSize);

protected:
    OstrelAbstractItemModel(OstrelAbstractItemModelPrivate &d, QObject *parent);

    void onReceiveEditEvent(KVDEditData *data) override;
    void setItemStyleData(KVDItemStyleData data);
    // Empties the checked and partly checked sets without a signal: views keep the old
    // marks until something repaints them.
    void clearCheckStates();

    OstrelAbstractItemModelPrivate *d_ptr;

private:
    void connectResetHandling();

    friend class OstrelAbstractItemModelPrivate;
};
