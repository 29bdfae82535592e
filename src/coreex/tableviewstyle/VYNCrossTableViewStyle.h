#pragma once

#include "vyncoreex_global.h"

#include "VYNDictCustomItem.h"
#include "VYNGridStyle.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class IVYNGridStyleQueryMoveSection;
class IVYNRecord;
class IVYNSQLiteModel;
class VYNAbstractDataSourceModel;
class VYNAbstractTableView;
class VYNColumnStyle;
class VYNDataSourceModelSettings;
class VYNExpandColLocationMgr;
class VYNTableViewHeaderColumn;
class VYNXMLIOManager;

// The style of a record-bound cross grid: its columns are the header columns
// of the model's settings, expand columns come from the bill element's
// "BEExpandColumn" rows, groups fold, and header drags keep groups whole.
class VYNCOREEX_EXPORT VYNCrossTableViewStyle : public VYNGridStyle
{
    Q_OBJECT

public:
    VYNCrossTableViewStyle(QWidget *grid, IVYNSQLiteModel *sqliteModel, int billElementID,
                           VYNExpandColLocationMgr *expandColLocationMgr);
    ~VYNCrossTableViewStyle() override;

    void setQueryMoveSection(IVYNGridStyleQueryMoveSection *query);
    void readXMLData() override;

    virtual bool isQtyAndAmountExpandColumnGroup(int groupID);
    virtual bool hasQtyAndAmountExpandColumnGroup();
    // Lets a derived style change a column just before its header column is made.
    virtual void isChangeDisplayColumn(VYNColumnStyle *column);
    virtual int getExpandColumnIndex(int index, int ordinal, bool flag);
    virtual void mergeGridStyle();
    virtual void sortGridStyle();
    virtual void addGridStyle(const QList<std::shared_ptr<IVYNRecord>> &records);
    virtual void deleteGridStyle(const QList<std::shared_ptr<IVYNRecord>> &records);
    virtual VYNTableViewHeaderColumn *createHeaderColumn(VYNColumnStyle *column);
    virtual QString normalDisplayName(VYNColumnStyle *column) = 0;
    virtual QString expandDisplayName(VYNColumnStyle *column);
    virtual bool getColumnHidden(VYNColumnStyle *column);
    virtual int getDBExpandGroupID(const QString &onlyName);
    virtual void getExpandColumnList(QList<std::shared_ptr<IVYNRecord>> &out);
    virtual VYNColumnStyle *addExpandColumnStyle(VYNCustomItem &item, int index, bool byGroup);
    virtual bool getNewExpandcolVisible();

    bool isPricingItemRaleteFields(QString fieldName) const;
    bool needDelExpandColumnStyle(VYNColumnStyle *column);
    void setGroupMemberColumnHidden(VYNColumnStyle *header, bool hide);
    int getExpandColIndex(std::shared_ptr<IVYNRecord> record, bool &out);
    int getExpandColIndexForNormalCol(QString frontName, bool &out);
    // The full bill item layout of the same bill element; lives until the
    // current placement pass ends or the style goes.
    VYNGridStyle *getRelativeGridStyle();
    QString getGridStyleFileName(const int &billElementID);

public slots:
    virtual void onSectionClicked(int index);
    virtual void onCanSectionMove(int from, int to, bool &canMove);
    virtual void onSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);

protected:
    void setGridStyle() override;
    void connectGridSignal() override;
    void getGridStyle() override;
    void disconnectGridSignal() override;

    void setExpandcolListWithoutXMLLocaiton();
    bool isNeedDisplayColumn(VYNColumnStyle *column);
    bool canSectionMove(int from, int to);
    void updateGroupStyleMemberOrder(const VYNColumnStyle *moved, const VYNColumnStyle *target);
    void updateFrontColumnAtOldIndex(VYNTableViewHeaderColumn *column);
    void updateFrontColumnAtNewIndex(VYNTableViewHeaderColumn *column);

    // The logged-in user's work mode: 0 general, 1 contractor, 2 consultant.
    static int workMode();
    IVYNSQLiteModel *sqliteModel() const;
    int billElementID() const;
    IVYNGridStyleQueryMoveSection *queryMoveSection() const;
    VYNAbstractTableView *tableView() const;
    VYNAbstractDataSourceModel *dataModel() const;
    VYNDataSourceModelSettings *modelSettings() const;
    // The root bill element's ID; 0 without one.
    int rootBillElementID() const;
    bool isInUndoRedo() const;

private:
    void moveSettingsColumn(int from, int to);
    void clearHeaderSectionMoves();
    void gatherGroupMembers(VYNTableViewHeaderColumn *header, int b, bool left);

    IVYNSQLiteModel *m_sqliteModel = nullptr;
    int m_billElementID = 0;
    IVYNGridStyleQueryMoveSection *m_queryMoveSection = nullptr;
    VYNExpandColLocationMgr *m_expandColLocationMgr = nullptr;
    QList<QPair<VYNDictCustomItem, std::shared_ptr<IVYNRecord>>> m_pendingExpandColumns;
    std::unique_ptr<VYNXMLIOManager> m_relativeManager;
    QString m_relativeFile;
};
