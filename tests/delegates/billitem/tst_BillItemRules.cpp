#include "billitemrulestesthelpers.h"

#include "IVYNTable.h"
#include "VYNExpandColDetailData.h"

using billitemtest::RulesFixture;

namespace {

using BillItemRules = RulesFixture;

const QVariant none;

} // namespace

TEST_F(BillItemRules, DecimalsAndFormulaModesPerValueAndItem)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    struct Case {
        int type;
        const char *decimalColumn;
        const char *modeColumn;
        QVariant decimals;
        QVariant mode;
        double value;
        double rounded;
        bool own;
    };
    const Case cases[] = {
        {0, "QtyDecimal", "QtyFormulaMode", none, none, 2.341, 2.34, false},
        // Only a pair counts: one column alone leaves the project's setting.
        {0, "QtyDecimal", "QtyFormulaMode", 3, none, 2.3411, 2.34, false},
        {0, "QtyDecimal", "QtyFormulaMode", 1, 5, 2.39, 2.3, true},
        {1, "RateDecimal", "RateFormulaMode", 3, 4, 2.3411, 2.342, true},
        {2, "MarkupRateDecimal", "MarkupRateFormulaMode", 0, 0, 2.5, 3.0, true},
        {3, "NetAmountDecimal", "NetAmountFormulaMode", 1, 5, 7.79, 7.7, true},
        {4, "AmountDecimal", "AmountFormulaMode", 3, 0, 1.2346, 1.235, true},
        // Ratios follow the project whatever the item holds.
        {5, "RateDecimal", "RateFormulaMode", 0, 5, 1.23456, 1.23, false},
    };
    for (const Case &c : cases) {
        row->setAsVariant(QLatin1String(c.decimalColumn), c.decimals);
        row->setAsVariant(QLatin1String(c.modeColumn), c.mode);
        const auto type = static_cast<floatformating::VYNItemType>(c.type);
        const VYNFloatFormating formating = delegate->floatFormatingOf(type, row);
        EXPECT_EQ(formating.getPrivateSetting(), c.own) << c.type << " " << c.decimalColumn;
        EXPECT_EQ(formating.getDisplayDecimal(), 2) << "display decimals stay the project's";
        EXPECT_DOUBLE_EQ(items->roundValue(c.type, row, c.value), c.rounded) << c.type << " " << c.decimalColumn;
        row->setIsNull(QLatin1String(c.decimalColumn));
        row->setIsNull(QLatin1String(c.modeColumn));
    }
    // A value without a record is never rounded.
    EXPECT_DOUBLE_EQ(items->roundValue(0, IVYNRecordPtr(), 2.341), 2.341);
    EXPECT_DOUBLE_EQ(items->roundedContractRate(row->findField(QStringLiteral("Rate"))), 0.0);
    EXPECT_DOUBLE_EQ(items->roundedContractAmount(row->findField(QStringLiteral("Amount"))), 0.0);
}

TEST_F(BillItemRules, ExpandCellsTakeTheirTypeFromTheirColumnAndTheirOwnDecimals)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr rate = column(2);
    struct Case {
        int kind;
        const char *field;
        int type;
    };
    const Case expandCases[] = {{0, "value", 6}, {2, "value", -1}, {2, "Rate", 7}, {1, "Value", 4},
                                {4, "Value", 1}, {6, "Value", 1},  {5, "Value", 3}, {7, "Value", 3},
                                {3, "Value", -1}, {8, "Value", -1}};
    for (const Case &c : expandCases)
        EXPECT_EQ(delegate->floatTypeOfField(expandCell(row, column(c.kind), c.field)), c.type) << c.kind << c.field;
    const char *const plain[][2] = {{"Qty", "0"},         {"BudgetQty", "0"},     {"rate", "1"},
                                    {"AdjRate", "1"},     {"VirtualColumnAllInRate", "1"},
                                    {"MarkupRate", "2"},  {"ContractRate", "2"},  {"NetAmount", "3"},
                                    {"AdjAmount", "3"},   {"VirtualColumnLaborRateAmount", "3"},
                                    {"Amount", "4"},      {"ContractAmount", "4"}, {"AdjRatio", "5"},
                                    {"MarkupRatio", "5"}, {"Description", "-1"}};
    for (const auto &c : plain)
        EXPECT_EQ(delegate->floatTypeOfField(cell(row, c[0])), QString::fromLatin1(c[1]).toInt()) << c[0];

    // A detail's own decimals decide how its cell is shown, not how the bill item rounds it.
    const IVYNRecordPtr qtyDetail = detail(quantity, row);
    qtyDetail->setAsInteger(QStringLiteral("ValueDecimal"), 4);
    VYNFloatFormating shown = delegate->floatFormatingOfExpand(6, expandCell(row, quantity));
    EXPECT_EQ(shown.getDecimal(), 2) << "one column of the pair is not enough";
    qtyDetail->setAsInteger(QStringLiteral("ValueFormulaMode"), 5);
    shown = delegate->floatFormatingOfExpand(6, expandCell(row, quantity));
    EXPECT_EQ(shown.getDecimal(), 4);
    EXPECT_EQ(shown.getFormulaMode(), 5);
    EXPECT_TRUE(shown.getPrivateSetting());
    EXPECT_EQ(shown.getDisplayDecimal(), 2);
    EXPECT_FALSE(delegate->floatFormatingOfExpand(1, expandCell(row, quantity)).isValid());
    const IVYNRecordPtr rateDetail = detail(rate, row);
    rateDetail->setAsInteger(QStringLiteral("RateDecimal"), 0);
    rateDetail->setAsInteger(QStringLiteral("RateFormulaMode"), 0);
    rateDetail->setAsDouble(QStringLiteral("Rate"), 2.346);
    EXPECT_EQ(delegate->floatFormatingOfExpand(7, expandCell(row, rate, "Rate")).getDecimal(), 0);
    EXPECT_DOUBLE_EQ(delegate->roundFieldValue(static_cast<floatformating::VYNItemType>(7),
                                               rateDetail->findField(QStringLiteral("Rate"))),
                     2.35);
}

TEST_F(BillItemRules, EditRulesPerItemKind)
{
    const IVYNRecordPtr heading = newItem(0, pageRow);
    const IVYNRecordPtr note = newItem(3, heading);
    const IVYNRecordPtr item = newItem(1, heading);
    const IVYNRecordPtr parentItem = newItem(1, heading);
    const IVYNRecordPtr subItem = newItem(1, parentItem);
    const IVYNRecordPtr rateParent = newItem(1, heading);
    const IVYNRecordPtr rateSub = newItem(2, rateParent);
    const IVYNRecordPtr composite = newItem(8, heading);
    const IVYNRecordPtr split = newItem(9, heading);
    const IVYNRecordPtr subtotal = newItem(10, heading);
    struct Case {
        IVYNRecordPtr row;
        const char *field;
        int rateType;
        bool applies;
        bool editable;
    };
    const Case cases[] = {
        {heading, "Description", 0, true, true},   {heading, "Code", 0, true, true},
        {heading, "Remark", 0, true, true},        {heading, "Unit", 0, false, false},
        {note, "Amount", 0, true, false},          {note, "Code", 0, false, false},
        {rateSub, "Rate", 0, true, true},          {rateSub, "Unit", 0, true, true},
        {rateSub, "Qty", 0, false, false},         {rateSub, "SORCode", 0, true, true},
        // Priced by its sub-items: no rate of its own, no schedule-of-rates code.
        {rateParent, "Rate", 0, true, false},      {rateParent, "SORCode", 0, false, false},
        {rateParent, "Qty", 0, true, true},
        // A parent keeps texts and codes, its amount comes from its children.
        {parentItem, "Amount", 0, true, false},    {parentItem, "Qty", 0, false, false},
        {parentItem, "Unit", 0, true, true},       {parentItem, "TradeUnit", 0, false, false},
        {parentItem, "ElementCodeID", 0, true, true},
        {parentItem, "Amount", 1, false, false},
        // A sub-item takes its element code from its parent.
        {subItem, "ElementCodeID", 0, true, false},
        {item, "TradeUnit", 1, false, false},      {item, "MarkupRatio", 1, true, true},
        {item, "Amount", 1, false, false},         {item, "NetAmount", 2, true, true},
        {item, "TradeUnit", 2, true, false},       {item, "AdjRate", 2, false, false},
        {item, "Rate", 5, false, false},           {item, "Rate", 6, true, true},
        {item, "Qty", 3, true, true},              {item, "TradeQty", 0, true, false},
        {composite, "TradeCodeID", 0, false, false}, {composite, "Qty", 0, true, true},
        {split, "Rate", 0, false, false},          {split, "RateDecimal", 0, true, true},
        {split, "Code", 0, true, true},            {subtotal, "Description", 0, true, true},
        {subtotal, "Amount", 0, true, false},      {subtotal, "NetAmount", 0, true, false},
        {subtotal, "Code", 0, true, false},        {subtotal, "Qty", 0, false, false},
        {billRow, "ItemType", 0, true, true},      {billRow, "AdjAmount", 0, true, false},
    };
    for (const Case &c : cases) {
        c.row->setAsInteger(QStringLiteral("RateType"), c.rateType);
        const QString what = QStringLiteral("%1 %2 rate type %3").arg(c.row->asInteger(QStringLiteral("ItemType"), true))
                                 .arg(QLatin1String(c.field))
                                 .arg(c.rateType);
        EXPECT_EQ(items->isFieldApplicable(cell(c.row, c.field)), c.applies) << what.toStdString();
        EXPECT_EQ(items->canEditField(cell(c.row, c.field)), c.editable) << what.toStdString();
    }

    // A lump sum is typed only while no amount column or subcontract reference gives it.
    item->setAsInteger(QStringLiteral("RateType"), 2);
    item->setAsInteger(QStringLiteral("ReferenceStatus"), 1);
    EXPECT_FALSE(items->canEditField(cell(item, "NetAmount")));
    item->setAsInteger(QStringLiteral("ReferenceStatus"), 0);
    column(1);
    EXPECT_FALSE(items->canEditField(cell(item, "NetAmount")));

    // An item marked not used takes only its number, remark and code, unless its structure is being edited.
    item->setAsInteger(QStringLiteral("RateType"), 0);
    item->setAsBool(QStringLiteral("IsNotUsed"), true);
    EXPECT_TRUE(items->canEditField(cell(item, "SN")));
    EXPECT_TRUE(items->canEditField(cell(item, "Remark")));
    EXPECT_FALSE(items->canEditField(cell(item, "Description")));
    EXPECT_FALSE(items->canEditField(cell(item, "Qty")));
    items->beginIgnoreNotUsed();
    EXPECT_TRUE(items->canEditField(cell(item, "Qty")));
    items->endIgnoreNotUsed();
    EXPECT_FALSE(items->canEditField(cell(item, "Qty")));

    IVYNBillItemDelegate::VYNBillItemFieldData empty;
    empty.fieldName = QStringLiteral("Qty");
    EXPECT_FALSE(items->canEditField(empty));
    EXPECT_FALSE(items->isFieldApplicable(empty));
    item->setAsInteger(QStringLiteral("ItemType"), 11);
    EXPECT_FALSE(items->isFieldApplicable(cell(item, "Description")));
}

TEST_F(BillItemRules, TypedTextsAreStoredWithTheirExpressions)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr provisional = newItem(1, pageRow);
    provisional->setAsInteger(QStringLiteral("RateType"), 6);
    struct Case {
        IVYNRecordPtr row;
        const char *field;
        const char *text;
        bool accepted;
        QVariant value;
        QVariant expr;
    };
    const Case cases[] = {
        {provisional, "Rate", "=2*3", true, 6.0, QStringLiteral("=2*3")},
        {provisional, "Rate", "2*", false, 6.0, QStringLiteral("=2*3")},
        {provisional, "Rate", "", true, none, none},
        // An ordinary item hands a typed rate to its build-up and keeps none itself.
        {row, "Rate", "7", true, none, none},
        {row, "AdjRatio", "", false, 1.0, QStringLiteral("1")},
        {row, "AdjRatio", "=3/4", true, 0.75, QStringLiteral("=3/4")},
        {row, "MarkupRatio", "1+", false, 1.0, QStringLiteral("1")},
        {row, "AdjRate", "10/3", true, 3.333333, none},
        {row, "AdjRate", "10/4", true, 2.5, none},
        {row, "MarkupRate", "", true, 0.0, none},
        {row, "NetAmount", "12*2", true, 24.0, QStringLiteral("12*2")},
        {row, "NetAmount", "", true, none, none},
        {row, "Amount", "x", false, none, none},
        {row, "Qty", "（2+1）*2", true, 6.0, QStringLiteral("（2+1）*2")},
        // The division marker is found in any letter case; without a sheet the divided term drops out.
        {row, "Qty", "10/manualqty+3", true, 3.0, QStringLiteral("10/manualqty+3")},
        {row, "Qty", "2 * ManualQTY + 1", true, 1.0, QStringLiteral("2 * ManualQTY + 1")},
        // ExcelQTY is replaced in its own letters only: in others the text does not evaluate.
        {row, "Qty", "excelqty+1", false, 1.0, QStringLiteral("2 * ManualQTY + 1")},
        {row, "Qty", "", true, none, none},
    };
    for (const Case &c : cases) {
        const QString what = QStringLiteral("%1 \"%2\"").arg(QLatin1String(c.field), QString::fromUtf8(c.text));
        EXPECT_EQ(type(c.row, c.field, QString::fromUtf8(c.text)), c.accepted) << what.toStdString();
        const QString expr = QLatin1String(c.field) + QStringLiteral("Expr");
        if (c.value.isNull()) {
            EXPECT_TRUE(c.row->isNull(QLatin1String(c.field))) << what.toStdString();
        } else {
            EXPECT_DOUBLE_EQ(c.row->asDouble(QLatin1String(c.field)), c.value.toDouble()) << what.toStdString();
        }
        if (c.row->hasField(expr)) {
            EXPECT_EQ(c.row->asVariant(expr).toString(), c.expr.toString()) << what.toStdString();
        }
    }

    // A refused text keeps the Excel links that it still names in other letters.
    const IVYNRecordPtr cellRow = addRow("XLSTenderCellDetail", {{"Value", 3.0}});
    addRow("BillItemQtyXlsDetail", {{"BillItemID", row->id()}, {"BEExpandDetailID", -1}, {"XlsCellItemID", cellRow->id()}});
    EXPECT_TRUE(type(row, "Qty", "ExcelQTY"));
    EXPECT_DOUBLE_EQ(row->asDouble(QStringLiteral("Qty")), 3.0);
    EXPECT_FALSE(type(row, "Qty", "EXCELQTY*2"));
    EXPECT_EQ(table("BillItemQtyXlsDetail")->recordsCount(), 1);

    // Decimal settings, units and descriptions.
    EXPECT_TRUE(type(row, "RateDecimal", "3"));
    EXPECT_EQ(row->asInteger(QStringLiteral("RateDecimal"), false), 3);
    EXPECT_TRUE(type(row, "RateDecimal", ""));
    EXPECT_TRUE(row->isNull(QStringLiteral("RateDecimal")));
    const IVYNRecordPtr section = elementRow;
    EXPECT_TRUE(type(section, "Description", "Groundworks"));
    EXPECT_EQ(element->asString(QStringLiteral("Description")), QStringLiteral("Groundworks"));
}

TEST_F(BillItemRules, ExpandValuesAreEvaluatedAndReleaseTheirOwnSources)
{
    const IVYNRecordPtr row = newItem(1, pageRow);
    const IVYNRecordPtr quantity = column(0);
    const IVYNRecordPtr amount = column(1);
    const IVYNRecordPtr qtyDetail = detail(quantity, row);
    const IVYNRecordPtr amountDetail = detail(amount, row);
    const IVYNRecordPtr project = addRow("ExternalProject", {{"ItemType", 1}});
    addRow("BillItemQtyDetail", {{"BillItemID", row->id()}, {"BEQtyExpandDetailID", qtyDetail->id()},
                                 {"ProjectID", project->id()}, {"Qty", 4.0}});
    const IVYNFieldPtr value = qtyDetail->findField(QStringLiteral("Value"));
    EXPECT_TRUE(items->setFieldValue(value, QStringLiteral("3*JovQty")));
    EXPECT_DOUBLE_EQ(qtyDetail->asDouble(QStringLiteral("Value")), 12.0);
    EXPECT_EQ(qtyDetail->asString(QStringLiteral("ValueExpr")), QStringLiteral("3*JovQty"));
    EXPECT_FALSE(items->setFieldValue(value, QStringLiteral("3*")));
    EXPECT_EQ(table("BillItemQtyDetail")->recordsCount(), 1) << "a refused text keeps its sources";
    EXPECT_TRUE(items->setFieldValue(value, QStringLiteral("5")));
    EXPECT_EQ(table("BillItemQtyDetail")->recordsCount(), 0);

    // An amount column substitutes markers but releases nothing.
    const IVYNRecordPtr other = addRow("BillItemQtyDetail", {{"BillItemID", row->id()}, {"BEQtyExpandDetailID", amountDetail->id()},
                                                             {"ProjectID", project->id()}, {"Qty", 2.0}});
    const IVYNFieldPtr amountValue = amountDetail->findField(QStringLiteral("Value"));
    EXPECT_TRUE(items->setFieldValue(amountValue, QStringLiteral("JOVQTY")));
    EXPECT_TRUE(items->setFieldValue(amountValue, QStringLiteral("1")));
    EXPECT_TRUE(table("BillItemQtyDetail")->findByID(other->id()));
}
