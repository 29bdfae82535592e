#pragma once

#include "vynbusinessdelegates_global.h"

#include "VYNBillItemDelegate.h"

#include <QHash>
#include <QStringList>

// The bill item delegate of post-contract projects (ProjectType 5): every bill
// item carries a contract rate, a contract amount, a budget quantity and a page
// number in its "ContractBillItem" row. The contract rate of an item with rate
// sub-items and the contract amounts are calculated while no value is stored,
// and every change resets what depends on it.
class VYNBUSINESSDELEGATES_EXPORT VYNContractBillItemDelegate : public VYNBillItemDelegate
{
public:
    VYNContractBillItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNContractBillItemDelegate() override;

    // Rebuilds the bill item to contract row cache.
    void initDelegate() override;
    // The contract variant: parents and percentage items take contract amounts and rates.
    void createAmountCalculator() override;
    void onFieldUpdated(IVYNFieldPtr field) override;
    void clearNetAmount(const IVYNRecordPtr &item) override;

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;

    IVYNRecordPtr insertBillItem(VYNListCustomItem &values, int parentId, int position) override;
    IVYNRecordPtr createBillItem(int billElementId, int parentId, int itemType, int position) override;
    void adjustFieldsToItemType(IVYNRecordPtr record) override;
    bool isValidFieldText(const QString &fieldName, const QString &text,
                          const beexpandcolumn::VYNItemType &expandColumnKind) override;
    bool isTextLengthAllowed(const QString &fieldName, const QString &text, bool limitDescription) override;
    double roundedContractRate(IVYNFieldPtr field) override;
    double roundedContractAmount(IVYNFieldPtr field) override;
    QVariant copyValueOfField(IVYNFieldPtr field) override;
    bool setCellValue(VYNBillItemFieldData &data, QString text) override;
    bool setFieldValue(IVYNFieldPtr field, QString text) override;
    IVYNRecordPtr copyItem(const VYNCopyItemRequest &request) override;
    void refreshAmountOnlyNetAmount(const IVYNRecordPtr &record) override;
    QVariant calculateFieldValue(IVYNFieldPtr field) override;
    IVYNRecordPtr getContractBillItem(int billItemId) override;
    IVYNRecordPtr getOrCreateContractBillItem(int billItemId) override;

    // A new contract row for the bill item, appended as one undoable insert; null when refused.
    IVYNRecordPtr createContractBillItem(int billItemId);
    IVYNRecordPtr createContractBillItemFor(const IVYNRecordPtr &billItem);
    // The contract row a cell belongs to.
    IVYNRecordPtr contractRecordOf(const VYNBillItemFieldData &data);
    // The name by which expand-column formulas refer to a field.
    QString fieldVariableName(const IVYNFieldPtr &field);
    // The amount expand columns of the item's bill.
    IVYNRecordList expandColumnsOfItem(const IVYNRecordPtr &billItem, int kind);

    static bool isContractColumn(const QString &name);

protected:
    bool isHeadingFieldApplicable(const VYNBillItemFieldData &data) override;
    bool isBillItemFieldApplicable(const VYNBillItemFieldData &data) override;
    bool isRateSubItemFieldApplicable(const VYNBillItemFieldData &data) override;
    bool isStructureRowFieldApplicable(const VYNBillItemFieldData &data) override;
    bool canEditHeadingField(const VYNBillItemFieldData &data) override;
    bool canEditBillItemField(const VYNBillItemFieldData &data) override;
    bool isLumpSumExcludedField(const QString &fieldName) override;
    bool isIdentityField(const VYNBillItemFieldData &data) override;
    QVariant cellValue(const VYNBillItemFieldData &data, int valueType) override;
    // A changed quantity resets the contract amount too.
    void afterQtyChanged(const IVYNRecordPtr &record) override;
    // The unit decides whether a provisional item's contract rate is a percentage.
    void afterUnitChanged(const IVYNRecordPtr &record) override;

private:
    QVariant contractAmountOf(const IVYNFieldPtr &field);
    QVariant contractRateOf(const IVYNFieldPtr &field);
    double sumOfSubItemContractRates(const IVYNRecordPtr &billItem);
    // The calculator's sum of the children's contract amounts; no value before it exists.
    QVariant childContractAmounts(const IVYNRecordPtr &billItem);
    double ownContractRate(const IVYNRecordPtr &contract);
    bool hasSubBillItems(const IVYNRecordPtr &billItem);

    void clearContractAmount(const IVYNRecordPtr &contract);
    void clearContractRate(const IVYNRecordPtr &contract);
    void onContractRateChanged(const IVYNRecordPtr &contract);
    void rollUpContractAmount(const IVYNRecordPtr &contract);
    void resetContractAmounts(const IVYNRecordPtr &billItem);
    void afterContractInserted(const IVYNRecordPtr &contract);
    void afterContractDeleted(const IVYNRecordPtr &contract);
    void resetParentAfterChange(const IVYNRecordPtr &contract, bool deleted);
    void invalidateDependentExpandValues(const IVYNFieldPtr &field);

    bool isContractApplicable(const VYNBillItemFieldData &data, int kind);
    QVariant contractCellNumber(const VYNBillItemFieldData &data);
    void copyContractValue(const IVYNRecordPtr &source, const IVYNRecordPtr &target, const IVYNRecordPtr &newItem,
                           const QString &column);
    IVYNTable *contractTable();
    bool isContractRow(const IVYNRecordPtr &record);
    bool replaying();

    QHash<int, int> m_contractIds;
    QStringList m_expandDetailTables;
};
