#include "VYNProjectDelegate.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNBillElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSubConDelegate.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNJovLinkKey.h"
#include "VYNProjectDelegates.h"
#include "VYNRecordListItem.h"
#include "VYNSqlCondition.h"
#include "VYNTextStyle.h"
#include "VYNLog.h"
#include "VYNTextStyleSet.h"
#include "vyndelegateid.h"
#include "vynmathutils.h"

#include "VYNCWUser.h"
#include "VYNCollaborator.h"
#include "VYNUser.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QString kProjectInfo = QStringLiteral("ProjectInfo");
const QString kProjectInfoDetail = QStringLiteral("ProjectInfoDetail");
const QString kExternalProject = QStringLiteral("ExternalProject");
const QString kFloatFormating = QStringLiteral("FloatFormating");

int integerOf(const IVYNRecordPtr &record, const QString &field)
{
    return record ? record->asInteger(field, true) : 0;
}

// A stored decimals setting that rounding would have to clamp; "not set" is left to isValid.
bool decimalsOutOfRange(int decimals)
{
    return decimals != VYNFloatFormating::NotSet && decimals != vynmathutils::clampDecimals(decimals);
}

// Only the upper side can harm (texts and patterns of that length); every value
// from -21 down already rounds to 0, and -99 and -100 keep their meaning.
int storedDecimals(const IVYNRecordPtr &row, const QString &field)
{
    return std::min(row->asInteger(field, true), vynmathutils::MaxDecimals);
}

// The decimals of a number as formatFloat writes it (an optional minus, digits with thousands
// separators, a point and digits), counted without the general parse; -1 for any other text.
int plainDecimalCount(const QString &text)
{
    const int size = text.size();
    if (size == 0 || size > 64)
        return -1;
    const QChar *chars = text.constData();
    int i = chars[0] == QLatin1Char('-') ? 1 : 0;
    bool digit = false;
    for (; i < size && chars[i] != QLatin1Char('.'); ++i) {
        if (chars[i].unicode() >= '0' && chars[i].unicode() <= '9')
            digit = true;
        else if (chars[i] != QLatin1Char(','))
            return -1;
    }
    if (!digit)
        return -1;
    if (i == size)
        return 0;
    const int point = i;
    for (++i; i < size; ++i) {
        if (chars[i].unicode() < '0' || chars[i].unicode() > '9')
            return -1;
    }
    return point == size - 1 ? -1 : size - point - 1;
}

} // namespace

VYNProjectDelegate::VYNProjectDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNBusinessDelegate(model, owner)
    , locale(QLocale::c())
{
    loadFloatFormatings();
    // Without a collaboration back end there is no user manager and no names.
    if (VYNCWUser *users = VYNCollaborator::getInstance()->userManager()) {
        users->syncToLocal();
        const QList<VYNUser *> known = users->users();
        for (VYNUser *user : known) {
            if (user)
                userNames.insert(user->email(), user->name());
        }
    }
}

VYNProjectDelegate::~VYNProjectDelegate() = default;

void VYNProjectDelegate::onProjectInfoChanged()
{
}

QString VYNProjectDelegate::floatFormatingFieldName(floatformating::VYNItemType type)
{
    switch (type) {
    case floatformating::ffQty:
        return QStringLiteral("Qty");
    case floatformating::ffRate:
        return QStringLiteral("Rate");
    case floatformating::ffMarkupRate:
        return QStringLiteral("MarkupRate");
    case floatformating::ffNetAmount:
        return QStringLiteral("NetAmount");
    case floatformating::ffAmount:
        return QStringLiteral("Amount");
    default:
        return QString();
    }
}

VYNFloatFormating VYNProjectDelegate::floatFormatingOf(floatformating::VYNItemType type, const IVYNRecordPtr &record)
{
    Q_UNUSED(record)
    return floatFormating(type);
}

IVYNRecordPtr VYNProjectDelegate::projectInfoRecord()
{
    VYNProjectDelegates *registry = projectDelegates();
    return registry ? registry->projectInfoRecord() : IVYNRecordPtr();
}

IVYNRecordPtr VYNProjectDelegate::findProjectInfoByGuid(const QString &guid)
{
    IVYNTable *table = findTable(kProjectInfo);
    return table ? table->findByCondition(VYNSqlCondition(QStringLiteral("ProjectGuid"), guid)) : IVYNRecordPtr();
}

QString VYNProjectDelegate::projectGuid()
{
    const IVYNRecordPtr info = projectInfoRecord();
    return info ? info->asString(QStringLiteral("ProjectGuid")) : QString();
}

void VYNProjectDelegate::setProjectName(const QString &name)
{
    const IVYNRecordPtr info = projectInfoRecord();
    if (!info)
        return;
    info->setAsString(QStringLiteral("ProjectName"), name);
    onProjectInfoChanged();
}

IVYNRecordPtr VYNProjectDelegate::findRecordByRecno(const QString &tableName, int recno)
{
    IVYNTable *table = findTable(tableName);
    return table ? table->getRecord(recno) : IVYNRecordPtr();
}

bool VYNProjectDelegate::loadTextStyles(int itemKind, VYNTextStyleSet *styles)
{
    IVYNTable *table = findTable(QStringLiteral("FontSetting"));
    if (!table || !styles)
        return false;
    // A later row of the same item type wins; the style it replaces was made here and is freed here.
    std::map<int, std::unique_ptr<VYNTextStyle>> made;
    const IVYNRecordList rows = table->createRecordList(VYNSqlCondition(QStringLiteral("ItemKind"), itemKind), true);
    for (const IVYNRecordPtr &row : rows) {
        if (!row)
            continue;
        auto style = std::make_unique<VYNTextStyle>();
        style->font.setFamily(row->asString(QStringLiteral("FontName")));
        const double points = vynmathutils::pixelSizeToPointSize(row->asInteger(QStringLiteral("FontSize"), true));
        if (points > 0)
            style->font.setPointSizeF(points);
        const int bits = row->asInteger(QStringLiteral("FontStyle"), true);
        if (bits & 1)
            style->font.setWeight(QFont::Bold);
        style->font.setItalic(bits & 2);
        style->font.setUnderline(bits & 4);
        style->fontColor = QColor(row->asString(QStringLiteral("FontColor")));
        style->backColor = QColor(row->asString(QStringLiteral("BackColor")));
        made[row->asInteger(QStringLiteral("ItemType"), true)] = std::move(style);
    }
    for (auto &entry : made)
        styles->addTextStyle(entry.first, entry.second.release());
    return !made.empty();
}

IVYNRecordPtr VYNProjectDelegate::findResourceByCode(const QString &code, bool fromLibraryOnly)
{
    if (code.isEmpty())
        return IVYNRecordPtr();
    VYNProjectDelegates *registry = projectDelegates();
    if (!registry)
        return IVYNRecordPtr();
    if (IVYNBasePricingItemDelegate *base = registry->basePricingItemDelegate()) {
        if (IVYNRecordPtr found = base->findItemByCode(code))
            return found;
    }
    if (IVYNPricingItemDelegate *pricing = registry->pricingItemDelegate())
        return pricing->findItemByCode(code, fromLibraryOnly);
    return IVYNRecordPtr();
}

QString VYNProjectDelegate::generateResourceCode(const QString &code)
{
    const bool valid = !code.isEmpty() && code.at(0).isLetter();
    const QString base = valid ? code : QStringLiteral("RO");
    QString candidate = valid ? code : QStringLiteral("RO_1");
    int n = valid ? 0 : 1;
    while (findResourceByCode(candidate, true)) {
        ++n;
        candidate = base + QStringLiteral("_%1").arg(n);
    }
    return candidate;
}

QString VYNProjectDelegate::uniqueCodeWithSuffix(const QString &code)
{
    QString candidate = code;
    while (findResourceByCode(candidate, true))
        candidate += QStringLiteral("_A");
    return candidate;
}

double VYNProjectDelegate::recalcProjectAmount()
{
    if (projectType() == projectinfo::ptNoAmount)
        return 0;
    VYNProjectDelegates *registry = projectDelegates();
    IVYNBillElementDelegate *elements = registry ? registry->billElementDelegate() : nullptr;
    IVYNTable *table = findTable(QStringLiteral("BillElement"));
    const IVYNRecordPtr info = projectInfoRecord();
    if (!elements || !table || !info)
        return 0;
    double sum = 0;
    const IVYNRecordPtr root = elements->getRootElement();
    if (root) {
        const IVYNRecordList bills = table->createRecordList(VYNSqlCondition(QStringLiteral("ItemPID"), root->id()), true);
        for (const IVYNRecordPtr &bill : bills) {
            if (const IVYNRecordPtr head = elements->getHeadBillItem(bill))
                sum += head->asVariant(QStringLiteral("Amount")).toDouble();
        }
    }
    info->setAsDouble(QStringLiteral("ProjectAmount"), sum);
    return sum;
}

double VYNProjectDelegate::projectAmount()
{
    const IVYNRecordPtr info = projectInfoRecord();
    return info ? info->asDouble(QStringLiteral("ProjectAmount")) : 0;
}

IVYNRecordPtr VYNProjectDelegate::obtainExternalProject(IVYNProjectDelegate *otherProject)
{
    const IVYNRecordPtr other = otherProject ? otherProject->projectInfoRecord() : IVYNRecordPtr();
    if (!other)
        return IVYNRecordPtr();
    const QString guid = other->asString(QStringLiteral("ProjectGuid"));
    if (IVYNRecordPtr found = findExternalProject(guid))
        return found;
    VYNRecordListItem item(kExternalProject);
    item.setAsInteger(QStringLiteral("ItemType"), 0);
    item.setAsString(QStringLiteral("Description"), other->asString(QStringLiteral("ProjectName")));
    item.setAsString(QStringLiteral("Guid"), guid);
    item.setAsString(QStringLiteral("ProjectArea"), other->asString(QStringLiteral("ProjectArea")));
    item.setAsString(QStringLiteral("TypeDescription"), other->asString(QStringLiteral("TypeDescription")));
    return appendRecordItem(item);
}

IVYNRecordPtr VYNProjectDelegate::findExternalProject(const QString &guid)
{
    IVYNTable *table = findTable(kExternalProject);
    return table ? table->findByCondition(VYNSqlCondition(QStringLiteral("Guid"), guid)) : IVYNRecordPtr();
}

IVYNRecordPtr VYNProjectDelegate::findExternalProjectById(int id)
{
    IVYNTable *table = findTable(kExternalProject);
    return table ? table->findByID(id) : IVYNRecordPtr();
}

void VYNProjectDelegate::removeExternalProject(const IVYNRecordPtr &externalProject)
{
    if (!externalProject)
        return;
    removeTakeoffRecords(externalProject->getDetailRecords(QStringLiteral("ProjectID"),
                                                           QStringLiteral("JOVBillItemQtyDetail"), true, false));
    if (IVYNTable *table = externalProject->table())
        table->removeRecord(externalProject);
}

void VYNProjectDelegate::removeExternalProjectByGuid(const QString &guid)
{
    removeExternalProject(findExternalProject(guid));
}

void VYNProjectDelegate::removeExternalProjectById(int id)
{
    removeExternalProject(findExternalProjectById(id));
}

void VYNProjectDelegate::removeTakeoffRecords(const IVYNRecordList &details)
{
    if (details.isEmpty())
        return;
    IVYNTable *workItems = findTable(QStringLiteral("JOVBQWorkItem"));
    IVYNTable *classifies = findTable(QStringLiteral("JOVBQClassifyInfo"));
    QMap<int, IVYNRecordPtr> workItemRows;
    QMap<int, IVYNRecordPtr> classifyRows;
    for (const IVYNRecordPtr &detail : details) {
        if (!detail)
            continue;
        const int workItemId = detail->asInteger(QStringLiteral("BQWorkItemID"), false);
        const int classifyId = detail->asInteger(QStringLiteral("ClassifyID"), false);
        if (workItemId >= 0 && workItems && !workItemRows.contains(workItemId)) {
            if (IVYNRecordPtr row = workItems->findByID(workItemId))
                workItemRows.insert(workItemId, row);
        }
        if (classifyId >= 0 && classifies && !classifyRows.contains(classifyId)) {
            if (IVYNRecordPtr row = classifies->findByID(classifyId))
                classifyRows.insert(classifyId, row);
        }
    }
    if (workItems && !workItemRows.isEmpty())
        workItems->removeRecords(workItemRows.values());
    if (classifies && !classifyRows.isEmpty())
        classifies->removeRecords(classifyRows.values());
}

void VYNProjectDelegate::releaseQuantityLink(const VYNJovLinkKey &key)
{
    VYNSqlCondition condition(QStringLiteral("BillItemID"), key.billItemId);
    if (key.expandDetailId >= 0)
        condition = condition & VYNSqlCondition(QStringLiteral("BEQtyExpandDetailID"), key.expandDetailId);
    const auto ofKind = [this, &key](const IVYNRecordPtr &row) {
        const IVYNRecordPtr project = findExternalProjectById(row->asInteger(QStringLiteral("ProjectID"), true));
        return project && project->asInteger(QStringLiteral("ItemType"), true) == key.kind;
    };

    IVYNTable *qtyDetails = findTable(QStringLiteral("BillItemQtyDetail"));
    if (qtyDetails && qtyDetails->recordsCount() > 0) {
        const IVYNRecordList rows = qtyDetails->createRecordList(condition, true);
        for (const IVYNRecordPtr &row : rows) {
            if (row && ofKind(row))
                qtyDetails->removeRecord(row);
        }
    }
    IVYNTable *jovDetails = findTable(QStringLiteral("JOVBillItemQtyDetail"));
    if (jovDetails && jovDetails->recordsCount() > 0) {
        IVYNRecordList kept;
        const IVYNRecordList rows = jovDetails->createRecordList(condition, true);
        for (const IVYNRecordPtr &row : rows) {
            if (row && ofKind(row))
                kept.append(row);
        }
        removeTakeoffRecords(kept);
    }
    if (key.expandDetailId < 0) {
        if (IVYNTable *jovItems = findTable(QStringLiteral("JOVBillItem"))) {
            if (IVYNRecordPtr row = jovItems->findByCondition(VYNSqlCondition(QStringLiteral("BillItemID"), key.billItemId)))
                jovItems->removeRecord(row);
        }
    }
}

int VYNProjectDelegate::projectKind()
{
    return projectKindOf(projectInfoRecord());
}

int VYNProjectDelegate::projectType()
{
    return projectTypeOf(projectInfoRecord());
}

int VYNProjectDelegate::projectState()
{
    return integerOf(projectInfoRecord(), QStringLiteral("ProjectState"));
}

void VYNProjectDelegate::setProjectState(projectinfo::VYNProjectState state)
{
    if (const IVYNRecordPtr info = projectInfoRecord())
        info->setAsInteger(QStringLiteral("ProjectState"), state);
}

int VYNProjectDelegate::projectKindOf(const IVYNRecordPtr &projectInfo)
{
    return integerOf(projectInfo, QStringLiteral("ProjectKind"));
}

int VYNProjectDelegate::projectTypeOf(const IVYNRecordPtr &projectInfo)
{
    return integerOf(projectInfo, QStringLiteral("ProjectType"));
}

IVYNRecordPtr VYNProjectDelegate::addProjectInfoDetail(const QString &name, const QString &content, int position)
{
    VYNRecordListItem item(kProjectInfoDetail);
    item.setAsString(QStringLiteral("Name"), name);
    item.setAsString(QStringLiteral("Content"), content);
    return insertRecordItem(position < 0 ? -1 : position, item);
}

bool VYNProjectDelegate::setProjectInfoDetailValue(int id, const QString &fieldName, const QVariant &value)
{
    IVYNTable *table = findTable(kProjectInfoDetail);
    const IVYNRecordPtr row = table ? table->findByID(id) : IVYNRecordPtr();
    if (!row)
        return false;
    if (fieldName == QLatin1String("Name") || fieldName == QLatin1String("Content"))
        row->setAsString(fieldName, value.toString());
    return true;
}

void VYNProjectDelegate::removeProjectInfoDetail(int id)
{
    if (IVYNTable *table = findTable(kProjectInfoDetail))
        table->deleteRecord(id);
}

IVYNRecordList VYNProjectDelegate::projectInfoDetails()
{
    IVYNTable *table = findTable(kProjectInfoDetail);
    return table ? table->createRecordList(VYNSqlCondition(), true) : IVYNRecordList();
}

int VYNProjectDelegate::itemTypeOf(const IVYNRecordPtr &record)
{
    return integerOf(record, QStringLiteral("ItemType"));
}

int VYNProjectDelegate::externalProjectItemType(int id)
{
    return itemTypeOf(findExternalProjectById(id));
}

VYNProjectDelegates *VYNProjectDelegate::projectDelegates() const
{
    return dynamic_cast<VYNProjectDelegates *>(owner());
}

IVYNProjectDelegates *VYNProjectDelegate::projectDelegatesInterface() const
{
    return projectDelegates();
}

IVYNSubConDelegate *VYNProjectDelegate::subConDelegateInterface() const
{
    VYNProjectDelegates *registry = projectDelegates();
    return registry ? dynamic_cast<IVYNSubConDelegate *>(registry->delegate(vyndelegateid::SubCon)) : nullptr;
}

void VYNProjectDelegate::loadFloatFormatings()
{
    m_floatFormatingCache.clear();
    m_floatFormatings.clear();
    m_floatFormatingTable = findTable(kFloatFormating);
    m_calcModeField = nullptr;
    m_decimalField = nullptr;
    m_formulaModeField = nullptr;
    m_displayDecimalField = nullptr;
    if (!m_floatFormatingTable)
        return;
    if (IVYNTableSchema *schema = m_floatFormatingTable->getTableSchema()) {
        m_calcModeField = schema->findFieldSchema(QStringLiteral("CalcMode"));
        m_decimalField = schema->findFieldSchema(QStringLiteral("Decimal"));
        m_formulaModeField = schema->findFieldSchema(QStringLiteral("FormulaMode"));
        m_displayDecimalField = schema->findFieldSchema(QStringLiteral("DisplayDecimal"));
    }
    const IVYNRecordList rows = m_floatFormatingTable->createRecordList(VYNSqlCondition(), true);
    QStringList outOfRange;
    for (const IVYNRecordPtr &row : rows) {
        if (!row)
            continue;
        const int type = row->asInteger(QStringLiteral("ItemType"), true);
        m_floatFormatings.insert(static_cast<floatformating::VYNItemType>(type), row);
        for (const QString &field : {QStringLiteral("Decimal"), QStringLiteral("DisplayDecimal")}) {
            const int decimals = row->asInteger(field, true);
            if (decimalsOutOfRange(decimals))
                outOfRange << QStringLiteral("type %1 %2 %3").arg(type).arg(field).arg(decimals);
        }
    }
    // Once per read, not per formatted value.
    if (!outOfRange.isEmpty())
        VYN_LOG_WARN(QStringLiteral("FloatFormating decimals out of range %1..%2 are clamped: %3")
                         .arg(vynmathutils::MinDecimals)
                         .arg(vynmathutils::MaxDecimals)
                         .arg(outOfRange.join(QStringLiteral(", "))));
}

IVYNRecordPtr VYNProjectDelegate::floatFormatingRecord(floatformating::VYNItemType type)
{
    return m_floatFormatings.value(type);
}

QMap<floatformating::VYNItemType, IVYNRecordPtr> VYNProjectDelegate::floatFormatingRecords()
{
    return m_floatFormatings;
}

VYNFloatFormating VYNProjectDelegate::floatFormating(floatformating::VYNItemType type)
{
    if (const VYNFloatFormating *kept = m_floatFormatingCache.find(type))
        return *kept;
    VYNFloatFormating formating(type);
    const IVYNRecordPtr row = m_floatFormatings.value(type);
    if (row && m_decimalField && m_formulaModeField && m_displayDecimalField && m_calcModeField
        && row->table() == m_floatFormatingTable) {
        formating.setDecimal(std::min(row->asInteger(m_decimalField, true), vynmathutils::MaxDecimals));
        formating.setFormulaMode(row->asInteger(m_formulaModeField, true));
        formating.setDisplayDecimal(std::min(row->asInteger(m_displayDecimalField, true), vynmathutils::MaxDecimals));
        formating.setCalcMode(row->asInteger(m_calcModeField, true));
    } else if (row) {
        formating.setDecimal(storedDecimals(row, QStringLiteral("Decimal")));
        formating.setFormulaMode(row->asInteger(QStringLiteral("FormulaMode"), true));
        formating.setDisplayDecimal(storedDecimals(row, QStringLiteral("DisplayDecimal")));
        formating.setCalcMode(row->asInteger(QStringLiteral("CalcMode"), true));
    }
    if (m_floatFormatingCache.listen(model()))
        m_floatFormatingCache.keep(type, formating);
    return formating;
}

int VYNProjectDelegate::calcMode(floatformating::VYNItemType type)
{
    const IVYNRecordPtr row = m_floatFormatings.value(type);
    if (!row)
        return 1;
    return m_calcModeField ? row->asInteger(m_calcModeField, true) : row->asInteger(QStringLiteral("CalcMode"), true);
}

QString VYNProjectDelegate::formatFloatValue(floatformating::VYNItemType type, double value,
                                             const IVYNRecordPtr &record, bool thousandsSeparator, bool padZeros)
{
    const VYNFloatFormating formating = floatFormatingOf(type, record);
    QString text;
    if (formating.isValid() && formating.getDecimal() != VYNFloatFormating::FreeDecimals)
        text = vynmathutils::formatFloat(value, static_cast<VYNFormulaMode>(formating.getFormulaMode()),
                                         formating.getDecimal(), thousandsSeparator);
    else
        text = vynmathutils::formatFloat(value, VYNFloatFormating::FreeDecimals, thousandsSeparator, -1);
    if (padZeros) {
        QVariant padded(text);
        padToDisplayDecimal(padded, formating);
        text = padded.toString();
    }
    return text;
}

QString VYNProjectDelegate::projectAmountText()
{
    const VYNFloatFormating formating = floatFormatingOf(floatformating::ffAmount, IVYNRecordPtr());
    const double amount = projectAmount();
    if (formating.isValid() && formating.getDisplayDecimal() != VYNFloatFormating::FreeDecimals)
        return vynmathutils::formatFloat(amount, static_cast<VYNFormulaMode>(formating.getFormulaMode()),
                                         formating.getDisplayDecimal(), true);
    return vynmathutils::formatFloat(amount, VYNFloatFormating::FreeDecimals, true, -1);
}

void VYNProjectDelegate::padToDisplayDecimal(QVariant &value, const VYNFloatFormating &formating)
{
    if (formating.getDisplayDecimal() == VYNFloatFormating::FreeDecimals)
        return;
    QString text = value.toString();
    int count = plainDecimalCount(text);
    if (count < 0) {
        if (text.contains(QLatin1Char('E')) || text.contains(QLatin1Char('e')))
            return;
        count = vynmathutils::getDecimalCount(vynmathutils::formatPrice(text, false));
    }
    // Record columns reach here unchecked; no more zeros than rounding keeps places.
    const int decimal = vynmathutils::clampDecimals(formating.getDecimal());
    const int displayDecimal = vynmathutils::clampDecimals(formating.getDisplayDecimal());
    const int target =
        formating.getPrivateSetting() && decimal >= 0 && decimal > displayDecimal ? decimal : displayDecimal;
    if (count >= displayDecimal)
        return;
    if (count == 0)
        text += QLatin1Char('.');
    text += QString(target - count, QLatin1Char('0'));
    value = text;
}

double VYNProjectDelegate::roundByFormating(floatformating::VYNItemType type, const VYNFloatFormating &formating,
                                            double value, const IVYNFieldPtr &valueField)
{
    const IVYNRecordPtr row = m_floatFormatings.value(type);
    if (row && calcMode(type) == 1)
        return value;
    if (!formating.isValid())
        return value;
    if (formating.getDecimal() == VYNFloatFormating::FreeDecimals) {
        if (!valueField)
            return value;
        const QVariant limited =
            limitExprDecimals(valueField, valueField->getFieldName() + QStringLiteral("Expr"), QVariant(value), 1);
        return vynmathutils::formatPriceSimple(limited.toString()).toDouble();
    }
    return vynmathutils::calcFloat(value, static_cast<VYNFormulaMode>(formating.getFormulaMode()),
                                   formating.getDecimal());
}

double VYNProjectDelegate::roundValue(floatformating::VYNItemType type, const IVYNRecordPtr &record, double value)
{
    if (!record)
        return value;
    IVYNFieldPtr valueField;
    const VYNFloatFormating formating = floatFormatingOf(type, record);
    if (formating.isValid() && formating.getDecimal() == VYNFloatFormating::FreeDecimals)
        valueField = record->findField(floatFormatingFieldName(type));
    return roundByFormating(type, formating, value, valueField);
}

double VYNProjectDelegate::roundFieldValue(floatformating::VYNItemType type, const IVYNFieldPtr &field)
{
    if (!field)
        return 0;
    const double value = field->asDouble();
    return roundByFormating(type, floatFormatingOf(type, formatingRecordOf(field->record())), value, field);
}

IVYNRecordPtr VYNProjectDelegate::formatingRecordOf(const IVYNRecordPtr &record)
{
    if (!record || !record->table())
        return record;
    const QString &name = record->table()->getTableName();
    if (name == QLatin1String("BERateExpandColumnDetail") || name == QLatin1String("BEExpandColumnDetail")
        || name == QLatin1String("ContractBillItem"))
        return record->masterRecord(QStringLiteral("BillItemID"));
    return record;
}

QVariant VYNProjectDelegate::limitExprDecimals(const IVYNFieldPtr &field, const QString &exprFieldName,
                                               const QVariant &value, int thousands)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return value;
    return limitQuotientDecimals(record->asString(exprFieldName), value, thousands == 1);
}

QVariant VYNProjectDelegate::roundQuotientValue(const IVYNFieldPtr &field, const QString &exprColumn,
                                                const QVariant &value, int mode)
{
    const IVYNRecordPtr record = field ? field->record() : IVYNRecordPtr();
    if (!record)
        return value;
    const QString expression = record->hasField(exprColumn) ? record->asString(exprColumn) : exprColumn;
    return limitQuotientDecimals(expression, value, mode == 1);
}

QVariant VYNProjectDelegate::limitQuotientDecimals(const QString &expression, const QVariant &value, bool thousands)
{
    if (!expression.contains(QLatin1Char('/')))
        return value;
    const QString text = value.toString();
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 2 || parts.at(1).size() <= 6)
        return value;
    const double number = vynmathutils::formatPrice(text, false).toDouble();
    return QVariant(vynmathutils::formatFloat(number, 6, thousands, 6));
}
