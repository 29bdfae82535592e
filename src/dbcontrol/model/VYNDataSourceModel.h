#pragma once

#include "VYNAbstractDataSourceModel.h"
#include "VYNStandardModelTreeNode.h"

#include <QList>
#include <QStringList>

class QDataStream;
class QMimeData;
class VYNDataSourceModelPrivate;
class VYNDefaultItemDataRole;
class VYNTableViewHeaderColumn;

// The item model of most record grids: one row per record of a table view,
// one column per header column of its settings.
class VYNDBCONTROL_EXPORT VYNDataSourceModel : public VYNAbstractDataSourceModel
{
    Q_OBJECT
public:
    explicit VYNDataSourceModel(QObject *parent = nullptr);
    ~VYNDataSourceModel() override;

    void setView(std::shared_ptr<IVYNTableView> view, std::shared_ptr<IVYNTableView> compareView, bool isTree);
    void registerItemDataRole(VYNDefaultItemDataRole *role);
    std::shared_ptr<IVYNTableView> getView() const override;
    std::shared_ptr<IVYNTableView> getCompareView();
    VYNDataSourceModelSettings *settings() const override;
    QString getFieldName(int column) const override;
    QString getFieldName(const QModelIndex &index) const override;
    QString getDisplayName(int column) override;
    bool isExpandCol(const QModelIndex &index) const override;
    bool isVirtualCol(const QModelIndex &index) const override;
    std::shared_ptr<IVYNField> getField(const QModelIndex &index) const override;
    std::shared_ptr<IVYNRecord> getMasterRecord(const QModelIndex &index) const override;
    VYNStandardModelTreeNode *indexToNode(const QModelIndex &index) const override;
    QModelIndex nodeToIndex(VYNCustomTreeNode *node, int column) const override;
    VYNStandardModelTreeNode *getItemByRec(const std::shared_ptr<IVYNRecord> &record) override;
    VYNStandardModelTreeNode *getItemByRecID(const int &id) override;
    QList<VYNStandardModelTreeNode *> getItemsByRecID(const int &id);
    void updateObserverAttach(bool attach);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;

protected:
    VYNDataSourceModel(VYNDataSourceModelPrivate &d, QObject *parent);

    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    IVYNTableSchema *getTableSchema(const QModelIndex &index) const override;

    void initSettings();
    void encodeRecData(const QList<QModelIndex> &indexes, QDataStream &stream) const;

    VYNDataSourceModelPrivate *d_func() const;

protected slots:
    void addColumSlot(int colIndex, VYNTableViewHeaderColumn *columnParm);
    void deleteColumnSlot(int colIndex, VYNTableViewHeaderColumn *columnParm);
    void updatecolumnSlot(int colIndex, VYNTableViewHeaderColumn *columnParm);

private:
    VYNDataSourceModelSettings *m_settings;

    friend class VYNDataSourceModelPrivate;
};
