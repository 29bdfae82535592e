#pragma once

#include "IVYNRecord.h"
#include "VYNBillItemAmountRollUp.h"
#include "VYNBillItemCalculatedFields.h"
#include "VYNBillItemCellTexts.h"
#include "VYNBillItemExpandColumnCache.h"
#include "VYNBillItemExpandRecalc.h"
#include "VYNBillItemFieldCascade.h"
#include "VYNBillItemFieldRules.h"
#include "VYNBillItemRowEvents.h"
#include "VYNBillItemTextEntry.h"
#include "VYNBillItemTreeCache.h"
#include "projectinfo.h"

#include <memory>

class IVYNBillElementDelegate;
class IVYNETenderDelegate;
class IVYNPricingItemDelegate;
class IVYNSubConDelegate;
class IVYNFieldSchema;
class IVYNTable;
class VYNAmountExpandColDetailData;
class VYNBillItemAmountCalculator;
class VYNBillItemData;
class VYNBillItemDelegate;
class VYNBillItemEmptyPriceData;
class VYNDBEventHandler;
class VYNExpandColDetailData;
class VYNPDFPageData;

// The state and rules of the bill item delegate, one part per concern: the
// expand-column caches, the field rules, the typed texts, the amount roll-up,
// the field-update cascade, the reactions to inserted and deleted rows, the
// resets through column formulas, the calculated fields and the cell texts.
// The parts reach the delegate through q and each other through this.
class VYNBillItemDelegatePrivate
{
public:
    explicit VYNBillItemDelegatePrivate(VYNBillItemDelegate &q);
    VYNBillItemDelegatePrivate(const VYNBillItemDelegatePrivate &) = delete;
    VYNBillItemDelegatePrivate &operator=(const VYNBillItemDelegatePrivate &) = delete;
    ~VYNBillItemDelegatePrivate();

    IVYNBillElementDelegate *billElements();
    IVYNPricingItemDelegate *pricingItems();
    IVYNETenderDelegate *eTenders();
    IVYNSubConDelegate *subcontracts();
    IVYNTable *billItemTable();
    // The schema of a BillItem field read with every cell, for a row of the BillItem table;
    // null for a row of another table, which then goes by the field's name.
    // Then the own decimals and formula mode of quantity, rate, markup rate, net amount and amount.
    enum ItemField { ItemTypeField, RateTypeField, ItemPIDField, IsNotUsedField, ReferenceStatusField, OwnDecimalFields,
                     ItemFieldCount = OwnDecimalFields + 10 };
    IVYNFieldSchema *itemField(const IVYNRecordPtr &record, int field);
    // The BillItem table and its ItemPID schema, for child lists without name look-ups; false until both exist.
    bool itemParentLink(IVYNTable *&table, IVYNFieldSchema *&parentLink);
    void notBuiltYet(const char *operation) const;
    // A bill item over other bill items, which takes its amounts from them.
    bool isParentBillItem(const IVYNRecordPtr &item, int childKind);
    // The item's child kind and whether it is a parent bill item: what childItemKind and
    // isParentBillItem give, with one id read when the tree cache holds both answers.
    int childKindOf(const IVYNRecordPtr &item, bool &parent);
    bool isParentBillItem(const IVYNRecordPtr &item);

    // Construction steps: the settings read once, and the caches the record model's
    // calculators work with.
    void loadProjectSettings();
    void createCalcCaches();
    // A cache that points at another goes first.
    void destroyCalcCaches();

    VYNBillItemDelegate &q;
    // ProjectInfo.ProjectKind, read once.
    const projectinfo::VYNProjectKind projectKind;
    // Looked up once: the question comes with every changed quantity, rate and amount.
    IVYNTable *const eTenderPageTable;
    bool newDatabaseLayout = false;
    bool consultantMode = false;
    bool ignoreNotUsed = false;

    std::unique_ptr<VYNDBEventHandler> billItemEventHandler;
    std::unique_ptr<VYNDBEventHandler> pricingItemEventHandler;
    std::unique_ptr<VYNBillItemData> billItemData;
    std::unique_ptr<VYNPDFPageData> pdfPageData;
    std::unique_ptr<VYNBillItemEmptyPriceData> emptyPriceData;
    std::unique_ptr<VYNAmountExpandColDetailData> amountExpandColumnData;
    std::unique_ptr<VYNExpandColDetailData> expandColumnData;
    // Null until the registry has called createAmountCalculator.
    std::unique_ptr<VYNBillItemAmountCalculator> amountCalculator;

    VYNBillItemExpandColumnCache expandColumns;
    VYNBillItemFieldRules fieldRules;
    VYNBillItemTextEntry textEntry;
    VYNBillItemAmountRollUp rollUp;
    VYNBillItemFieldCascade cascade;
    VYNBillItemRowEvents rowEvents;
    VYNBillItemExpandRecalc expandRecalc;
    VYNBillItemCalculatedFields calculated;
    VYNBillItemCellTexts cells;
    VYNBillItemTreeCache tree;

private:
    void readDatabaseVersionFlag();
    // Looked up once per table: the by-name look-ups showed in every cell read.
    bool resolveItemSchema();

    IVYNTable *itemSchemaTable = nullptr;
    IVYNFieldSchema *itemFields[ItemFieldCount] = {};
};
