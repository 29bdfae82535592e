#pragma once

#include "KVDCooperativeOffice.h"
#include "KVDEditData.h"
#include "OstrelAbstractItemModel.h"

#include <QStringList>
#include <QVector>

#include <memory>
#include <stdexcept>
#include <vector>

// A cooperative office that keeps what it is sent and answers per cell from
// the records given to it.
class TestOffice : public KVDCooperativeOffice
{
public:
    QString currentEditor() override { return QStringLiteral("me"); }
    QColor currentThemeColor() override { return QColor(Qt::blue); }
    QList<QModelIndex> editingCells() override { return {}; }
    QList<KVDEditData *> cellEditDatas(const QModelIndex &) override { return cellRecords; }
    void sendEditData(KVDEditData *data) override
    {
        sent.push_back({data->getType(), data->getEditor(), data->getThemeColor()});
    }

    struct Sent
    {
        KVDEditData::EDIT_TYPE type;
        QString editor;
        QColor color;
    };
    std::vector<Sent> sent;
    QList<KVDEditData *> cellRecords;
};

// A table of texts; "throw" makes setData throw, "refuse" makes it fail.
class TestTableModel : public OstrelAbstractItemModel
{
public:
    TestTableModel(int rows, int columns, QObject *parent = nullptr)
        : OstrelAbstractItemModel(parent), m_columns(columns)
    {
        for (int r = 0; r < rows; ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << QStringLiteral("%1,%2").arg(r).arg(c);
            m_cells << row;
        }
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid() || row < 0 || column < 0 || row >= m_cells.size() || column >= m_columns)
            return QModelIndex();
        return createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex &) const override { return QModelIndex(); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_cells.size(); }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && index.isValid())
            return m_cells[index.row()][index.column()];
        return OstrelAbstractItemModel::data(index, role);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        if (role != Qt::EditRole)
            return OstrelAbstractItemModel::setData(index, value, role);
        if (value.toString() == QLatin1String("throw"))
            throw std::runtime_error("the value breaks a rule");
        if (value.toString() == QLatin1String("refuse"))
            return false;
        m_cells[index.row()][index.column()] = value.toString();
        emit dataChanged(index, index);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Qt::ItemFlags base = OstrelAbstractItemModel::flags(index);
        return base ? base | Qt::ItemIsEditable : base;
    }
    IKVDCooperativeOfficeInterface *getCooperativeOfficeIntf() const override { return office; }

    void removeRowsAt(int row, int count)
    {
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        m_cells.remove(row, count);
        endRemoveRows();
    }
    void resetAll()
    {
        beginResetModel();
        endResetModel();
    }
    using OstrelAbstractItemModel::onReceiveEditEvent;
    using OstrelAbstractItemModel::setItemStyleData;

    IKVDCooperativeOfficeInterface *office = nullptr;

private:
    QVector<QStringList> m_cells;
    int m_columns;
};
