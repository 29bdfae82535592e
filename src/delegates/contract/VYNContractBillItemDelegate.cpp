// The contract columns of the bill item cells: cache of contract rows,
// applicability, editing, display, typed input and copies.
#include "VYNContractBillItemDelegate.h"

#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNContractBillItemAmountCalculator.h"
#include "VYNListCustomItem.h"
#include "VYNParseArithmetic.h"
#include "VYNPermissionControl.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "billitem.h"
#include "floatformating.h"
#include "kvdcommon.h"
#include "vynmathutils.h"
#include "vynnames.h"

using vynnames::isSameName;

namespace {

const QString kContractBillItem = QStringLiteral("ContractBillItem");
const QString kBillItemID = QStringLiteral("BillItemID");

// The value column of a contract column or of its typed-text companion; empty for other columns.
QString valueColumnOf(const QString &name)
{
    for (const char *column : {"ContractRate", "ContractAmount", "BudgetQty", "PageNo"}) {
        if (isSameName(name, column))
            return QLatin1String(column);
    }
    for (const char *column : {"ContractRate", "ContractAmount", "BudgetQty"}) {
        if (name.compare(QLatin1String(column) + QStringLiteral("Expr"), Qt::CaseInsensitive) == 0)
            return QLatin1String(column);
    }
    return QString();
}

// The twelve value columns of a contract row: value, text, decimals and rounding of three columns.
bool isContractValueColumn(const QString &name)
{
    for (const char *column : {"ContractRate", "ContractAmount", "BudgetQty"}) {
        for (const char *suffix : {"", "Expr", "Decimal", "FormulaMode"}) {
            if (name.compare(QLatin1String(column) + QLatin1String(suffix), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

bool isKeyColumn(const QString &name)
{
    return isSameName(name, "ItemID") || isSameName(name, "recno") || isSameName(name, "BillItemID");
}

} // namespace

VYNContractBillItemDelegate::VYNContractBillItemDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNBillItemDelegate(model, owner)
{
}

VYNContractBillItemDelegate::~VYNContractBillItemDelegate()
{
    m_expandDetailTables.clear();
    m_contractIds.clear();
}

bool VYNContractBillItemDelegate::isContractColumn(const QString &name)
{
    return !valueColumnOf(name).isEmpty();
}

IVYNTable *VYNContractBillItemDelegate::contractTable()
{
    return findTable(kContractBillItem);
}

bool VYNContractBillItemDelegate::isContractRow(const IVYNRecordPtr &record)
{
    return record && record->table()
           && record->table()->getTableName().compare(kContractBillItem, Qt::CaseInsensitive) == 0;
}

void VYNContractBillItemDelegate::initDelegate()
{
    VYNBillItemDelegate::initDelegate();
    m_contractIds.clear();
    if (IVYNTable *table = contractTable()) {
        for (const IVYNRecordPtr &row : table->createRecordList(VYNSqlCondition(), false))
            m_contractIds.insert(row->asInteger(kBillItemID, true), row->id());
    }
    m_expandDetailTables = QStringList{QStringLiteral("BEExpandColumnDetail"), QStringLiteral("BSExpandColumnDetail"),
                                       QStringLiteral("BERateExpandColumnDetail"),
                                       QStringLiteral("BECustomExpandColumnDetail")};
}

void VYNContractBillItemDelegate::createAmountCalculator()
{
    setAmountCalculator(new VYNContractBillItemAmountCalculator(this, projectDelegatesInterface()));
}

IVYNRecordPtr VYNContractBillItemDelegate::getContractBillItem(int billItemId)
{
    IVYNTable *table = contractTable();
    if (!table)
        return IVYNRecordPtr();
    if (const IVYNRecordPtr cached = table->findByID(m_contractIds.value(billItemId, -1)))
        return cached;
    return table->findByCondition(VYNSqlCondition(kBillItemID, billItemId));
}

IVYNRecordPtr VYNContractBillItemDelegate::getOrCreateContractBillItem(int billItemId)
{
    const IVYNRecordPtr row = getContractBillItem(billItemId);
    return row ? row : createContractBillItem(billItemId);
}

IVYNRecordPtr VYNContractBillItemDelegate::createContractBillItem(int billItemId)
{
    IVYNTable *table = contractTable();
    if (!table)
        return IVYNRecordPtr();
    VYNRecordListItem values(kContractBillItem);
    values.setAsInteger(kBillItemID, billItemId);
    const IVYNRecordPtr row = insertRecordItem(-1, values);
    // A row the table refused is no contract row.
    return row && table->findByID(row->id()) == row ? row : IVYNRecordPtr();
}

IVYNRecordPtr VYNContractBillItemDelegate::createContractBillItemFor(const IVYNRecordPtr &billItem)
{
    return billItem ? createContractBillItem(billItem->id()) : IVYNRecordPtr();
}

IVYNRecordPtr VYNContractBillItemDelegate::contractRecordOf(const VYNBillItemFieldData &data)
{
    if (data.field && isContractRow(data.field->record()))
        return data.field->record();
    return data.record ? getContractBillItem(data.record->id()) : IVYNRecordPtr();
}

IVYNRecordPtr VYNContractBillItemDelegate::createBillItem(int billElementId, int parentId, int itemType, int position)
{
    const IVYNRecordPtr row = VYNBillItemDelegate::createBillItem(billElementId, parentId, itemType, position);
    if (row)
        createContractBillItemFor(row);
    return row;
}

IVYNRecordPtr VYNContractBillItemDelegate::insertBillItem(VYNListCustomItem &values, int parentId, int position)
{
    const IVYNRecordPtr row = VYNBillItemDelegate::insertBillItem(values, parentId, position);
    if (!row)
        return row;
    const IVYNRecordPtr contract = createContractBillItemFor(row);
    if (!contract)
        return row;
    // The item's rate (renamed to the all-in rate on the way) or its net amount seeds the contract values.
    const auto seed = [&contract](const QString &text, const char *column) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok)
            return false;
        contract->setAsDouble(QLatin1String(column), value);
        contract->setAsString(QLatin1String(column) + QStringLiteral("Expr"), text.trimmed());
        return true;
    };
    const QString allInRate = QStringLiteral("VirtualColumnAllInRate");
    if (!(values.contains(allInRate) && seed(values.asString(allInRate), "ContractRate"))
        && values.contains(QStringLiteral("NetAmount")))
        seed(values.asString(QStringLiteral("NetAmount")), "ContractAmount");
    return row;
}

bool VYNContractBillItemDelegate::isContractApplicable(const VYNBillItemFieldData &data, int kind)
{
    const QString column = valueColumnOf(data.fieldName);
    if (!data.record || data.isExpandColumn)
        return false;
    const bool exact = column.compare(data.fieldName, Qt::CaseInsensitive) == 0;
    switch (kind) {
    case billitem::biHeading:
    case billitem::biBillHead:
        return exact && column == QLatin1String("ContractAmount");
    case billitem::biUnitRateSubItem:
        return exact && column == QLatin1String("ContractRate");
    default:
        break;
    }
    const int rate = rateType(data.record);
    if (column == QLatin1String("ContractRate"))
        return !(childItemKind(data.record) == 1 || hasSubBillItems(data.record) || rate == billitem::rtAmountOnly
                 || rate == billitem::rtNotPriced);
    if (column == QLatin1String("ContractAmount"))
        return rate != billitem::rtRateOnly;
    if (column == QLatin1String("BudgetQty"))
        return !(hasSubBillItems(data.record) || rate == billitem::rtRateOnly || rate == billitem::rtAmountOnly
                 || rate == billitem::rtNotPriced || rate == billitem::rtProvisionalPrice);
    // Page numbers belong to bill items, not to composite pricing items.
    return exact && itemType(data.record, true) != billitem::biCompositeItem;
}

bool VYNContractBillItemDelegate::isHeadingFieldApplicable(const VYNBillItemFieldData &data)
{
    return isContractColumn(data.fieldName) ? isContractApplicable(data, billitem::biHeading)
                                            : VYNBillItemDelegate::isHeadingFieldApplicable(data);
}

bool VYNContractBillItemDelegate::isBillItemFieldApplicable(const VYNBillItemFieldData &data)
{
    return isContractColumn(data.fieldName) ? isContractApplicable(data, billitem::biBillItem)
                                            : VYNBillItemDelegate::isBillItemFieldApplicable(data);
}

bool VYNContractBillItemDelegate::isRateSubItemFieldApplicable(const VYNBillItemFieldData &data)
{
    return isContractColumn(data.fieldName) ? isContractApplicable(data, billitem::biUnitRateSubItem)
                                            : VYNBillItemDelegate::isRateSubItemFieldApplicable(data);
}

bool VYNContractBillItemDelegate::isStructureRowFieldApplicable(const VYNBillItemFieldData &data)
{
    return isContractColumn(data.fieldName) ? isContractApplicable(data, billitem::biBillHead)
                                            : VYNBillItemDelegate::isStructureRowFieldApplicable(data);
}

bool VYNContractBillItemDelegate::canEditHeadingField(const VYNBillItemFieldData &data)
{
    if (valueColumnOf(data.fieldName) == QLatin1String("ContractAmount"))
        return false;
    return VYNBillItemDelegate::canEditHeadingField(data);
}

bool VYNContractBillItemDelegate::canEditBillItemField(const VYNBillItemFieldData &data)
{
    const QString column = valueColumnOf(data.fieldName);
    if (column.isEmpty())
        return VYNBillItemDelegate::canEditBillItemField(data);
    if (!data.record || !isBillItemFieldApplicable(data))
        return false;
    if (isNotUsed(data.record) && !isIgnoringNotUsed())
        return false;
    if (column == QLatin1String("ContractRate"))
        return childItemKind(data.record) != 2;
    if (column == QLatin1String("ContractAmount"))
        return rateType(data.record) == billitem::rtAmountOnly && !hasSubBillItems(data.record);
    return VYNBillItemDelegate::canEditBillItemField(data);
}

bool VYNContractBillItemDelegate::isLumpSumExcludedField(const QString &fieldName)
{
    return valueColumnOf(fieldName) == QLatin1String("ContractRate")
           || VYNBillItemDelegate::isLumpSumExcludedField(fieldName);
}

bool VYNContractBillItemDelegate::isIdentityField(const VYNBillItemFieldData &data)
{
    return isSameName(data.fieldName, "BillItemID") || VYNBillItemDelegate::isIdentityField(data);
}

QVariant VYNContractBillItemDelegate::contractCellNumber(const VYNBillItemFieldData &data)
{
    const IVYNRecordPtr row = contractRecordOf(data);
    const IVYNFieldPtr field = row ? row->findField(valueColumnOf(data.fieldName)) : IVYNFieldPtr();
    if (!field)
        return QVariant();
    if (!field->isNull())
        return field->asDouble();
    double number = 0;
    if (field->isCalcOrNullCalcField() && !field->dataIsNull() && numberOf(field->asVariant(), number))
        return number;
    return QVariant();
}

QVariant VYNContractBillItemDelegate::cellValue(const VYNBillItemFieldData &data, int valueType)
{
    const QString column = valueColumnOf(data.fieldName);
    if (column.isEmpty() || column.compare(data.fieldName, Qt::CaseInsensitive) != 0)
        return VYNBillItemDelegate::cellValue(data, valueType);
    if (!data.record || (isNotUsed(data.record) && !isIgnoringNotUsed()))
        return QVariant();
    const IVYNRecordPtr row = contractRecordOf(data);
    if (column == QLatin1String("PageNo"))
        return row ? QVariant(row->asString(column)) : QVariant();
    if (column == QLatin1String("ContractAmount") && rateType(data.record) == billitem::rtNotPriced)
        return data.record->asString(QStringLiteral("NetAmountExpr"));

    QVariant result = contractCellNumber(data);
    double number = 0;
    if (valueType == gfvValue || !numberOf(result, number))
        return result;
    VYNBillItemFieldData cell = data;
    cell.field = row ? row->findField(column) : IVYNFieldPtr();
    const bool thousands = valueType == gfvDisplayText && data.useThousandsSeparator;
    if (column == QLatin1String("ContractRate")) {
        formatRateCellValue(cell, valueType, number, result);
    } else if (column == QLatin1String("ContractAmount")) {
        result = formatFloatValue(floatformating::ffAmount, number, data.record, thousands, true);
    } else {
        const int type = floatTypeOfField(cell);
        if (type < 0)
            return QVariant();
        result = formatFloatValue(floatformating::VYNItemType(type), number, data.record, thousands, false);
        const VYNFloatFormating formating = floatFormatingOf(floatformating::VYNItemType(type), data.record);
        if (formating.getDecimal() == VYNFloatFormating::FreeDecimals)
            result = limitExprDecimals(cell.field, column + QStringLiteral("Expr"), result, thousands ? 1 : 0);
        else
            padToDisplayDecimal(result, formating);
    }
    return result;
}

QVariant VYNContractBillItemDelegate::copyValueOfField(IVYNFieldPtr field)
{
    const QString column = field ? valueColumnOf(field->getFieldName()) : QString();
    if (column.isEmpty() || column.compare(field->getFieldName(), Qt::CaseInsensitive) != 0)
        return VYNBillItemDelegate::copyValueOfField(field);
    const IVYNRecordPtr row = field->record();
    const QString expression = column + QStringLiteral("Expr");
    if (column != QLatin1String("PageNo") && row && row->hasField(expression) && !row->isNull(expression))
        return row->asString(expression);
    return field->asVariant();
}

double VYNContractBillItemDelegate::roundedContractRate(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffMarkupRate, field);
}

double VYNContractBillItemDelegate::roundedContractAmount(IVYNFieldPtr field)
{
    return roundFieldValue(floatformating::ffAmount, field);
}

bool VYNContractBillItemDelegate::isValidFieldText(const QString &fieldName, const QString &text,
                                                   const beexpandcolumn::VYNItemType &expandColumnKind)
{
    const QString column = valueColumnOf(fieldName);
    if (column.isEmpty() || column.compare(fieldName, Qt::CaseInsensitive) != 0)
        return VYNBillItemDelegate::isValidFieldText(fieldName, text, expandColumnKind);
    if (text.isEmpty() || column == QLatin1String("PageNo"))
        return true;
    return VYNParseArithmetic::check(text, true);
}

bool VYNContractBillItemDelegate::isTextLengthAllowed(const QString &fieldName, const QString &text,
                                                      bool limitDescription)
{
    const QString column = valueColumnOf(fieldName);
    if (column.isEmpty() || column.compare(fieldName, Qt::CaseInsensitive) != 0)
        return VYNBillItemDelegate::isTextLengthAllowed(fieldName, text, limitDescription);
    return text.size() < 101;
}

bool VYNContractBillItemDelegate::setCellValue(VYNBillItemFieldData &data, QString text)
{
    const QString column = valueColumnOf(data.fieldName);
    if (column.isEmpty() || data.isExpandColumn)
        return VYNBillItemDelegate::setCellValue(data, text);
    // Rights before writes: a cell that may not be edited gets no contract row either.
    if (!data.record || !canEditField(data))
        return false;
    if (!data.field || !isContractRow(data.field->record())) {
        const IVYNRecordPtr row = getOrCreateContractBillItem(data.record->id());
        data.field = row ? row->findField(data.fieldName) : IVYNFieldPtr();
        if (!data.field)
            return false;
    }
    return VYNBillItemDelegate::setCellValue(data, text);
}

bool VYNContractBillItemDelegate::setFieldValue(IVYNFieldPtr field, QString text)
{
    const QString name = field ? field->getFieldName() : QString();
    const QString column = valueColumnOf(name);
    if (column.isEmpty() || column.compare(name, Qt::CaseInsensitive) != 0)
        return VYNBillItemDelegate::setFieldValue(field, text);
    const IVYNRecordPtr row = field->record();
    if (!row)
        return false;
    if (column == QLatin1String("PageNo")) {
        field->setAsVariant(text);
        return true;
    }
    double value = 0;
    if (!VYNParseArithmetic::calc(text, value, QMap<QString, double>(), QStringLiteral("["), QStringLiteral("]"), true))
        return false;
    // A division keeps six decimals at most.
    if (text.contains(QLatin1Char('/')) && floatToStr(value).section(QLatin1Char('.'), 1).size() > 6)
        value = fRound(value, 6);
    const QString expression = column + QStringLiteral("Expr");
    if (text.trimmed().isEmpty() || floatToStr(value).isEmpty()) {
        row->setIsNull(expression);
        field->setIsNull();
    } else {
        field->setAsDouble(value);
        row->setAsString(expression, text);
    }
    return true;
}

void VYNContractBillItemDelegate::adjustFieldsToItemType(IVYNRecordPtr record)
{
    VYNBillItemDelegate::adjustFieldsToItemType(record);
    if (!record || !isBillItemRecord(record))
        return;
    const IVYNRecordPtr row = getContractBillItem(record->id());
    if (!row)
        return;
    IVYNBillItemDelegate *self = this;
    for (int i = 0; i < row->fieldCount(); ++i) {
        const IVYNFieldPtr field = row->getField(i);
        if (!field || isKeyColumn(field->getFieldName()))
            continue;
        VYNBillItemFieldData data;
        data.record = record;
        data.field = field;
        data.fieldName = field->getFieldName();
        if (self->canEditField(data)) {
            if (field->isNull() && field->isCalcOrNullCalcField())
                field->recalcData();
        } else if (!self->isFieldApplicable(data)) {
            if (!field->isNull() || field->isCalcOrNullCalcField())
                field->setIsNull();
        } else if (field->isCalcOrNullCalcField() && field->isNull()) {
            field->recalcData();
        } else if (!field->isNull()) {
            self->setFieldValue(field, QString());
        }
    }
}

void VYNContractBillItemDelegate::copyContractValue(const IVYNRecordPtr &source, const IVYNRecordPtr &target,
                                                    const IVYNRecordPtr &newItem, const QString &column)
{
    VYNBillItemFieldData data;
    data.record = newItem;
    data.fieldName = column;
    data.field = target->findField(column);
    IVYNBillItemDelegate *self = this;
    const IVYNFieldPtr from = source->findField(column);
    if (!data.field || !from || !self->canEditField(data))
        return;
    if (!from->dataIsNull()) {
        target->setAsVariant(column, from->asVariant());
        const QString expression = column + QStringLiteral("Expr");
        if (!source->isNull(expression))
            target->setAsVariant(expression, source->asVariant(expression));
    }
    for (const char *suffix : {"Decimal", "FormulaMode"}) {
        const QString companion = column + QLatin1String(suffix);
        if (source->hasField(companion) && !source->isNull(companion))
            target->setAsVariant(companion, source->asVariant(companion));
    }
}

IVYNRecordPtr VYNContractBillItemDelegate::copyItem(const VYNCopyItemRequest &request)
{
    const IVYNRecordPtr copy = VYNBillItemDelegate::copyItem(request);
    if (!copy)
        return copy;
    const IVYNRecordPtr source = request.source ? getContractBillItem(request.source->id()) : IVYNRecordPtr();
    const IVYNRecordPtr target = source ? createContractBillItemFor(copy) : IVYNRecordPtr();
    if (!source || !target)
        return copy;
    const IVYNRecordPtr info = projectInfoRecord();
    const QString guid = info ? info->asString(QStringLiteral("ProjectGuid")) : QString();
    if (VYNPermissionControl::getInstance()->canEditAmount(guid))
        copyContractValue(source, target, copy, QStringLiteral("ContractRate"));
    copyContractValue(source, target, copy, QStringLiteral("BudgetQty"));
    if (VYNPermissionControl::getInstance()->canEditAmount(guid))
        copyContractValue(source, target, copy, QStringLiteral("ContractAmount"));
    IVYNBillItemDelegate *self = this;
    for (int i = 0; i < source->fieldCount(); ++i) {
        const IVYNFieldPtr field = source->getField(i);
        const QString name = field ? field->getFieldName() : QString();
        if (!field || isKeyColumn(name) || isContractValueColumn(name) || field->isNull())
            continue;
        VYNBillItemFieldData data;
        data.record = copy;
        data.fieldName = name;
        data.field = target->findField(name);
        if (data.field && self->canEditField(data))
            target->setAsVariant(name, field->asVariant());
    }
    return copy;
}
