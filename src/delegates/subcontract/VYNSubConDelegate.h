#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNSubConDelegate.h"
#include "VYNProjectDelegate.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

class IVYNBillElementDelegate;
class IVYNETenderDelegate;
class IVYNTable;

// The subcontract data of one open project (delegate id 8). It keeps no state
// of its own: everything it knows is in the tables "SCProject", "SCItem",
// "SubconRateDetail" and "SCProjectExpandColRelation" and in ActiveSCGroupID
// of the project's "ProjectInfo" row. Operations that write in several steps
// run as one transaction and leave nothing behind when a step fails.
class VYNBUSINESSDELEGATES_EXPORT VYNSubConDelegate : public VYNProjectDelegate, public IVYNSubConDelegate
{
public:
    VYNSubConDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNSubConDelegate() override;

    // Installs the calculator of SCItem.Amount.
    void initDelegate() override;

    IVYNRecordPtr newSCGroup(const QString &name) override;
    IVYNRecordPtr newSCProject(const IVYNRecordPtr &group) override;
    int setSCProjectName(const IVYNRecordPtr &row, const QString &name) override;
    IVYNRecordPtr addBillElementToSCProject(const IVYNRecordPtr &billElement, const IVYNRecordPtr &scProject) override;
    IVYNRecordPtr moveSCProjectNode(const IVYNRecordPtr &node, const IVYNRecordPtr &target) override;
    bool moveSCRecord(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after) override;
    IVYNRecordPtr copySCProjectNode(const IVYNRecordPtr &node, const IVYNRecordPtr &target) override;
    bool removeSCProjectById(int id) override;
    bool removeSCProject(const IVYNRecordPtr &node) override;
    IVYNRecordList getSCNodesOfStructureItems(const IVYNRecordList &billItems) override;
    IVYNRecordPtr addBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject) override;
    IVYNRecordPtr moveBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &from,
                                          const IVYNRecordPtr &to) override;
    bool moveBillItemsToSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &from,
                                  const IVYNRecordPtr &to) override;
    IVYNRecordPtr copyBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &from,
                                          const IVYNRecordPtr &to) override;
    bool copyBillItemsToSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &from,
                                  const IVYNRecordPtr &to) override;
    bool removeSCItemById(int id) override;
    bool removeRecord(const IVYNRecordPtr &row) override;
    bool removeSCItemsOfNode(const IVYNRecordPtr &node) override;
    bool removeBillItemFromSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject,
                                     bool withRelated) override;
    bool removeBillItemsFromSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &scProject,
                                      bool withRelated) override;
    void syncSCProjectsOfBillItem(const IVYNRecordPtr &source, const IVYNRecordPtr &target) override;
    int getSCItemType(const IVYNRecordPtr &row) override;
    IVYNRecordPtr getActiveSCGroup() override;
    bool setActiveSCGroup(const IVYNRecordPtr &row) override;
    IVYNRecordPtr getSCGroupById(int id) override;
    IVYNRecordPtr getSCGroup(const IVYNRecordPtr &row) override;
    IVYNRecordList getSCGroups() override;
    bool isInActiveSCGroup(const IVYNRecordPtr &row) override;
    IVYNRecordList getSCProjects(bool ofActiveGroup) override;
    IVYNRecordList getSCProjectsOfBillItem(const IVYNRecordPtr &billItem) override;
    bool isSCProjectNameExist(const QString &name) override;
    bool isSCGroupNameExist(const QString &name) override;
    VYNFloatFormating getSCFloatFormating() override;
    QVariant getSCDisplayValue(IVYNBillItemDelegate::VYNBillItemFieldData &data) override;
    QVariant getSCEditValue(IVYNBillItemDelegate::VYNBillItemFieldData &data) override;
    QVariant getSCFieldValue(std::shared_ptr<IVYNField> field) override;
    IVYNRecordList getRelatedBillItems(const IVYNRecordPtr &billItem, bool withStructureItems) override;
    IVYNRecordList getSCNodesUnder(int parentId) override;
    IVYNRecordPtr getSCProjectById(int id) override;
    IVYNRecordPtr getSCProject(const IVYNRecordPtr &row) override;
    IVYNRecordPtr getSCProjectOfSCItem(const IVYNRecordPtr &scItem) override;
    IVYNRecordPtr getSCItem(int scProjectId, int billItemId) override;
    IVYNRecordList getSCItemsOfSCProject(int scProjectId) override;
    IVYNRecordPtr getSubconRateDetailBySCItemId(const int &scItemId) override;
    IVYNRecordList getSubconRateDetailsByBillItemId(const int &billItemId) override;
    QString genSCProjectName() override;
    bool canAddToSCProject(const IVYNRecordPtr &billItem) override;
    int getSCExpandColumnId(int itemType, int groupId) override;
    IVYNRecordPtr getSCExpandColumn(const int &itemType) override;
    IVYNRecordPtr getSCExpandColumnDetail(const IVYNRecordPtr &billItem, const int &itemType) override;
    bool isInSCProject(const IVYNRecordPtr &billItem) override;
    bool checkSubconRateExpr(const QString &fieldName, const QString &text) override;
    void setSubconRateExpr(const IVYNRecordPtr &detail, const QString &fieldName, const QVariant &expr,
                           bool &ok) override;
    IVYNRecordPtr getOrCreateSubconRateDetail(const IVYNRecordPtr &scItem) override;
    IVYNRecordPtr copySubconRateDetail(const IVYNRecordPtr &billItem, const IVYNRecordPtr &source,
                                       bool withAmounts) override;
    bool copySubconRateDetails(const IVYNRecordPtr &sourceBillItem, const IVYNRecordPtr &targetBillItem,
                               bool withAmounts) override;
    void removeSubconRateDetails(const IVYNRecordPtr &billItem) override;
    bool hasSubconRateDetails(const IVYNRecordPtr &billItem) override;
    double getNetRate(const IVYNRecordPtr &detail) override;
    QVariant getNetRateValue(const IVYNRecordPtr &detail) override;
    double getNetAmount(const IVYNRecordPtr &detail) override;
    IVYNRecordList getSCItemsOfBillItem(const IVYNRecordPtr &billItem) override;
    IVYNRecordList getActiveSubconRateDetails(const IVYNRecordPtr &billItem) override;
    double getTotalNetRate(const IVYNRecordPtr &billItem) override;
    double getTotalNetAmount(const IVYNRecordPtr &billItem) override;
    IVYNRecordList getSCItemsOfNode(const int &nodeId) override;
    IVYNRecordPtr getTopLevelRecord(const IVYNRecordPtr &record) override;

    // The Amount of an SCItem row as its calculator gives it (empty when it has none).
    QVariant calcSCItemAmount(const IVYNFieldPtr &field);

private:
    // Ids of the rows a walk has met; a repeat (a damaged tree) ends that branch.
    using Visited = QSet<int>;
    // Project id -> that project's SCItem rows, read once per removal.
    using SCItemCache = QHash<int, IVYNRecordList>;

    IVYNTable *scProjects();
    IVYNTable *scItems();
    IVYNTable *rateDetails();
    IVYNTable *expandColRelations();
    IVYNBillItemDelegate *billItems();
    IVYNBillElementDelegate *billElements();
    IVYNETenderDelegate *eTenders();

    static int typeOf(const IVYNRecordPtr &row);
    // The first row up the ItemPID chain (the row included) with that ItemType.
    static IVYNRecordPtr ancestorOfType(const IVYNRecordPtr &row, int itemType);
    static bool isAncestorOf(const IVYNRecordPtr &ancestor, const IVYNRecordPtr &row);
    static bool sameRow(const IVYNRecordPtr &a, const IVYNRecordPtr &b);
    static void appendOnce(IVYNRecordList &list, QSet<int> &ids, const IVYNRecordPtr &row);
    // Removes the rows in one step; false (never an exception) when the model refuses.
    static bool removeRows(IVYNTable *table, const IVYNRecordList &rows);

    // The subcontract grid's own columns of an SCItem row.
    QVariant getSCColumnValue(const IVYNBillItemDelegate::VYNBillItemFieldData &data, bool display);
    // An SCItem row stands for its bill item in the grid's bill item columns.
    void useBillItemOf(IVYNBillItemDelegate::VYNBillItemFieldData &data);

    // Mirror nodes. A write that fails sets failed, so that the caller can roll back.
    bool canMirrorBillElement(const IVYNRecordPtr &billElement);
    IVYNRecordPtr createSCProjectRow(int itemType, int parentId, int billElementId, int position);
    IVYNRecordPtr findMirrorNode(int billElementId, int parentId);
    IVYNRecordPtr mirrorBillElement(const IVYNRecordPtr &billElement, const IVYNRecordPtr &parent, bool recursive,
                                    bool &failed);
    IVYNRecordPtr mirrorBillElement(const IVYNRecordPtr &billElement, const IVYNRecordPtr &parent, bool recursive,
                                    bool &failed, Visited &visited);
    IVYNRecordPtr getParentMirrorNode(const IVYNRecordPtr &billElement, const IVYNRecordPtr &scProject, bool &failed);
    IVYNRecordPtr getParentMirrorNode(const IVYNRecordPtr &billElement, const IVYNRecordPtr &scProject, bool &failed,
                                      Visited &visited);
    IVYNRecordPtr mirrorBillElementWithPath(const IVYNRecordPtr &billElement, const IVYNRecordPtr &scProject,
                                            bool &failed);
    IVYNRecordPtr copyMirrorNode(const IVYNRecordPtr &node, const IVYNRecordPtr &newParent, bool &failed,
                                 Visited &visited);
    // A mirror node with its assignments into a subcontract project; null without failed when the
    // node has nothing assigned that the target lacks.
    IVYNRecordPtr copyMirrorNodeToProject(const IVYNRecordPtr &node, const IVYNRecordPtr &target, bool &failed);
    IVYNRecordPtr copySCProjectToGroup(const IVYNRecordPtr &node, const IVYNRecordPtr &group);
    // The bill items above the element's structure item, topmost first.
    IVYNRecordList billItemsAboveStructureItem(const IVYNRecordPtr &billElement);
    bool appendElementBillItems(IVYNRecordList &list, const IVYNRecordPtr &billElement);
    bool collectSCItemsOfNode(IVYNRecordList &list, const IVYNRecordPtr &node, SCItemCache &cache,
                              Visited &visited);
    IVYNRecordList childNodes(const IVYNRecordPtr &node);
    IVYNRecordList sortedByBillElement(IVYNRecordList nodes);

    IVYNRecordList getAncestorContextItems(const IVYNRecordPtr &billItem, int itemType, bool withStructureItems);
    IVYNRecordList getPrecedingHeadingItems(const IVYNRecordPtr &billItem);
    IVYNRecordList getDescendantItems(const IVYNRecordPtr &billItem, int itemType, bool includeType2);
    void collectDescendantItems(const IVYNRecordPtr &billItem, int itemType, bool includeType2, IVYNRecordList &out,
                                Visited &visited);
    IVYNRecordList getSiblingContextItems(const IVYNRecordPtr &billItem, int itemType);
    IVYNRecordList getType2Children(const IVYNRecordPtr &billItem);
    IVYNRecordPtr createSCItem(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject, bool recursive);
    IVYNRecordPtr createSCItem(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject, bool recursive,
                               Visited &visited);
    bool addBillItemsToSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &scProject);
    bool filterBySCProject(IVYNRecordList &out, const IVYNRecordList &billItems, const IVYNRecordPtr &scProject,
                           bool assigned);
    bool getSCItemsOfBillItems(IVYNRecordList &out, const IVYNRecordList &billItems, const IVYNRecordPtr &scProject);
    IVYNRecordPtr getBillItemOfSCItem(const IVYNRecordPtr &scItem);
    IVYNRecordList scItemsOfProject(int scProjectId);
    bool isStructureItem(const IVYNRecordPtr &billItem);
    int billItemType(const IVYNRecordPtr &billItem);
    IVYNRecordList childrenOf(const IVYNRecordPtr &billItem);
    IVYNRecordPtr parentOf(const IVYNRecordPtr &billItem);
    // The copy without its transaction, for the operations that run it inside theirs.
    bool copyBillItems(const IVYNRecordList &billItems, const IVYNRecordPtr &from, const IVYNRecordPtr &to);
    bool removeBillItems(const IVYNRecordList &billItems, const IVYNRecordPtr &scProject, bool withRelated);
    bool removeNode(const IVYNRecordPtr &node);
};
