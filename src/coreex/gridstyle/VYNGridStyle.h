#pragma once

#include "vyncoreex_global.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;
class VYNColumnStyle;
class VYNCustomItem;
class VYNGroupStyle;

// The column layout of one grid: columns in display order, column groups, and
// the adjust record by which other grids of the same kind follow a column order.
// Read and written through the readStyle/writeStyle signals; pushed into and
// pulled from the grid by derived classes.
class VYNCOREEX_EXPORT VYNGridStyle : public QObject
{
    Q_OBJECT

public:
    explicit VYNGridStyle(QWidget *grid);
    ~VYNGridStyle() override;

    virtual QVariant getColumnBackPixmap(const QString &onlyName);
    // Clears the style and has it read from its file.
    virtual void readXMLData();

    void loadGridStyle(bool connect);
    void saveGridStyle(bool disconnect);
    // The style follows the grid; nothing is written.
    void updateStyle();
    // The grid is not touched.
    void readData();

    int columnStyleCount() const;
    VYNColumnStyle *columnStyle(int index) const;
    VYNColumnStyle *columnStyle(const QString &onlyName) const;
    int groupStyleCount() const;
    VYNGroupStyle *groupStyle(int groupID) const;

    // Unique names are compared exactly.
    int indexOf(const QString &onlyName) const;
    int indexOf(VYNColumnStyle *column) const;
    QList<int> getIndex(const QString &onlyName) const;

    QVariant getColumnBackColor(const QString &onlyName);
    QVariant getColumnGroupHeader(const QString &onlyName);

    void addAdjustColumn(const QString &onlyName, int groupID, bool add);
    bool isAdjustColumn(VYNColumnStyle *column) const;
    // Whether the name is recorded as an adjust column.
    bool contains(const QString &onlyName) const;
    bool adjustColumnEmpty() const;
    void clearAdjustColumn();

    // The header included; 0 for a column in no group.
    int getGroupMemberCount(VYNColumnStyle *column) const;

    // Takes over the other style's column order; true when this style changed and was written.
    bool syncColumnOrder(VYNGridStyle *other);
    void adjustColumnOrder(QList<VYNColumnStyle *> toPlace, QList<VYNColumnStyle *> reference,
                           QList<VYNColumnStyle *> &result);
    void adjustExpandColumnOrder(QList<VYNColumnStyle *> toMove, QList<VYNColumnStyle *> otherColumns);
    // Reads the file again, then gives the name of the column before each named
    // one (empty when it is first or missing).
    QList<QString> getFrontOnlyNamesByReloadXML(QList<QString> names);

signals:
    void writeStyle(VYNGridStyle *style);
    void readStyle(VYNGridStyle *style);

protected:
    QWidget *grid() const;

    virtual void beforeLoadGridStyle();
    virtual void setGridStyle() = 0;
    virtual void connectGridSignal();
    virtual void getGridStyle() = 0;
    virtual void disconnectGridSignal();
    virtual void writeXMLData();
    // Appends the column and puts it into its group, when that group is read already.
    virtual VYNColumnStyle *addColumnStyle(VYNCustomItem &item);
    virtual void moveColumn(int from, int to);

    VYNGroupStyle *addGroupStyle(VYNCustomItem &item);
    VYNColumnStyle *insertColumnStyle(VYNCustomItem &item, int index, bool byGroup);
    int getColumnInsertIndex(VYNCustomItem &item, int index);
    // A group header moves with the columns of its group as one block.
    void moveColumn(VYNColumnStyle *column, int from, int to);
    void clear();
    // Removes the column and destroys it; nothing outside the list.
    void removeColumnStyle(int index);
    // Reorders the columns; `order` must hold exactly the style's columns.
    void setColumnStyleOrder(const QList<VYNColumnStyle *> &order);
    QList<VYNColumnStyle *> columnStyles() const;
    bool needAdjustColumnOrder(VYNGridStyle *other);

private:
    friend class VYNXMLIOGridStyle;

    QPointer<QWidget> m_grid;
    QList<VYNColumnStyle *> m_columnStyles;
    QMap<int, VYNGroupStyle *> m_groupStyles;
    QMap<QString, bool> m_adjustColumnNames;
    QMap<int, bool> m_adjustGroupIDs;
};
