#pragma once

#include "VYNAbstractDataSourceModel.h"
#include "VYNCrossDataSourceModelTreeNode.h"

#include <QStringList>

class QDataStream;
class QMimeData;
class VYNCrossDataModelGroupAndDetailInfo;
class VYNCrossDataModelHorzAndDetailInfo;
class VYNCrossDataSourceModelPrivate;
class VYNCrossDataSourceModelSettings;
class VYNDefaultItemDataRole;
class VYNTableViewHeaderColumn;

using IVYNRecordPtr = std::shared_ptr<IVYNRecord>;
using IVYNFieldPtr = std::shared_ptr<IVYNField>;

// The pivot model of the record grids: master records as rows, one expand
// column per horizontal record, cells from the detail records of both.
class VYNDBCONTROL_EXPORT VYNCrossDataSourceModel : public VYNAbstractDataSourceModel
{
    Q_OBJECT
public:
    explicit VYNCrossDataSourceModel(QObject *parent = nullptr);
    ~VYNCrossDataSourceModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void beginRefreshModel() override;
    void endRefreshModel() override;
    std::shared_ptr<IVYNTableView> getView() const override;
    IVYNFieldPtr getField(const QModelIndex &index) const override;
    QString getFieldName(int column) const override;
    QString getFieldName(const QModelIndex &index) const override;
    QString getDisplayName(int column) override;
    bool isExpandCol(const QModelIndex &index) const override;
    bool isVirtualCol(const QModelIndex &index) const override;
    VYNDataSourceModelSettings *settings() const override;
    IVYNRecordPtr getMasterRecord(const QModelIndex &index) const override;
    IVYNRecordPtr getHorzRecord(int column) const override;
    IVYNRecordPtr getHorzRecord(const QModelIndex &index) const override;
    VYNCrossDataSourceModelTreeNode *indexToNode(const QModelIndex &index) const override;
    QModelIndex nodeToIndex(VYNCustomTreeNode *node, int column) const override;
    VYNCrossDataSourceModelTreeNode *getItemByRec(const IVYNRecordPtr &record) override;
    VYNCrossDataSourceModelTreeNode *getItemByRecID(const int &id) override;
    virtual void registerHorzAndDetail(VYNCrossDataModelHorzAndDetailInfo *info);
    virtual void registerGroupAndDetail(VYNCrossDataModelGroupAndDetailInfo *info);

    void setMasterView(std::shared_ptr<IVYNTableView> view);
    std::shared_ptr<IVYNTableView> getMasterView() const;
    void registerItemDataRole(VYNDefaultItemDataRole *role);
    void unregisterItemDataRole();
    void setActive();
    IVYNRecordPtr getDetailRecord(const QModelIndex &index) const;
    VYNCrossDataModelHorzAndDetailInfo *getRegeistedInfoByHorzTableRec(const IVYNRecordPtr &rec) const;
    QVariant getCheckState(VYNCustomTreeNode *node, int column);
    void setCheckState(VYNCustomTreeNode *node, int column, Qt::CheckState state);

    void filterDelDetailEvent(bool on);
    void beginBatchDelMasterTableRecord();
    void endBatchDelMasterTableRecord();
    void removeNodeByRoot(VYNCrossDataSourceModelTreeNode *node);
    void delayInsertNodes();

signals:
    void onAddHorzTableRecord(const IVYNRecordPtr &rec);
    void onRemoveHorzTableRecord(const IVYNRecordPtr &rec);
    void insertGroupDetilRecord();
    void onFrontColChanged(const IVYNRecordPtr &rec, QString onlyName);
    void newGroupDetailInserted(int iGroupID, int &colIndex);

public slots:
    void insertColumSlot(int colIndex, VYNTableViewHeaderColumn *columnParm);
    void deleteColumnSlot(int colIndex, VYNTableViewHeaderColumn *columnParm);
    void updateColumnSlot(int colIndex, VYNTableViewHeaderColumn *columnParm);
    void moveColumnSlot(int fromColIndex, int toColIndex, bool isNeedlog = true);

protected:
    VYNCrossDataSourceModel(VYNCrossDataSourceModelPrivate &d, QObject *parent);

    IVYNTableSchema *getTableSchema(const QModelIndex &index) const override;
    void encodeRecData(const QModelIndexList &indexes, QDataStream &stream) const;

    void initSettings();
    void getTopLevelRecList(QList<IVYNRecordPtr> &list);
    void recurCreateChild(VYNCrossDataSourceModelTreeNode *node, const IVYNRecordPtr &rec);
    QString getTableNameByField(const IVYNFieldPtr &field) const;

    VYNCrossDataSourceModelPrivate *d_func() const;

private:
    VYNCrossDataSourceModelSettings *m_settings;

    friend class VYNCrossDataSourceModelPrivate;
};
