#pragma once

#include "vyncoreex_global.h"

#include "VYNCrossTableViewStyle.h"

#include <QMap>

// The style of the bill item grid: its captions and show styles, the root's
// expand columns beside the bill's own, grouped expand columns kept together,
// the user's column order and stricter drag rules.
class VYNCOREEX_EXPORT VYNBillItemTableViewStyle : public VYNCrossTableViewStyle
{
    Q_OBJECT

public:
    enum VYNGridShowStyle : int {
        BillItemView = 0,
        PLBillItemView = 1,
        BillItemViewSimple = 2,
        BQLibraryView = 3,
        BillItemViewConsultant = 4,
        PLConsultantBillItemView = 5,
        BillItemViewHistory = 6,
        BillItemViewHistoryConsultant = 7,
        BillItemViewHistoryContractor = 8,
        PSBillItemView = 9,
        PSBillItemViewConsultant = 10,
        BillItemViewContract = 11,
        PLContractBillItemView = 12,
        PSBillItemViewContract = 13
    };

    VYNBillItemTableViewStyle(QWidget *grid, IVYNSQLiteModel *sqliteModel, int billElementID,
                              VYNGridShowStyle gridShowStyle, VYNExpandColLocationMgr *expandColLocationMgr);

    void setColumnOrderOpen(bool open);
    void setNewExpandcolVisible(bool visible);
    // Points the style file's expand columns at other expand-column rows.
    void updateExpandColId(const QMap<int, int> &oldToNew);

    bool isQtyAndAmountExpandColumnGroup(int groupID) override;
    bool hasQtyAndAmountExpandColumnGroup() override;
    void isChangeDisplayColumn(VYNColumnStyle *column) override;
    int getExpandColumnIndex(int index, int ordinal, bool flag) override;
    void mergeGridStyle() override;
    void sortGridStyle() override;
    QString normalDisplayName(VYNColumnStyle *column) override;
    void getExpandColumnList(QList<std::shared_ptr<IVYNRecord>> &out) override;
    bool getNewExpandcolVisible() override;

public slots:
    void onChangeState(bool isEdited);
    void onSectionClicked(int index) override;
    void onCanSectionMove(int from, int to, bool &canMove) override;

protected:
    void sortExpandColByGroup(QList<std::shared_ptr<IVYNRecord>> &records);
    QList<int> groupDetailCols(const int &groupID);
    bool groupDetailOrdered(const QList<std::shared_ptr<IVYNRecord>> &records, const QList<int> &ids);
    bool isContractGroup(QString caption);

private:
    // Whether the user's column order and its move rules apply.
    bool columnOrderApplies() const;

    bool m_isEdited = false;
    VYNGridShowStyle m_gridShowStyle = BillItemView;
    bool m_columnOrderOpen = true;
    bool m_newExpandcolVisible = true;
};
