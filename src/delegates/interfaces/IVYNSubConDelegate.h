#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBillItemDelegate.h"

#include <QVariant>

// The subcontract data of a project: subcontract groups, the subcontract
// projects in each group with a mirror of the bill element tree, the bill
// items assigned to them and their subcontract rate details. A null record
// argument gives a null record, an empty list, false or -1, and writes
// nothing. Delegate id 8.
class VYNBUSINESSDELEGATES_EXPORT IVYNSubConDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNSubConDelegate() = default;
    IVYNSubConDelegate(const IVYNSubConDelegate &) = default;
    IVYNSubConDelegate &operator=(const IVYNSubConDelegate &) = default;

    virtual IVYNRecordPtr newSCGroup(const QString &name) = 0;
    virtual IVYNRecordPtr newSCProject(const IVYNRecordPtr &group) = 0;
    virtual int setSCProjectName(const IVYNRecordPtr &row, const QString &name) = 0;
    virtual IVYNRecordPtr addBillElementToSCProject(const IVYNRecordPtr &billElement,
                                                    const IVYNRecordPtr &scProject) = 0;
    virtual IVYNRecordPtr moveSCProjectNode(const IVYNRecordPtr &node, const IVYNRecordPtr &target) = 0;
    virtual bool moveSCRecord(const IVYNRecordPtr &moved, const IVYNRecordPtr &anchor, bool after) = 0;
    virtual IVYNRecordPtr copySCProjectNode(const IVYNRecordPtr &node, const IVYNRecordPtr &target) = 0;
    virtual bool removeSCProjectById(int id) = 0;
    virtual bool removeSCProject(const IVYNRecordPtr &node) = 0;
    virtual IVYNRecordList getSCNodesOfStructureItems(const IVYNRecordList &billItems) = 0;
    virtual IVYNRecordPtr addBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject) = 0;
    virtual IVYNRecordPtr moveBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &from,
                                                  const IVYNRecordPtr &to) = 0;
    virtual bool moveBillItemsToSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &from,
                                          const IVYNRecordPtr &to) = 0;
    virtual IVYNRecordPtr copyBillItemToSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &from,
                                                  const IVYNRecordPtr &to) = 0;
    virtual bool copyBillItemsToSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &from,
                                          const IVYNRecordPtr &to) = 0;
    virtual bool removeSCItemById(int id) = 0;
    virtual bool removeRecord(const IVYNRecordPtr &row) = 0;
    virtual bool removeSCItemsOfNode(const IVYNRecordPtr &node) = 0;
    virtual bool removeBillItemFromSCProject(const IVYNRecordPtr &billItem, const IVYNRecordPtr &scProject,
                                             bool withRelated) = 0;
    virtual bool removeBillItemsFromSCProject(const IVYNRecordList &billItems, const IVYNRecordPtr &scProject,
                                              bool withRelated) = 0;
    virtual void syncSCProjectsOfBillItem(const IVYNRecordPtr &source, const IVYNRecordPtr &target) = 0;
    virtual int getSCItemType(const IVYNRecordPtr &row) = 0;
    virtual IVYNRecordPtr getActiveSCGroup() = 0;
    virtual bool setActiveSCGroup(const IVYNRecordPtr &row) = 0;
    virtual IVYNRecordPtr getSCGroupById(int id) = 0;
    virtual IVYNRecordPtr getSCGroup(const IVYNRecordPtr &row) = 0;
    virtual IVYNRecordList getSCGroups() = 0;
    virtual bool isInActiveSCGroup(const IVYNRecordPtr &row) = 0;
    virtual IVYNRecordList getSCProjects(bool ofActiveGroup) = 0;
    virtual IVYNRecordList getSCProjectsOfBillItem(const IVYNRecordPtr &billItem) = 0;
    virtual bool isSCProjectNameExist(const QString &name) = 0;
    virtual bool isSCGroupNameExist(const QString &name) = 0;
    virtual VYNFloatFormating getSCFloatFormating() = 0;
    virtual QVariant getSCDisplayValue(IVYNBillItemDelegate::VYNBillItemFieldData &data) = 0;
    virtual QVariant getSCEditValue(IVYNBillItemDelegate::VYNBillItemFieldData &data) = 0;
    virtual QVariant getSCFieldValue(std::shared_ptr<IVYNField> field) = 0;
    virtual IVYNRecordList getRelatedBillItems(const IVYNRecordPtr &billItem, bool withStructureItems) = 0;
    virtual IVYNRecordList getSCNodesUnder(int parentId) = 0;
    virtual IVYNRecordPtr getSCProjectById(int id) = 0;
    virtual IVYNRecordPtr getSCProject(const IVYNRecordPtr &row) = 0;
    virtual IVYNRecordPtr getSCProjectOfSCItem(const IVYNRecordPtr &scItem) = 0;
    virtual IVYNRecordPtr getSCItem(int scProjectId, int billItemId) = 0;
    virtual IVYNRecordList getSCItemsOfSCProject(int scProjectId) = 0;
    virtual IVYNRecordPtr getSubconRateDetailBySCItemId(const int &scItemId) = 0;
    virtual IVYNRecordList getSubconRateDetailsByBillItemId(const int &billItemId) = 0;
    virtual QString genSCProjectName() = 0;
    virtual bool canAddToSCProject(const IVYNRecordPtr &billItem) = 0;
    virtual int getSCExpandColumnId(int itemType, int groupId) = 0;
    virtual IVYNRecordPtr getSCExpandColumn(const int &itemType) = 0;
    virtual IVYNRecordPtr getSCExpandColumnDetail(const IVYNRecordPtr &billItem, const int &itemType) = 0;
    virtual bool isInSCProject(const IVYNRecordPtr &billItem) = 0;
    virtual bool checkSubconRateExpr(const QString &fieldName, const QString &text) = 0;
    virtual void setSubconRateExpr(const IVYNRecordPtr &detail, const QString &fieldName, const QVariant &expr,
                                   bool &ok) = 0;
    virtual IVYNRecordPtr getOrCreateSubconRateDetail(const IVYNRecordPtr &scItem) = 0;
    virtual IVYNRecordPtr copySubconRateDetail(const IVYNRecordPtr &billItem, const IVYNRecordPtr &source,
                                               bool withAmounts) = 0;
    // All lines or none; false when a line could not be copied.
    virtual bool copySubconRateDetails(const IVYNRecordPtr &sourceBillItem, const IVYNRecordPtr &targetBillItem,
                                       bool withAmounts) = 0;
    virtual void removeSubconRateDetails(const IVYNRecordPtr &billItem) = 0;
    virtual bool hasSubconRateDetails(const IVYNRecordPtr &billItem) = 0;
    virtual double getNetRate(const IVYNRecordPtr &detail) = 0;
    virtual QVariant getNetRateValue(const IVYNRecordPtr &detail) = 0;
    virtual double getNetAmount(const IVYNRecordPtr &detail) = 0;
    virtual IVYNRecordList getSCItemsOfBillItem(const IVYNRecordPtr &billItem) = 0;
    virtual IVYNRecordList getActiveSubconRateDetails(const IVYNRecordPtr &billItem) = 0;
    virtual double getTotalNetRate(const IVYNRecordPtr &billItem) = 0;
    virtual double getTotalNetAmount(const IVYNRecordPtr &billItem) = 0;
    virtual IVYNRecordList getSCItemsOfNode(const int &nodeId) = 0;
    // The row itself when its ItemType is 1, else the nearest such row up its
    // ItemPID chain; null when the chain ends. Works on any table with ItemPID.
    virtual IVYNRecordPtr getTopLevelRecord(const IVYNRecordPtr &record) = 0;
};
