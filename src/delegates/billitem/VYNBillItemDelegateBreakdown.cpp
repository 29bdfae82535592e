// Item breakdowns: their lines and column layout, the values, edit texts and typed texts of their
// cells, their plain text, and copying a split item's breakdown onto another split item.
#include "VYNBillItemDelegate.h"

#include "IVYNTable.h"
#include "VYNBillItemDelegatePrivate.h"
#include "VYNLog.h"
#include "VYNParseArithmetic.h"
#include "VYNPermissionControl.h"
#include "VYNSqlCondition.h"
#include "billitem.h"
#include "itemBreakdown.h"
#include "kvdcommon.h"
#include "vynappswitch.h"
#include "vynbillitemfields.h"
#include "vynmathutils.h"

#include <QRegularExpression>

using vynbillitemfields::evaluate;

namespace {

const QString kItemBreakdown = QStringLiteral("ItemBreakdown");
const QString kPercentage = QStringLiteral("Percentage");
const QString kPercentageExpr = QStringLiteral("PercentageExpr");
const QString kRate = QStringLiteral("Rate");
const QString kRateExpr = QStringLiteral("RateExpr");
const QString kNoReference = QStringLiteral("!Ref");
// The header and the total line of a breakdown.
constexpr itemBreakdown::VYNItemType kHeaderLine = itemBreakdown::ibType0;
constexpr itemBreakdown::VYNItemType kTotalLine = itemBreakdown::ibType2;

bool isField(const IVYNFieldPtr &field, const QString &name)
{
    return field->getFieldName().compare(name, Qt::CaseInsensitive) == 0;
}

// Every whole occurrence of the name, never a part of a longer name.
QString replaceWhole(const QString &text, const QString &name, const QString &replacement)
{
    QString result = text;
    result.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name))), replacement);
    return result;
}

// A reference split where its number starts: the field name or letter, and the line ID or row.
bool splitReference(const QString &variable, QString &head, int &number)
{
    static const QRegularExpression firstDigit(QStringLiteral("[1-9]"));
    const int at = variable.indexOf(firstDigit);
    if (at < 0)
        return false;
    head = variable.left(at);
    number = variable.mid(at).toInt();
    return true;
}

} // namespace

IVYNRecordList VYNBillItemDelegate::breakdownLines(int billItemId, bool)
{
    IVYNTable *lines = findTable(kItemBreakdown);
    return lines ? lines->createRecordList(VYNSqlCondition(QStringLiteral("BillItemID"), billItemId), true)
                 : IVYNRecordList();
}

QList<QPair<QString, double>> VYNBillItemDelegate::breakdownColumnWidths(int billItemId)
{
    QList<QPair<QString, double>> widths;
    IVYNTable *lines = findTable(kItemBreakdown);
    const IVYNRecordPtr header =
        lines ? lines->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), billItemId)
                                       & VYNSqlCondition(QStringLiteral("ItemType"), kHeaderLine))
              : IVYNRecordPtr();
    if (!header)
        return widths;
    const int mask = header->asInteger(QStringLiteral("HideColumns"), true);
    const QStringList names = itemBreakdown::columnFieldNames();
    int visible = 0;
    for (const QString &name : names) {
        if (!(itemBreakdown::hideColumnValue(name) & mask))
            ++visible;
    }
    static const QList<QList<double>> shares = {
        {}, {1.0}, {0.7, 0.3}, {0.6, 0.1, 0.3}, {0.1, 0.5, 0.1, 0.3}, {0.1, 0.5, 0.1, 0.1, 0.2}};
    QList<double> left = shares.value(visible);
    for (const QString &name : names) {
        if (itemBreakdown::hideColumnValue(name) & mask)
            widths.append(qMakePair(name, -1.0));
        else
            widths.append(qMakePair(name, left.isEmpty() ? 0.0 : left.takeFirst()));
    }
    return widths;
}

QVariant VYNBillItemDelegate::breakdownDisplayValue(IVYNFieldPtr field, bool *raw, bool group)
{
    if (!field || !field->record())
        return QVariant();
    const IVYNRecordPtr line = field->record();
    const int kind = line->asInteger(QStringLiteral("ItemType"), true);
    const IVYNRecordPtr owner = line->masterRecord(QStringLiteral("BillItemID"));
    const IVYNRecordPtr parent = owner ? owner->masterRecord(QStringLiteral("ItemPID")) : IVYNRecordPtr();
    const bool plain = raw && *raw;
    const auto formatted = [&](double value) {
        return formatFloatValue(floatformating::VYNItemType(1), value, parent, group, true);
    };
    if (isField(field, kPercentage)) {
        if (kind == kHeaderLine)
            return line->asString(kPercentageExpr);
        if (field->dataIsNull())
            return QString();
        return formatted(field->asDouble() * 100);
    }
    if (isField(field, kRate)) {
        if (kind == kHeaderLine)
            return line->asString(kRateExpr);
        if (!field->dataIsNull())
            return plain ? floatToStr(field->asDouble()) : formatted(field->asDouble());
        const QString expr = line->asString(kRateExpr);
        if (expr.isEmpty())
            return QString();
        QMap<QString, QString> variables = breakdownRateVariables(line->asInteger(QStringLiteral("BillItemID"), true));
        variables.remove(QStringLiteral("Rate%1").arg(line->id()));
        QString text = expandRateVariables(expr, variables);
        QStringList references;
        VYNParseArithmetic::getExpressionVars(text, references);
        IVYNTable *lines = findTable(kItemBreakdown);
        for (const QString &reference : qAsConst(references)) {
            QString name;
            int id = 0;
            const IVYNRecordPtr used = splitReference(reference, name, id) && lines ? lines->findByID(id) : IVYNRecordPtr();
            const bool known = used && used->hasField(name);
            text = replaceWhole(text, reference, known ? floatToStr(used->asDouble(name)) : kNoReference);
        }
        double value = 0;
        if (!evaluate(text, value))
            return plain ? QString() : kNoReference;
        return plain ? floatToStr(value) : formatted(value);
    }
    if (isField(field, QStringLiteral("Description")) && kind == kTotalLine)
        return breakdownDescriptionText(line);
    return field->asString();
}

QVariant VYNBillItemDelegate::breakdownEditText(IVYNFieldPtr field, const QMap<QString, QString> &nameToLetter,
                                                const QMap<int, int> &idToRow)
{
    if (!field || !field->record())
        return QVariant();
    const IVYNRecordPtr line = field->record();
    if (isField(field, kPercentage))
        return line->asString(kPercentageExpr);
    if (!isField(field, kRate))
        return field->asString();
    QString text = line->asString(kRateExpr);
    if (line->asInteger(QStringLiteral("ItemType"), true) == kHeaderLine)
        return text;
    QStringList references;
    VYNParseArithmetic::getExpressionVars(text, references);
    for (const QString &reference : qAsConst(references)) {
        QString name;
        int id = 0;
        splitReference(reference, name, id);
        const QString letter = nameToLetter.value(name);
        const int row = idToRow.value(id, 0);
        text = replaceWhole(text, reference,
                            letter.isEmpty() || row == 0 ? kNoReference : QStringLiteral("%1%2").arg(letter).arg(row));
    }
    return text;
}

int VYNBillItemDelegate::setBreakdownFieldText(IVYNFieldPtr field, const QVariant &value,
                                               const QMap<QString, QString> &letterToName, const QMap<int, int> &rowToId)
{
    if (!field || !field->record())
        return 3;
    QString text = value.toString();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    if (text.size() > 255)
        return 4;
    if (isField(field, kPercentage))
        return setBreakdownPercentageText(field, text);
    if (isField(field, kRate))
        return setBreakdownRateText(field, text, letterToName, rowToId);
    field->setAsString(text);
    return 0;
}

int VYNBillItemDelegate::setBreakdownPercentageText(const IVYNFieldPtr &field, const QString &text)
{
    const IVYNRecordPtr line = field->record();
    if (text.isEmpty()) {
        line->setIsNull(kPercentage);
        line->setIsNull(kPercentageExpr);
        return 0;
    }
    if (line->asInteger(QStringLiteral("ItemType"), true) == kHeaderLine) {
        line->setAsString(kPercentageExpr, text);
        return 0;
    }
    double value = 0;
    if (!evaluate(text, value))
        return 3;
    line->setAsDouble(kPercentage, value / 100);
    line->setAsString(kPercentageExpr, text);
    return 0;
}

int VYNBillItemDelegate::setBreakdownRateText(const IVYNFieldPtr &field, const QString &text,
                                              const QMap<QString, QString> &letterToName, const QMap<int, int> &rowToId)
{
    const IVYNRecordPtr line = field->record();
    if (line->asInteger(QStringLiteral("ItemType"), true) == kHeaderLine) {
        line->setAsString(kRateExpr, text);
        return 0;
    }
    const auto dropPercentageOfReference = [this, &line]() {
        if (isExprOnlyBreakdownRate(line)) {
            line->setIsNull(kPercentage);
            line->setIsNull(kPercentageExpr);
        }
    };
    if (text.isEmpty()) {
        dropPercentageOfReference();
        line->setIsNull(kRate);
        line->setIsNull(kRateExpr);
        return 0;
    }
    if (text.size() > 100)
        return 5;
    double value = 0;
    if (evaluate(text, value)) {
        dropPercentageOfReference();
        line->setAsDouble(kRate, value);
        line->setAsString(kRateExpr, text);
        return 0;
    }
    QString translated = text.toUpper();
    QStringList references;
    if (!VYNParseArithmetic::getExpressionVars(translated, references))
        return 3;
    static const QRegularExpression gridReference(QStringLiteral("^[CE][0-9]+$"));
    for (const QString &reference : qAsConst(references)) {
        if (!gridReference.match(reference).hasMatch())
            return 3;
        QString letter;
        int row = 0;
        splitReference(reference, letter, row);
        const QString name = letterToName.value(letter);
        const int id = rowToId.value(row, 0);
        if (name.isEmpty() || id == 0)
            return 1;
        translated = replaceWhole(translated, reference, QStringLiteral("%1%2").arg(name).arg(id));
    }
    QMap<QString, QString> variables = breakdownRateVariables(line->asInteger(QStringLiteral("BillItemID"), true));
    const QString self = QStringLiteral("%1%2").arg(field->getFieldName()).arg(line->id());
    variables.remove(self);
    if (expandRateVariables(translated, variables).contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(self))))
        return 2;
    line->setIsNull(kRate);
    line->setAsString(kRateExpr, translated);
    return 0;
}

QMap<QString, QString> VYNBillItemDelegate::referenceLetterMap(bool letterToName)
{
    if (letterToName)
        return {{QStringLiteral("C"), kPercentage}, {QStringLiteral("E"), kRate}};
    return {{kPercentage, QStringLiteral("C")}, {kRate, QStringLiteral("E")}};
}

QMap<int, int> VYNBillItemDelegate::lineRowMap(const IVYNRecordList &lines, bool rowToId)
{
    QMap<int, int> map;
    for (int i = 1; i < lines.size(); ++i) {
        if (rowToId)
            map.insert(i + 1, lines.at(i)->id());
        else
            map.insert(lines.at(i)->id(), i + 1);
    }
    return map;
}

void VYNBillItemDelegate::copyBreakdownPercentages(const IVYNRecordList &sourceLines, const IVYNRecordList &targetLines)
{
    if (sourceLines.size() != targetLines.size())
        return;
    for (int i = 1; i < sourceLines.size(); ++i)
        setBreakdownFieldText(targetLines.at(i)->findField(kPercentage), sourceLines.at(i)->asVariant(kPercentageExpr),
                              QMap<QString, QString>(), QMap<int, int>());
}

void VYNBillItemDelegate::copyBreakdownRates(const IVYNRecordList &sourceLines, const IVYNRecordList &targetLines)
{
    if (sourceLines.size() != targetLines.size())
        return;
    const QMap<int, int> sourceRows = lineRowMap(sourceLines, false);
    const QMap<int, int> targetIds = lineRowMap(targetLines, true);
    for (int i = 1; i < sourceLines.size(); ++i) {
        const QVariant text = breakdownEditText(sourceLines.at(i)->findField(kRate), referenceLetterMap(false), sourceRows);
        setBreakdownFieldText(targetLines.at(i)->findField(kRate), text, referenceLetterMap(true), targetIds);
    }
}

bool VYNBillItemDelegate::isBreakdownHeaderBlank(int billItemId, const IVYNRecordPtr &header)
{
    if (!header)
        return true;
    for (const auto &column : breakdownColumnWidths(billItemId)) {
        if (!vynmathutils::greaterThanValue(column.second, 0, 1e-12))
            continue;
        bool raw = false;
        if (!breakdownDisplayValue(header->findField(column.first), &raw, true).toString().trimmed().isEmpty())
            return false;
    }
    return true;
}

QString VYNBillItemDelegate::breakdownPlainText(int billItemId)
{
    const QList<QPair<QString, double>> columns = breakdownColumnWidths(billItemId);
    const IVYNRecordPtr info = projectInfoRecord();
    const bool canView = VYNPermissionControl::getInstance()->canViewAmount(
        info ? info->asString(QStringLiteral("ProjectGuid")) : QString());
    QStringList texts;
    for (const IVYNRecordPtr &line : breakdownLines(billItemId, false)) {
        const bool header = line->asInteger(QStringLiteral("ItemType"), true) == kHeaderLine;
        if (header && isBreakdownHeaderBlank(billItemId, line))
            continue;
        QString text;
        for (const auto &column : columns) {
            if (!vynmathutils::greaterThanValue(column.second, 0, 1e-12))
                continue;
            if (!canView && !header && (column.first == kPercentage || column.first == kRate)) {
                text += QStringLiteral("  ");
                continue;
            }
            bool raw = false;
            text += breakdownDisplayValue(line->findField(column.first), &raw, true).toString() + QStringLiteral("  ");
        }
        texts.append(text);
    }
    return texts.join(QLatin1Char('\n'));
}

void VYNBillItemDelegate::syncBreakdownToDescription(int billItemId)
{
    if (const IVYNRecordPtr item = findBillItemById(billItemId))
        item->setAsString(QStringLiteral("Description"), breakdownPlainText(billItemId));
}

void VYNBillItemDelegate::onSplitItemMoved(const IVYNRecordPtr &item, const int &oldParentType)
{
    if (itemType(item, false) != billitem::biSplitItem)
        return;
    const IVYNRecordPtr total = itemBreakdownOfType2(item->id());
    if (!total)
        return;
    const IVYNRecordPtr parent = item->masterRecord(QStringLiteral("ItemPID"));
    if (itemType(parent, false) != billitem::biHeading) {
        total->setAsString(QStringLiteral("ApplyUnit"), QStringLiteral("[Null]"));
        syncBreakdownToDescription(item->id());
        return;
    }
    if (oldParentType == billitem::biBillItem || oldParentType == billitem::biBillSubItem)
        total->setAsString(QStringLiteral("ApplyUnit"), QStringLiteral("m"));
    applyBreakdownUnitToSiblings(item->id());
}

bool VYNBillItemDelegate::appendSplitBreakdownRows(const IVYNRecordList &rows, const IVYNRecordPtr &target,
                                                   bool allValues, bool withRateType)
{
    if (!target || !isSplitItem(target))
        return true;
    IVYNTable *lines = findTable(kItemBreakdown);
    if (!lines) {
        VYN_LOG_ERROR(QStringLiteral("The project has no item breakdowns; bill item %1 gets none").arg(target->id()));
        return false;
    }
    for (const IVYNRecordPtr &row : rows) {
        QStringList names = {QStringLiteral("ItemType"), QStringLiteral("Item"), QStringLiteral("Description"),
                             QStringLiteral("Unit"), QStringLiteral("HideColumns"), QStringLiteral("ApplyUnit")};
        if (allValues || row->asInteger(QStringLiteral("ItemType"), true) == kHeaderLine)
            names << kPercentage << kPercentageExpr << kRate << kRateExpr;
        if (withRateType)
            names << QStringLiteral("RateType");
        QMap<QString, QString> fields;
        for (const QString &name : qAsConst(names))
            fields.insert(name, name);
        const IVYNRecordPtr line = lines->newRecord();
        line->setAsInteger(QStringLiteral("BillItemID"), target->id());
        IVYNRecord::copyRecordValue(row, line, fields);
        // A breakdown with a line missing would price the item wrongly.
        if (!lines->appendRecord(line)) {
            VYN_LOG_ERROR(QStringLiteral("A breakdown line of bill item %1 was refused").arg(target->id()));
            return false;
        }
    }
    if (allValues) {
        const IVYNRecordList added = lines->createRecordList(
            VYNSqlCondition(QStringLiteral("BillItemID"), target->asInteger(QStringLiteral("ItemID"), true)), true);
        if (added.size() == rows.size()) {
            copyBreakdownRates(rows, added);
            copyBreakdownPercentages(rows, added);
        }
    }
    syncBreakdownToDescription(target->id());
    return true;
}

bool VYNBillItemDelegate::copySplitBreakdown(const IVYNRecordPtr &source, const IVYNRecordPtr &target, bool allValues,
                                             bool withRateType)
{
    if (!source || !isSplitItem(source))
        return true;
    if (!appendSplitBreakdownRows(breakdownLines(source->id(), false), target, allValues, withRateType))
        return false;
    // The apply unit is set with the after-update handling on, so that the items it prices follow.
    const bool batch = applicationFlag(vynappswitch::BatchExpandColumn);
    setApplicationFlag(vynappswitch::BatchExpandColumn, false);
    const IVYNRecordPtr parent = source->masterRecord(QStringLiteral("ItemPID"));
    const int parentType = parent ? itemType(parent, false) : -1;
    onSplitItemMoved(target, parentType);
    setApplicationFlag(vynappswitch::BatchExpandColumn, batch);
    return true;
}

QPair<int, int> VYNBillItemDelegate::applyBreakdownFormulas(const IVYNRecordPtr &, const IVYNRecordList &)
{
    d->notBuiltYet("applyBreakdownFormulas");
    return QPair<int, int>();
}

void VYNBillItemDelegate::createPCSupplyRateBreakdown(int, const QString &)
{
    d->notBuiltYet("createPCSupplyRateBreakdown");
}

IVYNRecordPtr VYNBillItemDelegate::addBreakdownLine(int, int, const QString &, const QString &, const QString &, int)
{
    d->notBuiltYet("addBreakdownLine");
    return IVYNRecordPtr();
}

void VYNBillItemDelegate::removeBreakdownLines(const IVYNRecordList &)
{
    d->notBuiltYet("removeBreakdownLines");
}

void VYNBillItemDelegate::hideBreakdownColumn(int, const QString &)
{
    d->notBuiltYet("hideBreakdownColumn");
}

void VYNBillItemDelegate::unhideBreakdownColumns(int)
{
    d->notBuiltYet("unhideBreakdownColumns");
}

QString VYNBillItemDelegate::breakdownTotalText(int)
{
    d->notBuiltYet("breakdownTotalText");
    return QString();
}

QString VYNBillItemDelegate::breakdownToolTipHtml(int, QFont *, bool)
{
    d->notBuiltYet("breakdownToolTipHtml");
    return QString();
}
