#pragma once

#include "IVYNBillItemDelegate.h"
#include "IVYNRecord.h"

#include <QHash>
#include <QString>

class VYNBillItemDelegate;
class VYNBillItemDelegatePrivate;

// Which fields a bill item row carries and which a user may type into, by item
// type; and how an item takes over its parent's flag and element code when its
// type or place changes. The rules of headings, bill items, rate sub-items and
// structure rows are the delegate's virtual ones; the others live here.
class VYNBillItemFieldRules
{
public:
    using FieldData = IVYNBillItemDelegate::VYNBillItemFieldData;

    VYNBillItemFieldRules(VYNBillItemDelegate &q, VYNBillItemDelegatePrivate &d);
    VYNBillItemFieldRules(const VYNBillItemFieldRules &) = delete;
    VYNBillItemFieldRules &operator=(const VYNBillItemFieldRules &) = delete;

    // By the stored item type.
    bool isApplicable(const FieldData &data);
    // By the item type in the tree; false without a record.
    bool canEdit(const FieldData &data);

    // What the name tests of the bill item rules say of a field name. They do not change, so each
    // name is tested once; the delegate's virtual name tests are not among them.
    struct NameTraits {
        bool common = false;         // Description, SN, ItemType, Remark
        bool decimalSetting = false; // a decimal or formula-mode setting
        bool rowAlways = false;      // Unit, RateType, ElementCodeID, ElementCodeCustom, VirtualColumnSC
        bool amount = false;         // Amount
        bool tradeOrCode = false;    // TradeCodeID, TradeCodeCustom, Code
        bool sorCode = false;        // SORCode
        bool rate = false;           // Rate, RateExpr
        bool rateDecimal = false;    // RateDecimal
        bool value = false;          // Value
        bool valueExpr = false;      // ValueExpr
        bool qty = false;
        bool adjustment = false;
        bool markup = false;
        bool amountField = false;
        bool amountOnlyExcluded = false; // AdjRate, MarkupRate, SORCode
        bool notPriced = false;          // Amount, NetAmountExpr
    };
    NameTraits nameTraits(const QString &name);

    // Rules shared by the applicability and edit checks.
    bool isCommonItemField(const FieldData &data);
    static bool isDecimalSettingField(const QString &name);
    bool isLockedByReference(const FieldData &data);
    bool passesInUseRule(const FieldData &data);
    // The kind of an expand-column cell as its column row says, or as the bill element delegate says;
    // -1 for a row cell.
    int cellKind(const FieldData &data);
    int cellKindById(const FieldData &data);
    bool canInputExpandValue(const IVYNRecordPtr &billItem, const IVYNRecordPtr &expandColumn,
                             const IVYNRecordPtr &detail);

    void inheritParentFlag(const IVYNRecordPtr &item);
    void inheritElementCode(const IVYNRecordPtr &item);
    // A cleared ratio or amount of a bill item gets its default back.
    void onRatioFieldUpdated(const FieldData &data);

private:
    // The applicability and edit rule of an item type.
    using Rule = bool (*)(VYNBillItemFieldRules &rules, const FieldData &data);
    struct ItemTypeRules {
        Rule isApplicable;
        Rule canEdit;
    };
    // Null for an unknown type.
    static const ItemTypeRules *rulesOfItemType(int type);

    bool isNoteFieldApplicable(const FieldData &data);
    bool isSplitItemFieldApplicable(const FieldData &data);
    bool isSubtotalFieldApplicable(const FieldData &data);
    bool isCompositeItemFieldApplicable(const FieldData &data);
    bool canEditNoteField(const FieldData &data);
    bool canEditStructureRowField(const FieldData &data);
    bool canEditSplitItemField(const FieldData &data);
    bool canEditSubtotalField(const FieldData &data);
    bool canEditCompositeItemField(const FieldData &data);

    VYNBillItemDelegate &q;
    VYNBillItemDelegatePrivate &d;
    QHash<QString, NameTraits> m_nameTraits;
};
