#include "VYNManualDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "VYNOwnTransaction.h"
#include "VYNParseArithmetic.h"
#include "VYNSqlCondition.h"

#include "kvdcommon.h"
#include "vynappswitch.h"
#include "vynmathutils.h"
#include "vynrecordtable.h"
#include "vynstringutils.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

using vynrecordtable::isOfTable;

namespace {

const QString kTable = QStringLiteral("ManualQtyDetail");
const QString kExpandDetails = QStringLiteral("BEExpandColumnDetail");
const QString kItemPID = QStringLiteral("ItemPID");
const QString kBillItemID = QStringLiteral("BillItemID");
const QString kExpandColID = QStringLiteral("ExpandColID");
const QString kType = QStringLiteral("Type");
const QString kRowNum = QStringLiteral("RowNum");
const QString kColNum = QStringLiteral("ColNum");
const QString kValueExpr = QStringLiteral("ValueExpr");
const QString kValue = QStringLiteral("Value");
const QString kReference = QStringLiteral("Reference");

constexpr int kRowQuantityColumn = 8;
constexpr int kDescriptionColumn = 1;
constexpr int kLastRow = 100;
// Longer expansions come from cells naming each other many times over; they are not evaluated.
constexpr int kMaxExpansion = 1 << 20;

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Calls the visitor for every whole name of the text (a run of letters, digits
// and "_"); a true answer replaces the name by the visitor's text.
QString replaceNames(const QString &text, const std::function<bool(const QString &name, QString &replacement)> &visit)
{
    QString result;
    result.reserve(text.size());
    int i = 0;
    const int n = text.size();
    while (i < n) {
        if (!isNameChar(text.at(i))) {
            result += text.at(i++);
            continue;
        }
        int end = i;
        while (end < n && isNameChar(text.at(end)))
            ++end;
        const QString name = text.mid(i, end - i);
        QString replacement;
        result += visit(name, replacement) ? replacement : name;
        i = end;
    }
    return result;
}

bool namesWhole(const QString &text, const QString &name)
{
    const int length = name.size();
    for (int at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const bool startsName = at == 0 || !isNameChar(text.at(at - 1));
        const bool endsName = at + length == text.size() || !isNameChar(text.at(at + length));
        if (startsName && endsName)
            return true;
    }
    return false;
}

bool isToken(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^ItemID_[1-9][0-9]*$"));
    return pattern.match(name).hasMatch();
}

bool hasCount(const QString &text)
{
    return text.contains(QLatin1String("count"), Qt::CaseInsensitive);
}

QString variantText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return floatToStr(value.toDouble());
    default:
        return value.toString();
    }
}

enum class Expansion { Done, Cycle, TooLong };

Expansion expandInto(const QString &text, const QMap<QString, QString> &map, QSet<QString> &path,
                     QHash<QString, QString> &done, QString &out)
{
    Expansion status = Expansion::Done;
    out = replaceNames(text, [&](const QString &name, QString &replacement) {
        if (status != Expansion::Done)
            return false;
        const auto it = map.constFind(name);
        if (it == map.constEnd())
            return false;
        if (path.contains(name)) {
            status = Expansion::Cycle;
            return false;
        }
        const auto known = done.constFind(name);
        if (known != done.constEnd()) {
            replacement = known.value();
            return true;
        }
        path.insert(name);
        QString expanded;
        status = expandInto(it.value(), map, path, done, expanded);
        path.remove(name);
        if (status != Expansion::Done)
            return false;
        done.insert(name, expanded);
        replacement = expanded;
        return true;
    });
    if (status == Expansion::Done && out.size() > kMaxExpansion)
        status = Expansion::TooLong;
    return status;
}

Expansion expandAll(QString &text, const QMap<QString, QString> &map)
{
    QSet<QString> path;
    QHash<QString, QString> done;
    QString out;
    const Expansion status = expandInto(text, map, path, done, out);
    if (status == Expansion::Done)
        text = out;
    return status;
}

bool batchMode()
{
    return vynappswitch::isOn(vynappswitch::doManualBatchOperate);
}

} // namespace

VYNManualDelegate::VYNManualDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
    m_table = findTable(kTable);
    registerEventHandler();
    loadSheetCache();
}

VYNManualDelegate::~VYNManualDelegate()
{
    unRegisterEventHandler();
    m_sheetCache.clear();
    m_cellList.clear();
    m_rowCache.clear();
}

QString VYNManualDelegate::cellName(int column, int row)
{
    return QStringLiteral("%1%2").arg(QChar(64 + column)).arg(row);
}

QString VYNManualDelegate::cellToken(int cellId)
{
    return QStringLiteral("%1_%2").arg(QStringLiteral("ItemID")).arg(cellId);
}

int VYNManualDelegate::cellIdOf(const QString &token)
{
    static const QRegularExpression firstDigit(QStringLiteral("[1-9]"));
    const int at = token.indexOf(firstDigit);
    if (at < 0)
        return 0;
    bool ok = false;
    const int id = token.mid(at).toInt(&ok);
    return ok ? id : 0;
}

int VYNManualDelegate::cellTypeForColumn(int column)
{
    if (column == kRowQuantityColumn)
        return ManualCellRowQuantity;
    if (column == kDescriptionColumn)
        return ManualCellDescription;
    return ManualCellFactor;
}

QString VYNManualDelegate::illegalText()
{
    return QCoreApplication::translate("VYNManualDelegate", "非法");
}

bool VYNManualDelegate::isSheetRoot(const IVYNRecordPtr &record) const
{
    return record && record->asInteger(kType, true) == ManualCellSheet;
}

IVYNRecordPtr VYNManualDelegate::sheetRootOf(const IVYNRecordPtr &record)
{
    if (!record || !m_table)
        return IVYNRecordPtr();
    const int parentId = record->asInteger(kItemPID, true);
    if (parentId < 1)
        return record;
    return m_table->findByID(parentId);
}

IVYNRecordList VYNManualDelegate::sheetCells(int rootId)
{
    if (isRowCacheOf(rootId))
        return m_cellList;
    return m_table ? m_table->createRecordList(kItemPID, rootId, false) : IVYNRecordList();
}

void VYNManualDelegate::addSheetToCache(const IVYNRecordPtr &root)
{
    if (!root)
        return;
    m_sheetCache[root->asInteger(kBillItemID, true)].insert(root->asInteger(kExpandColID, true), root);
}

bool VYNManualDelegate::updateSheetCache(const IVYNRecordPtr &root, bool add)
{
    if (!isSheetRoot(root))
        return false;
    if (add) {
        addSheetToCache(root);
        return true;
    }
    const auto it = m_sheetCache.find(root->asInteger(kBillItemID, true));
    if (it == m_sheetCache.end())
        return false;
    return it->remove(root->asInteger(kExpandColID, true)) > 0;
}

IVYNRecordPtr VYNManualDelegate::sheetRecord(int billItemId, int expandColumnId)
{
    const auto it = m_sheetCache.constFind(billItemId);
    return it == m_sheetCache.constEnd() ? IVYNRecordPtr() : it->value(expandColumnId);
}

void VYNManualDelegate::loadSheetCache()
{
    if (!m_table)
        return;
    const IVYNRecordList roots = m_table->createRecordList(VYNSqlCondition(kType, ManualCellSheet), false);
    for (const IVYNRecordPtr &root : roots)
        addSheetToCache(root);
}

bool VYNManualDelegate::removeSheet(int billItemId, int expandColumnId)
{
    const IVYNRecordPtr root = sheetRecord(billItemId, expandColumnId);
    return root && m_table && m_table->removeRecord(root);
}

bool VYNManualDelegate::isSheetReferenced(int billItemId, int expandColumnId)
{
    const IVYNRecordPtr root = sheetRecord(billItemId, expandColumnId);
    return root && root->asBool(kReference);
}

void VYNManualDelegate::setSheetReferenced(int billItemId, int expandColumnId)
{
    if (const IVYNRecordPtr root = sheetRecord(billItemId, expandColumnId))
        root->setAsBool(kReference, true);
}

void VYNManualDelegate::clearSheetReferenced(int billItemId, int expandColumnId)
{
    if (const IVYNRecordPtr root = sheetRecord(billItemId, expandColumnId))
        root->setAsBool(kReference, false);
}

QVariant VYNManualDelegate::sheetValue(int billItemId, int expandColumnId)
{
    const IVYNRecordPtr root = sheetRecord(billItemId, expandColumnId);
    return root ? root->asDouble(kValue) : 0.0;
}

IVYNRecordPtr VYNManualDelegate::createSheet(int billItemId, int expandColumnId, const QStringList &captions)
{
    if (!m_table)
        return IVYNRecordPtr();
    // A sheet is made whole or not at all.
    VYNOwnTransaction transaction(model());
    IVYNRecordPtr root = m_table->newRecord();
    root->setAsInteger(kBillItemID, billItemId);
    root->setAsInteger(kExpandColID, expandColumnId);
    root->setAsInteger(kType, ManualCellSheet);
    if (!m_table->appendRecord(root))
        return IVYNRecordPtr();
    bool complete = true;
    for (int i = 0; complete && i < captions.size(); ++i) {
        IVYNRecordPtr caption = m_table->newRecord();
        caption->setAsInteger(kItemPID, root->id());
        caption->setAsInteger(kRowNum, 1);
        caption->setAsInteger(kColNum, i + 1);
        caption->setAsString(kValueExpr, captions.at(i));
        caption->setAsInteger(kType, ManualCellCaption);
        complete = m_table->appendRecord(caption);
    }
    for (int row = 2; complete && row <= kLastRow; ++row) {
        IVYNRecordPtr quantity = m_table->newRecord();
        quantity->setAsInteger(kItemPID, root->id());
        quantity->setAsInteger(kRowNum, row);
        quantity->setAsInteger(kColNum, kRowQuantityColumn);
        quantity->setAsInteger(kType, cellTypeForColumn(kRowQuantityColumn));
        complete = m_table->appendRecord(quantity);
    }
    if (!complete || !transaction.commit()) {
        const bool undone = transaction.isOwn();
        transaction.rollback();
        if (undone)
            updateSheetCache(root, false);
        return IVYNRecordPtr();
    }
    return root;
}

IVYNRecordPtr VYNManualDelegate::createCell(int row, int column, int rootId, const QString &text)
{
    if (!m_table)
        return IVYNRecordPtr();
    IVYNRecordPtr cell = m_table->newRecord();
    cell->setAsInteger(kItemPID, rootId);
    cell->setAsInteger(kRowNum, row);
    cell->setAsInteger(kColNum, column);
    cell->setAsInteger(kType, cellTypeForColumn(column));
    cell->setAsString(kValueExpr, text);
    if (!m_table->appendRecord(cell))
        return IVYNRecordPtr();
    return cell;
}

void VYNManualDelegate::moveSheetToExpandColumn(int billItemId, int oldExpandColumnId, int newExpandColumnId)
{
    if (const IVYNRecordPtr root = sheetRecord(billItemId, oldExpandColumnId))
        root->setAsInteger(kExpandColID, newExpandColumnId);
}

IVYNRecordPtr VYNManualDelegate::cloneCellRecord(const IVYNRecordPtr &source)
{
    if (!source || !m_table)
        return IVYNRecordPtr();
    IVYNRecordPtr copy = m_table->newRecord();
    copy->assign(source, true, false);
    return copy;
}

bool VYNManualDelegate::copySheetCells(const IVYNRecordPtr &sourceRoot, int newRootId)
{
    const IVYNRecordList cells = sourceRoot->getDetailRecords(kItemPID, QString(), true, true);
    for (const IVYNRecordPtr &cell : cells) {
        IVYNRecordPtr copy = cloneCellRecord(cell);
        if (!copy)
            return false;
        copy->setAsInteger(kItemPID, newRootId);
        if (!m_table->appendRecord(copy))
            return false;
    }
    return true;
}

void VYNManualDelegate::remapCopiedReferences(const IVYNRecordPtr &newRoot, IVYNTable *sourceTable)
{
    const IVYNRecordList cells = m_table->createRecordList(kItemPID, newRoot->id(), false);
    CellGrid grid;
    for (const IVYNRecordPtr &cell : cells)
        grid[cell->asInteger(kRowNum, true)].insert(cell->asInteger(kColNum, true), cell);
    for (const IVYNRecordPtr &cell : cells) {
        const QString expression = cell->asString(kValueExpr);
        if (!expression.startsWith(QLatin1Char('=')))
            continue;
        QStringList names;
        VYNParseArithmetic::getExpressionVars(expression, names);
        QHash<QString, QString> renamed;
        for (const QString &name : qAsConst(names)) {
            if (!isToken(name) || renamed.contains(name))
                continue;
            const IVYNRecordPtr referenced = sourceTable ? sourceTable->findByID(cellIdOf(name)) : IVYNRecordPtr();
            if (!referenced)
                continue;
            const IVYNRecordPtr target =
                grid.value(referenced->asInteger(kRowNum, true)).value(referenced->asInteger(kColNum, true));
            if (target)
                renamed.insert(name, cellToken(target->id()));
        }
        if (renamed.isEmpty())
            continue;
        const QString remapped = replaceNames(expression, [&](const QString &name, QString &replacement) {
            const auto it = renamed.constFind(name);
            if (it == renamed.constEnd())
                return false;
            replacement = it.value();
            return true;
        });
        if (remapped != expression)
            cell->setAsString(kValueExpr, remapped);
    }
}

void VYNManualDelegate::copySheetFrom(const IVYNRecordPtr &sourceRoot, IVYNTable *sourceTable, int targetBillItemId,
                                      int targetExpandColumnId)
{
    if (!sourceRoot || !m_table)
        return;
    // A copy that fails half way leaves nothing behind.
    VYNOwnTransaction transaction(model());
    IVYNRecordPtr newRoot = cloneCellRecord(sourceRoot);
    newRoot->setAsInteger(kBillItemID, targetBillItemId);
    newRoot->setAsInteger(kExpandColID, targetExpandColumnId);
    if (!m_table->appendRecord(newRoot))
        return;
    if (!copySheetCells(sourceRoot, newRoot->id())) {
        const bool undone = transaction.isOwn();
        transaction.rollback();
        if (undone)
            updateSheetCache(newRoot, false);
        return;
    }
    remapCopiedReferences(newRoot, sourceTable);
    transaction.commit();
}

void VYNManualDelegate::copySheet(int sourceBillItemId, int sourceExpandColumnId, int targetBillItemId,
                                  int targetExpandColumnId)
{
    copySheetFrom(sheetRecord(sourceBillItemId, sourceExpandColumnId), m_table, targetBillItemId,
                  targetExpandColumnId);
}

void VYNManualDelegate::copySheetFromProject(IVYNProjectDelegates *source, int sourceBillItemId,
                                             int sourceExpandColumnId, int targetBillItemId,
                                             int targetExpandColumnId)
{
    IVYNManualDelegate *sourceDelegate = source ? source->manualDelegate() : nullptr;
    if (!sourceDelegate)
        return;
    const IVYNRecordPtr sourceRoot = sourceDelegate->sheetRecord(sourceBillItemId, sourceExpandColumnId);
    // Referenced cells are looked up where the formulas were written.
    copySheetFrom(sourceRoot, sourceRoot ? sourceRoot->table() : nullptr, targetBillItemId, targetExpandColumnId);
}

void VYNManualDelegate::registerEventHandler()
{
    if (!m_handler && model())
        m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(
            model(), this, VYNDBEventHandlerFactory::BillItem, VYNDBEventHandlerFactory::ManualDelegate));
}

void VYNManualDelegate::unRegisterEventHandler()
{
    m_handler.reset();
}

void VYNManualDelegate::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (isOfTable(record, kTable))
        updateSheetCache(record, true);
}

void VYNManualDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (isOfTable(record, kTable))
        updateSheetCache(record, false);
}

void VYNManualDelegate::doBeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName,
                                                 QVariant newValue, bool &accept)
{
    Q_UNUSED(accept)
    if (isOfTable(record, kTable)) {
        if (fieldName == kExpandColID)
            updateSheetCache(record, false);
    } else if (isOfTable(record, kExpandDetails) && fieldName == QLatin1String("ExpandColumnID")) {
        moveSheetToExpandColumn(record->asInteger(kBillItemID, true),
                                record->asInteger(QStringLiteral("ExpandColumnID"), true), newValue.toInt());
    }
}

void VYNManualDelegate::doAfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record, const QString &fieldName)
{
    if (!isOfTable(record, kTable))
        return;
    onManualFieldUpdated(record, fieldName);
    if (fieldName == kExpandColID)
        updateSheetCache(record, true);
}

QMap<QString, QString> VYNManualDelegate::cellTokenMap(const IVYNRecordPtr &root)
{
    QMap<QString, QString> map;
    if (!root)
        return map;
    const IVYNRecordList cells = isRowCacheOf(root->id())
                                     ? m_cellList
                                     : root->getDetailRecords(kItemPID, QString(), false, false);
    for (const IVYNRecordPtr &cell : cells) {
        QString expression = cell->asString(kValueExpr);
        if (expression.isEmpty())
            continue;
        if (expression.startsWith(QLatin1Char('=')))
            expression.remove(0, 1);
        map.insert(cellToken(cell->id()), QStringLiteral("(%1)").arg(expression));
    }
    return map;
}

bool VYNManualDelegate::expandTokens(QString &text, const QMap<QString, QString> &map)
{
    return expandAll(text, map) == Expansion::Done;
}

QString VYNManualDelegate::expandCellExpression(const IVYNRecordPtr &cell, const QString &expression, bool *cycle)
{
    const IVYNRecordPtr root = sheetRootOf(cell);
    if (!root)
        return QString();
    QString text = expression.isEmpty() ? cell->asString(kValueExpr) : expression;
    QMap<QString, QString> map = cellTokenMap(root);
    map.remove(cellToken(cell->id()));
    if (!expandTokens(text, map) && cycle)
        *cycle = true;
    return text;
}

QVariant VYNManualDelegate::evaluateCell(const IVYNRecordPtr &cell, const QString &expression)
{
    if (!cell || !m_table)
        return QVariant();
    const QString source = expression.isEmpty() ? cell->asString(kValueExpr) : expression;
    const bool outermost = !m_evaluating.contains(cell->id());
    m_evaluating.insert(cell->id());
    struct Done {
        QSet<int> &evaluating;
        int id;
        bool remove;
        ~Done()
        {
            if (remove)
                evaluating.remove(id);
        }
    } done{m_evaluating, cell->id(), outermost};
    bool invalid = false;
    QString text = expandCellExpression(cell, source, &invalid);
    const IVYNRecordPtr root = sheetRootOf(cell);
    QStringList names;
    VYNParseArithmetic::getExpressionVars(text, names);
    QHash<QString, QString> values;
    for (const QString &name : qAsConst(names)) {
        if (invalid)
            break;
        if (values.contains(name))
            continue;
        // Only cells of this sheet, named by their tokens, have values; a cell
        // whose value needs this one, or that holds no number, makes it illegal.
        const IVYNRecordPtr referenced = isToken(name) ? m_table->findByID(cellIdOf(name)) : IVYNRecordPtr();
        if (!referenced || !root || referenced->asInteger(kItemPID, true) != root->id()
            || m_evaluating.contains(referenced->id())) {
            invalid = true;
            break;
        }
        const QVariant referencedValue = referenced->asVariant(kValue);
        double number = 0;
        if (referencedValue.userType() == QMetaType::QString) {
            const QString text = referencedValue.toString().trimmed();
            if (!text.isEmpty() && !tryStrToFloat(text, number)) {
                invalid = true;
                break;
            }
        } else {
            number = referencedValue.toDouble();
        }
        values.insert(name, QStringLiteral("(%1)").arg(floatToStr(number)));
    }
    if (names.isEmpty() && source.isEmpty())
        return QVariant();
    if (invalid || hasCount(text))
        return illegalText();
    text = replaceNames(text, [&](const QString &name, QString &replacement) {
        const auto it = values.constFind(name);
        if (it == values.constEnd())
            return false;
        replacement = it.value();
        return true;
    });
    double result = 0;
    if (!VYNParseArithmetic::calc(text, result, QMap<QString, double>(), QStringLiteral("["), QStringLiteral("]"),
                                  true))
        return illegalText();
    return result;
}

IVYNRecordList VYNManualDelegate::rowFactorCells(const IVYNRecordPtr &cell, const IVYNRecordPtr &pretendFilled,
                                                 bool fromCache)
{
    const int row = cell->asInteger(kRowNum, true);
    const int column = cell->asInteger(kColNum, true);
    IVYNRecordList rowCells;
    if (fromCache) {
        const QHash<int, IVYNRecordPtr> cached = m_rowCache.value(row);
        QList<int> columns = cached.keys();
        std::sort(columns.begin(), columns.end());
        for (int c : qAsConst(columns))
            rowCells.append(cached.value(c));
    } else if (m_table) {
        rowCells = m_table->createRecordList(
            VYNSqlCondition(kRowNum, row) & VYNSqlCondition(kItemPID, cell->asInteger(kItemPID, true)), true);
    }
    IVYNRecordList factors;
    for (const IVYNRecordPtr &candidate : qAsConst(rowCells)) {
        const int c = candidate->asInteger(kColNum, true);
        if (c <= kDescriptionColumn || c >= column)
            continue;
        const bool filled = !candidate->asString(kValueExpr).isEmpty()
                            || (pretendFilled && candidate->id() == pretendFilled->id());
        if (filled)
            factors.append(candidate);
    }
    return factors;
}

QString VYNManualDelegate::rowQuantityExpression(const IVYNRecordPtr &cell)
{
    const QString own = cell->asString(kValueExpr);
    if (!own.isEmpty())
        return variantText(evaluateCell(cell, own));
    const IVYNRecordList factors =
        rowFactorCells(cell, IVYNRecordPtr(), isRowCacheOf(cell->asInteger(kItemPID, true)));
    if (factors.isEmpty())
        return QString();
    QStringList tokens;
    for (const IVYNRecordPtr &factor : factors)
        tokens.append(cellToken(factor->id()));
    return QStringLiteral("(1.0)*") + tokens.join(QLatin1Char('*'));
}

QVariant VYNManualDelegate::rowQuantityValue(const IVYNRecordPtr &cell)
{
    return evaluateCell(cell, rowQuantityExpression(cell));
}

QString VYNManualDelegate::defaultRowFormula(const IVYNRecordPtr &cell)
{
    const IVYNRecordList factors = rowFactorCells(cell, IVYNRecordPtr(), false);
    if (factors.isEmpty())
        return QString();
    QStringList names;
    for (const IVYNRecordPtr &factor : factors)
        names.append(cellName(factor->asInteger(kColNum, true), factor->asInteger(kRowNum, true)));
    return QLatin1Char('=') + names.join(QLatin1Char('*'));
}

QVariant VYNManualDelegate::cellDisplayValue(const IVYNRecordPtr &cell)
{
    if (!cell)
        return QVariant();
    const QString expression = cell->asString(kValueExpr);
    if (expression.isEmpty()) {
        if (cell->asInteger(kType, true) == ManualCellRowQuantity)
            return rowQuantityValue(cell);
        return QString();
    }
    if (!expression.startsWith(QLatin1Char('=')))
        return expression;
    return evaluateCell(cell, QString());
}

QVariant VYNManualDelegate::cellValue(const IVYNRecordPtr &cell)
{
    if (!cell)
        return QVariant();
    if (cell->isNull(kValue))
        return cellDisplayValue(cell);
    return cell->asVariant(kValue);
}

QVariant VYNManualDelegate::cellExpression(const IVYNRecordPtr &cell)
{
    if (!cell)
        return QVariant();
    const QString expression = cell->asString(kValueExpr);
    if (expression.isEmpty()) {
        if (cell->asInteger(kType, true) == ManualCellRowQuantity)
            return defaultRowFormula(cell);
        return QString();
    }
    if (!expression.startsWith(QLatin1Char('=')) || !m_table)
        return expression;
    return replaceNames(expression, [&](const QString &name, QString &replacement) {
        if (!isToken(name))
            return false;
        const IVYNRecordPtr referenced = m_table->findByID(cellIdOf(name));
        if (!referenced)
            return false;
        replacement = cellName(referenced->asInteger(kColNum, true), referenced->asInteger(kRowNum, true));
        return true;
    });
}

QVariant VYNManualDelegate::computeSheetTotal(const IVYNRecordPtr &root)
{
    if (!root || !m_table)
        return 0.0;
    QStringList rows;
    beginRowCache(root);
    const IVYNRecordList quantities = m_table->createRecordList(
        VYNSqlCondition(kType, ManualCellRowQuantity) & VYNSqlCondition(kItemPID, root->id()), true);
    for (const IVYNRecordPtr &quantity : quantities) {
        const QString text = variantText(rowQuantityValue(quantity));
        if (!text.isEmpty())
            rows.append(QStringLiteral("(%1)").arg(text));
    }
    endRowCache();
    const QVariant total = evaluateCell(root, rows.join(QLatin1Char('+')));
    return strToFloatDef(variantText(total), 0.0);
}

QVariant VYNManualDelegate::sheetTotal(const IVYNRecordPtr &record)
{
    if (!record)
        return vynmathutils::formatFloat(0.0, -99, true, -1);
    if (record->isNull(kValue))
        return computeSheetTotal(record);
    return record->asDouble(kValue);
}

QVariant VYNManualDelegate::calculateFieldValue(const IVYNFieldPtr &field)
{
    if (!field || field->getFieldName() != kValue)
        return QVariant();
    const IVYNRecordPtr record = field->record();
    if (!record)
        return QVariant();
    const int id = record->id();
    // A value that needs itself (cells naming each other through row quantities) is illegal.
    if (m_evaluating.contains(id))
        return illegalText();
    m_evaluating.insert(id);
    QVariant value;
    if (isSheetRoot(record)) {
        value = computeSheetTotal(record);
    } else {
        value = cellDisplayValue(record);
        if (value.userType() == QMetaType::QString) {
            double number = 0;
            if (tryStrToFloat(value.toString(), number))
                value = number;
        }
    }
    m_evaluating.remove(id);
    return value;
}

int VYNManualDelegate::setCellText(const IVYNRecordPtr &cell, const QVariant &value, const QStringList &columnLetters)
{
    if (!cell || !m_table)
        return -1;
    // One edit with all the values it clears is one change of the database.
    VYNOwnTransaction transaction(model());
    const int result = storeCellText(cell, value, columnLetters);
    transaction.commit();
    return result;
}

int VYNManualDelegate::storeCellText(const IVYNRecordPtr &cell, const QVariant &value, const QStringList &columnLetters)
{
    QString text = value.toString();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    if (text.isEmpty()) {
        cell->setIsNull(kValue);
        cell->setIsNull(kValueExpr);
        return 0;
    }
    if (!text.startsWith(QLatin1Char('='))) {
        cell->setAsString(kValueExpr, text);
        cell->setIsNull(kValue);
        return 0;
    }
    if (!hasCount(text)) {
        double result = 0;
        if (VYNParseArithmetic::calc(text, result, QMap<QString, double>(), QStringLiteral("["),
                                     QStringLiteral("]"), true)) {
            cell->setAsString(kValueExpr, text);
            cell->setAsDouble(kValue, result);
            return 0;
        }
    }

    const IVYNRecordPtr root = m_table->findByID(cell->asInteger(kItemPID, true));
    if (!root)
        return -1;

    // Typed cell names become tokens; cells that do not exist yet are made only
    // once the formula is accepted, and cannot close a cycle before that.
    static const QRegularExpression cellNamePattern(QStringLiteral("^[a-zA-Z][0-9]+$"));
    static const QRegularExpression firstDigit(QStringLiteral("[1-9]"));
    QStringList names;
    VYNParseArithmetic::getExpressionVars(text, names);
    QHash<QString, QString> tokens;
    QHash<QString, QPair<int, int>> missing;
    for (const QString &name : qAsConst(names)) {
        if (tokens.contains(name) || missing.contains(name) || !cellNamePattern.match(name).hasMatch())
            continue;
        const int at = name.indexOf(firstDigit);
        if (at < 0)
            continue;
        const int column = columnLetters.indexOf(name.left(at).toUpper()) + 1;
        const int row = name.mid(at).toInt();
        if (column < 1 || row < 1 || row > kLastRow)
            continue;
        const IVYNRecordPtr target = m_table->findByCondition(VYNSqlCondition(kItemPID, root->id())
                                                              & VYNSqlCondition(kRowNum, row)
                                                              & VYNSqlCondition(kColNum, column));
        if (target)
            tokens.insert(name, cellToken(target->id()));
        else
            missing.insert(name, qMakePair(row, column));
    }
    const auto convert = [&](const QString &source) {
        return replaceNames(source, [&](const QString &name, QString &replacement) {
            const auto it = tokens.constFind(name);
            if (it == tokens.constEnd())
                return false;
            replacement = it.value();
            return true;
        });
    };

    // The cycle test also follows the products of the row quantities that this
    // cell will feed once it holds text.
    const QString ownToken = cellToken(cell->id());
    QMap<QString, QString> map = cellTokenMap(root);
    map.remove(ownToken);
    const IVYNRecordList cells = root->getDetailRecords(kItemPID, QString(), true, false);
    for (const IVYNRecordPtr &other : cells) {
        if (other->id() == cell->id() || other->asInteger(kType, true) != ManualCellRowQuantity
            || !other->asString(kValueExpr).isEmpty())
            continue;
        QStringList factorTokens;
        for (const IVYNRecordPtr &factor : rowFactorCells(other, cell, false))
            factorTokens.append(cellToken(factor->id()));
        if (!factorTokens.isEmpty())
            map.insert(cellToken(other->id()), QStringLiteral("(%1)").arg(factorTokens.join(QLatin1Char('*'))));
    }
    QString expanded = convert(text);
    if (expandAll(expanded, map) == Expansion::Cycle || namesWhole(expanded, ownToken))
        return 2;

    for (auto it = missing.constBegin(); it != missing.constEnd(); ++it) {
        if (const IVYNRecordPtr created = createCell(it.value().first, it.value().second, root->id(), QString()))
            tokens.insert(it.key(), cellToken(created->id()));
    }
    cell->setAsString(kValueExpr, convert(text));
    cell->setIsNull(kValue);
    return 0;
}

void VYNManualDelegate::onManualFieldUpdated(const IVYNRecordPtr &record, const QString &fieldName)
{
    if (!record || batchMode())
        return;
    if (fieldName == kValueExpr) {
        onCellExpressionChanged(record);
    } else if (fieldName == kValue) {
        onCellValueChanged(record);
        if (isSheetRoot(record))
            pushSheetValueToBillItem(record);
    }
}

void VYNManualDelegate::onCellExpressionChanged(const IVYNRecordPtr &cell)
{
    VYNOwnTransaction transaction(model());
    beginRowCache(cell);
    cell->setIsNull(kValue);
    endRowCache();
    if (!isRowCacheActive() && m_pendingRootReset && !isSheetRoot(cell)) {
        if (const IVYNRecordPtr root = m_table ? m_table->findByID(cell->asInteger(kItemPID, true)) : IVYNRecordPtr()) {
            root->setIsNull(kValue);
            m_pendingRootReset = false;
        }
    }
    transaction.commit();
}

void VYNManualDelegate::onCellValueChanged(const IVYNRecordPtr &cell)
{
    if (!cell || isSheetRoot(cell))
        return;
    VYNOwnTransaction transaction(model());
    beginRowCache(cell);
    if (!m_invalidated.contains(cell->id())) {
        m_invalidated.insert(cell->id());
        const QString token = cellToken(cell->id());
        const IVYNRecordList cells = sheetCells(cell->asInteger(kItemPID, true));
        for (const IVYNRecordPtr &other : cells) {
            const QString expression = other->asString(kValueExpr);
            if (!expression.isEmpty()) {
                if (namesWhole(expression, token))
                    other->setIsNull(kValue);
            } else if (other->asInteger(kType, true) == ManualCellRowQuantity
                       // A row quantity without a formula multiplies cells of its own row only.
                       && other->asInteger(kRowNum, true) == cell->asInteger(kRowNum, true)
                       && namesWhole(rowQuantityExpression(other), token)) {
                other->setIsNull(kValue);
            }
        }
        if (cell->asInteger(kType, true) == ManualCellRowQuantity && m_table
            && m_table->findByID(cell->asInteger(kItemPID, true)))
            m_pendingRootReset = true;
    }
    endRowCache();
    transaction.commit();
}

void VYNManualDelegate::pushSheetValueToBillItem(const IVYNRecordPtr &root)
{
    if (!isSheetRoot(root) || !root->asBool(kReference))
        return;
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    IVYNBillItemDelegate *billItems = registry ? registry->billItemDelegate() : nullptr;
    if (!billItems)
        return;
    const IVYNRecordPtr item = root->masterRecord(kBillItemID);
    if (!item)
        return;
    IVYNFieldPtr field;
    QString text;
    if (root->asInteger(kExpandColID, true) == 0) {
        field = item->findField(QStringLiteral("Qty"));
        text = item->asString(QStringLiteral("QtyExpr"));
    } else {
        IVYNTable *columns = findTable(QStringLiteral("BEExpandColumn"));
        const IVYNRecordPtr column = columns ? columns->findByID(root->asInteger(kExpandColID, true)) : IVYNRecordPtr();
        const IVYNRecordPtr detail = billItems->expandColumnDetailOf(item, column);
        if (!detail)
            return;
        field = detail->findField(kValue);
        text = detail->asString(kValueExpr);
    }
    if (!field)
        return;
    const vynappswitch::Scope batch(vynappswitch::doManualBatchOperate, true);
    billItems->setFieldValue(field, text);
}

void VYNManualDelegate::recalculateSheet(const IVYNRecordPtr &record)
{
    if (!record || !m_table)
        return;
    if (!isSheetRoot(record)) {
        record->setIsNull(kValue);
        return;
    }
    IVYNRecordList records = m_table->createRecordList(kItemPID, record->id(), false);
    records.append(record);
    m_table->resetCalculatorFieldData(QStringList{kValue}, records);
    pushSheetValueToBillItem(record);
}

void VYNManualDelegate::beginRowCache(const IVYNRecordPtr &record)
{
    if (!record)
        return;
    if (m_rowCacheDepth == 0) {
        m_rowCacheRootId = isSheetRoot(record) ? record->id() : record->asInteger(kItemPID, true);
        m_cellList = m_table ? m_table->createRecordList(kItemPID, m_rowCacheRootId, false) : IVYNRecordList();
        m_rowCache.clear();
        for (const IVYNRecordPtr &cell : qAsConst(m_cellList))
            updateRowCache(cell, true);
    }
    ++m_rowCacheDepth;
}

void VYNManualDelegate::endRowCache()
{
    --m_rowCacheDepth;
    if (m_rowCacheDepth < 1) {
        m_rowCacheDepth = 0;
        m_rowCacheRootId = 0;
        m_rowCache.clear();
        m_cellList.clear();
        m_invalidated.clear();
    }
}

bool VYNManualDelegate::isRowCacheActive() const
{
    return m_rowCacheDepth > 0;
}

bool VYNManualDelegate::isRowCacheOf(int rootId) const
{
    return isRowCacheActive() && rootId == m_rowCacheRootId;
}

void VYNManualDelegate::updateRowCache(const IVYNRecordPtr &cell, bool add)
{
    if (!cell)
        return;
    const int row = cell->asInteger(kRowNum, true);
    const int column = cell->asInteger(kColNum, true);
    if (add)
        m_rowCache[row].insert(column, cell);
    else if (m_rowCache.contains(row))
        m_rowCache[row].remove(column);
}
