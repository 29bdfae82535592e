#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNField.h"
#include "IVYNProjectDelegate.h"
#include "VYNExpandColumnKey.h"
#include "beexpandcolumn.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <memory>

class IVYNBillItemColumnOrderDelegate;
struct VYNFSSectionInfo;
enum VYNApplyExpandColMode : int;

// The tree of bills, elements and pages of a project ("BillElement"), their
// head rows, expand columns, column groups, final summary sections and page
// links. An id argument names a "BillElement" row; the id form of an operation
// does what the record form does with that row. Delegate id 1.
class VYNBUSINESSDELEGATES_EXPORT IVYNBillElementDelegate : public virtual IVYNProjectDelegate
{
public:
    // The expand columns of one bill by type: 0, 2, 1, 3, then every other type.
    struct VYNExpandColumnData;
    // Bill id -> the bill's expand columns whose amounts the page columns show.
    using VYNColumnsByBill = QMap<int, IVYNRecordList>;

    IVYNBillElementDelegate() = default;
    IVYNBillElementDelegate(const IVYNBillElementDelegate &) = default;
    IVYNBillElementDelegate &operator=(const IVYNBillElementDelegate &) = default;

    virtual IVYNRecordPtr insertBillElement(int kind, int type, int parentId, int index) = 0;
    // 4 for a page under a page; -1 for a null record.
    virtual int getItemType(int id) = 0;
    virtual int getItemType(const IVYNRecordPtr &record) = 0;
    virtual void addItemTypeEx(int id, int bits) = 0;
    virtual void addItemTypeEx(const IVYNRecordPtr &record, int bits) = 0;
    virtual void removeItemTypeEx(int id, int bits) = 0;
    virtual void removeItemTypeEx(const IVYNRecordPtr &record, int bits) = 0;
    virtual bool hasItemTypeEx(int id, int bits) = 0;
    virtual bool hasItemTypeEx(const IVYNRecordPtr &record, int bits) = 0;
    virtual void saveFSSections(const QList<std::shared_ptr<VYNFSSectionInfo>> &sections) = 0;
    virtual QList<std::shared_ptr<VYNFSSectionInfo>> getFSSections(bool refresh) = 0;
    virtual void setFSSectionNameOfBill(int billId, const QString &sectionName) = 0;
    virtual void setFSSectionNameOfColumn(const QString &columnName, const QString &sectionName) = 0;
    virtual int getItemKind(int id) = 0;
    virtual int getItemKind(const IVYNRecordPtr &record) = 0;
    virtual bool deleteBillElement(int id) = 0;
    virtual bool hasBillItems(int elementId) = 0;
    virtual IVYNRecordList getBillNoteItems(int billId, bool sortByRow) = 0;
    virtual IVYNRecordList getLeadingNoteItems(int elementId) = 0;
    virtual bool isFirstElement(int id) = 0;
    virtual bool isFirstChild(const IVYNRecordPtr &record) = 0;
    virtual bool isFirstElementAfterBillNotes(int id) = 0;
    virtual IVYNRecordPtr getLastDescendant(int id) = 0;
    virtual bool hasContentItems(int elementId) = 0;
    virtual bool isPreliminaries(const IVYNRecordPtr &record) = 0;
    virtual bool isProvisionalSums(int id) = 0;
    virtual bool isProvisionalSums(const IVYNRecordPtr &record) = 0;
    virtual bool hasProvisionalPriceItems(int elementId) = 0;
    virtual bool hasProvisionalPriceItems(const IVYNRecordPtr &element) = 0;
    virtual bool hasProvisionalPriceItems(const IVYNRecordList &elements) = 0;
    virtual bool isPreambleBill(int id) = 0;
    virtual bool isPreambleBill(const IVYNRecordPtr &record) = 0;
    virtual void setPreambleBill(int id, bool on) = 0;
    virtual void setPreambleBill(const IVYNRecordPtr &record, bool on) = 0;
    virtual IVYNRecordPtr insertExpandColumn(int billElementId, const QString &description, int type, bool force) = 0;
    virtual IVYNRecordPtr insertSubConExpandColumn(int type) = 0;
    virtual IVYNRecordList getSubConExpandColumns() = 0;
    virtual QString getValueExpandColRefName(int columnId) = 0;
    virtual IVYNRecordList insertQtyAmountExpandColumns(int billElementId, const QString &groupDescription) = 0;
    virtual void removeExpandColumn(int columnId) = 0;
    virtual void clearETenderAmountDetails() = 0;
    virtual int getExpandColumnCount(int billElementId, int type) = 0;
    virtual bool hasExpandColumns(const IVYNRecordPtr &element, int type) = 0;
    virtual bool hasExpandColumns(int billElementId, int type) = 0;
    virtual int getExpandColTypeByDetailTable(const QString &tableName) = 0;
    virtual int getExpandColumnType(int columnId) = 0;
    virtual int getExpandColumnType(const IVYNRecordPtr &column) = 0;
    virtual IVYNRecordPtr getExpandColumn(int columnId) = 0;
    virtual QString getExpandColRefName(const IVYNRecordPtr &column, const QString &valueField) = 0;
    virtual IVYNRecordList getDescendantPages(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordList getSummaryPages(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordList getAllExpandColumns(const IVYNRecordPtr &element, bool byColumnOrder) = 0;
    virtual IVYNRecordList getExpandColumns(const IVYNRecordPtr &element, int type) = 0;
    virtual IVYNRecordList getExpandColumns(int billElementId, int type) = 0;
    virtual VYNExpandColumnData getExpandColumnData(const IVYNRecordPtr &element, const QList<int> &types) = 0;
    virtual QString newExpandColumnDescription(int billElementId, int type) = 0;
    virtual void applyExpandColumns(const IVYNRecordPtr &source, const IVYNRecordList &columns,
                                    const IVYNRecordList &targets, VYNApplyExpandColMode mode,
                                    bool copyContractorColumns) = 0;
    virtual bool takeBillsBlockedByRateFormula(const IVYNRecordList &columns, IVYNRecordList &bills,
                                               IVYNRecordList &blocked) = 0;
    virtual QString newGridGroupDescription(int billElementId) = 0;
    virtual bool moveBillElement(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after) = 0;
    virtual QMap<int, IVYNRecordList> groupBySubConTopRecord(const IVYNRecordList &records) = 0;
    virtual IVYNRecordPtr getBillAncestor(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordPtr getHeadBillItemById(int id) = 0;
    virtual IVYNRecordPtr getHeadBillItem(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordPtr summaryItemOf(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordPtr getBillHeadBillItem(const IVYNRecordPtr &record) = 0;
    virtual int getBillIdById(int id) = 0;
    virtual int getBillId(const IVYNRecordPtr &record) = 0;
    virtual int getElementIdOf(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList filterByItemType(const IVYNRecordList &records, const int &type) = 0;
    virtual IVYNRecordPtr getAncestorOfType(const IVYNRecordPtr &record, int type) = 0;
    virtual bool hasChildElements(int id) = 0;
    virtual int getParentElementId(int id) = 0;
    virtual QList<int> getElementIdsOfBillItems(const IVYNRecordList &billItems) = 0;
    virtual int getElementIdById(int id) = 0;
    // The ids of the elements being removed; never null while the delegate lives.
    virtual QSet<int> *deletingElementIds() = 0;
    virtual int getTopPageId(int id) = 0;
    virtual QList<int> getTopPageIdsOfBillItems(const IVYNRecordList &billItems) = 0;
    virtual QVariant billElementAmount(int elementId) = 0;
    virtual IVYNRecordPtr getProjectRootElement(const QString &projectGuid) = 0;
    virtual IVYNRecordPtr getRootElement() = 0;
    virtual IVYNRecordPtr insertGridGroup(int billElementId, int styleType, const QString &description) = 0;
    virtual bool removeGridGroup(int groupId) = 0;
    virtual bool setGridGroupDescription(int recno, const QString &description) = 0;
    virtual IVYNRecordList getGridGroupsOfElement(const IVYNRecordPtr &billElement) = 0;
    virtual IVYNRecordList getGridGroupsByElementId(int billElementId) = 0;
    virtual IVYNRecordPtr insertGridGroupDetail(int groupId, const QString &columnName, bool isExpandColumn) = 0;
    virtual bool removeGridGroupDetail(int detailId) = 0;
    virtual void clearGridGroupDetails(int groupId) = 0;
    virtual QString getGridGroupDescriptionOfColumn(const IVYNRecordPtr &expandColumn) = 0;
    virtual QString getExpandColumnCaption(const IVYNRecordPtr &expandColumn) = 0;
    virtual QString getExpandColumnCaptionOf(const IVYNRecordPtr &expandColumn) = 0;
    virtual IVYNRecordList getGridGroupDetails(const IVYNRecordPtr &group) = 0;
    virtual IVYNRecordList getGridGroupDetailsByGroupId(int groupId) = 0;
    virtual bool compareBillExpandColumns(const IVYNRecordPtr &first, const IVYNRecordPtr &second,
                                          bool &countsMatch, QSet<int> &typesWithOtherNames) = 0;
    virtual bool isSameBillExpandColumns(const IVYNRecordPtr &first, const IVYNRecordPtr &second,
                                         bool checkDescriptions) = 0;
    virtual bool isSameBillExpandColumnsOfType(const IVYNRecordPtr &first, const IVYNRecordPtr &second,
                                               const int &type, bool checkDescriptions) = 0;
    virtual IVYNRecordList getElementsOfBill(const IVYNRecordPtr &bill) = 0;
    virtual IVYNRecordList getElementsOfBillById(int id) = 0;
    virtual IVYNRecordPtr getGridGroupOfColumn(const QString &columnName) = 0;
    virtual IVYNRecordList getGridGroupDetailsOfGroups(const IVYNRecordList &groups) = 0;
    virtual bool isColumnInGridGroup(const QString &columnName) = 0;
    virtual void moveGridGroupDetails(const IVYNRecordList &details, const IVYNRecordPtr &targetGroup) = 0;
    virtual void releaseLinksToElementPage(const IVYNRecordPtr &element) = 0;
    virtual void releaseLinksToTenderPages(int tenderId) = 0;
    virtual IVYNRecordList getBillsAndElements() = 0;
    virtual IVYNRecordList getBillsElementsAndPages() = 0;
    virtual IVYNRecordList getDescendantsById(int id) = 0;
    virtual IVYNRecordList getDescendants(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList getDescendantBillsAndElements(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList getDescendantsWithoutSubPages(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList getChildElements(const IVYNRecordPtr &record) = 0;
    virtual IVYNRecordList getTopBills() = 0;
    virtual QString summaryItemAmountText(const IVYNFieldPtr &field, const VYNColumnsByBill &columnsByBill) = 0;
    virtual QMap<VYNExpandColumnKey, double> summaryItemColumnAmounts(const IVYNRecordPtr &row,
                                                                      const VYNColumnsByBill &columnsByBill) = 0;
    virtual void removeBillElements(const IVYNRecordList &records) = 0;
    virtual QList<QMap<int, IVYNRecordPtr>> getQtyAmountColumnPairs(const int &billElementId) = 0;
    virtual bool isQtyAmountGroup(int groupId) = 0;
    virtual QList<QMap<int, IVYNRecordPtr>> getAmountExpandColumns(const int &billElementId, bool &allGrouped) = 0;
    virtual QList<QMap<int, IVYNRecordPtr>> getSectionColumns() = 0;
    virtual bool getBillAndElementIds(QList<int> &billIds, QList<int> &elementIds) = 0;
    virtual void getBillElementAndPageIds(QList<int> &billIds, QList<int> &elementIds, QList<int> &pageIds) = 0;
    virtual double getExpandColumnDetailNumber(const IVYNRecordPtr &detail, const int &expandColumnType) = 0;
    virtual QList<int> getTopMostElementIds(QList<int> ids) = 0;
    virtual IVYNRecordList getTopMostElements(const IVYNRecordList &records) = 0;
    virtual int convertPageState(int pageState, bool enter, bool second) = 0;
    virtual void promoteSubPages(const IVYNRecordPtr &page) = 0;
    virtual void transferPageLinks(const IVYNRecordPtr &fromElement, const IVYNRecordPtr &toElement) = 0;
    virtual bool isCircularPageLink(int elementId, int pageId) = 0;
    virtual bool splitBillAfter(const IVYNRecordPtr &record, IVYNRecordPtr &newBill, IVYNRecordPtr &newElement) = 0;
    // Owned by the bill element delegate.
    virtual IVYNBillItemColumnOrderDelegate *columnOrderDelegate() = 0;
    virtual QString getExpandColFieldName(const IVYNRecordPtr &column) = 0;
    virtual IVYNRecordPtr getExpandColByRefName(const QString &name) = 0;
    // Orders column groups (column type -> column) as the bill item grid shows them.
    virtual void orderExpandColGroupsByBQ(int billId, QList<QMap<int, IVYNRecordPtr>> &groups) = 0;
    virtual QStringList *getFSSectionKeys(const QString &sectionName) = 0;
    virtual IVYNRecordPtr getBillElementById(const int &id) = 0;
};

struct IVYNBillElementDelegate::VYNExpandColumnData
{
    IVYNRecordList quantityColumns;
    IVYNRecordList rateColumns;
    IVYNRecordList totalColumns;
    IVYNRecordList customColumns;
    IVYNRecordList otherColumns;

    // The list of the type: quantity, rate, total and custom their own, any other type the last.
    IVYNRecordList &columnsOfType(int type)
    {
        switch (type) {
        case beexpandcolumn::ecQuantity:
            return quantityColumns;
        case beexpandcolumn::ecRate:
            return rateColumns;
        case beexpandcolumn::ecTotal:
            return totalColumns;
        case beexpandcolumn::ecCustom:
            return customColumns;
        default:
            return otherColumns;
        }
    }
};
