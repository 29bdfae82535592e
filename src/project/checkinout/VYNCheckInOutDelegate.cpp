#include "VYNCheckInOutDelegate.h"

#include "IVYNBillElementDelegate.h"
#include "IVYNProject.h"
#include "IVYNProjectDelegates.h"
#include "IVYNProjectPrompt.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNCWIDManager.h"
#include "VYNCollaborator.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"
#include "billelement.h"

#include <QCoreApplication>
#include <QVector>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VYNCheckInOutDelegate", text);
}

bool isBillOrElement(const IVYNRecordPtr &record)
{
    const int type = record ? record->asInteger(QStringLiteral("ItemType"), true) : billelement::beRoot;
    return type == billelement::beBill || type == billelement::beElement;
}

bool isBillElementRow(const IVYNRecordPtr &record)
{
    return record && record->table()
           && record->table()->getTableName().compare(QLatin1String("BillElement"), Qt::CaseInsensitive) == 0;
}

} // namespace

VYNCheckInOutDelegate::VYNCheckInOutDelegate(IVYNProject *project)
    : m_project(project)
{
    registerEventHandler();
}

VYNCheckInOutDelegate::~VYNCheckInOutDelegate()
{
    unRegisterEventHandler();
}

VYNCheckInOutDelegate *VYNCheckInOutDelegate::setCheckoutType(VYNCheckOutType type)
{
    m_checkoutType = type;
    return this;
}

VYNCheckOutType VYNCheckInOutDelegate::checkoutType() const
{
    return m_checkoutType;
}

VYNCheckInOutDelegate *VYNCheckInOutDelegate::setProject(IVYNProject *project)
{
    m_project = project;
    return this;
}

VYNCWIDManager *VYNCheckInOutDelegate::idManager()
{
    IVYNProject *master = m_project ? m_project->masterProject() : nullptr;
    if (!master)
        return nullptr;
    return VYNCollaborator::getInstance()->idManager(master->projectGUID());
}

// Without an id manager every part counts as this user's, as with a back end that does not check out.

VYNCheckStateType VYNCheckInOutDelegate::queryCheckOutState(VYNProductModuleType module, int id, QString &holder)
{
    VYNCWIDManager *ids = idManager();
    if (!ids)
        return CheckedOutBySelf;
    return VYNCheckStateType(ids->queryCheckOutState(module, id, holder));
}

void VYNCheckInOutDelegate::onUpdateCheckOutState(VYNProductModuleType module, int id, QString &holder)
{
    queryCheckOutState(module, id, holder);
}

bool VYNCheckInOutDelegate::checkOut(VYNProductModuleType module, int id, QString &info)
{
    switch (queryCheckOutState(module, id, info)) {
    case CheckedOutBySelf:
        return true;
    case CheckedOutByOther:
        return false;
    default:
        break;
    }
    VYNCWIDManager *ids = idManager();
    return !ids || ids->checkOut(module, id, info);
}

QList<int> VYNCheckInOutDelegate::idsInState(VYNProductModuleType module, const QList<int> &ids,
                                             VYNCheckStateType state)
{
    QList<int> result;
    for (int id : ids) {
        QString holder;
        if (queryCheckOutState(module, id, holder) == state)
            result.append(id);
    }
    return result;
}

bool VYNCheckInOutDelegate::checkOut(VYNProductModuleType module, const QList<int> &ids)
{
    const QList<int> free = idsInState(module, ids, NotCheckedOut);
    if (free.isEmpty())
        return true;
    VYNCWIDManager *manager = idManager();
    return !manager || manager->checkOut(module, free);
}

bool VYNCheckInOutDelegate::checkOut(VYNProductModuleType module, const QList<int> &ids,
                                     QMap<int, VYNCheckStateType> &states)
{
    states.clear();
    QList<int> free;
    for (int id : ids) {
        QString holder;
        const VYNCheckStateType state = queryCheckOutState(module, id, holder);
        states.insert(id, state);
        if (state == NotCheckedOut)
            free.append(id);
    }
    bool result = true;
    if (!free.isEmpty()) {
        VYNCWIDManager *manager = idManager();
        result = !manager || manager->checkOut(module, free);
    }
    for (auto it = states.begin(); it != states.end(); ++it) {
        if (it.value() == NotCheckedOut) {
            QString holder;
            it.value() = queryCheckOutState(module, it.key(), holder);
        }
    }
    return result;
}

bool VYNCheckInOutDelegate::checkIn(VYNProductModuleType module)
{
    VYNCWIDManager *ids = idManager();
    return !ids || ids->checkIn(module);
}

bool VYNCheckInOutDelegate::checkIn(VYNProductModuleType module, int id)
{
    QString holder;
    switch (queryCheckOutState(module, id, holder)) {
    case CheckedOutBySelf: {
        VYNCWIDManager *ids = idManager();
        return !ids || ids->checkIn(module, id);
    }
    case CheckedOutByOther:
        return false;
    default:
        return true;
    }
}

bool VYNCheckInOutDelegate::checkIn(VYNProductModuleType module, const QList<int> &ids)
{
    const QList<int> held = idsInState(module, ids, CheckedOutBySelf);
    if (held.isEmpty())
        return true;
    VYNCWIDManager *manager = idManager();
    return !manager || manager->checkIn(module, held);
}

bool VYNCheckInOutDelegate::canEdit(VYNProductModuleType module, int id)
{
    QString holder;
    switch (queryCheckOutState(module, id, holder)) {
    case CheckedOutBySelf:
        return true;
    case NotCheckedOut:
        return m_checkoutType == AutoCheckOut || m_checkoutType == AutoCheckOutSilent;
    default:
        return false;
    }
}

bool VYNCheckInOutDelegate::canEdit(VYNProductModuleType module, const QList<int> &ids)
{
    if (ids.isEmpty())
        return false;
    for (int id : ids) {
        if (!canEdit(module, id))
            return false;
    }
    return true;
}

bool VYNCheckInOutDelegate::hasOtherCheckout(VYNProductModuleType module, const QList<int> &ids)
{
    for (int id : ids) {
        QString holder;
        if (queryCheckOutState(module, id, holder) == CheckedOutByOther)
            return true;
    }
    return false;
}

QList<int> VYNCheckInOutDelegate::getOtherCheckout(VYNProductModuleType module, const QList<int> &ids,
                                                   QList<QString> &holders)
{
    QList<int> held;
    for (int id : ids) {
        QString holder;
        if (queryCheckOutState(module, id, holder) == CheckedOutByOther) {
            held.append(id);
            holders.append(holder);
        }
    }
    return held;
}

bool VYNCheckInOutDelegate::hasCheckout(VYNProductModuleType module, int id, VYNCheckOutMsgType msgType)
{
    return hasCheckout(module, id, QString(), msgType);
}

bool VYNCheckInOutDelegate::hasCheckout(VYNProductModuleType module, int id, const QString &message,
                                        VYNCheckOutMsgType msgType)
{
    QString holder;
    switch (queryCheckOutState(module, id, holder)) {
    case CheckedOutBySelf:
        return true;
    case NotCheckedOut: {
        if (msgType == NewMsg)
            return true;
        if (m_checkoutType == ManualCheckOut)
            return false;
        QString info;
        return checkOut(module, id, info);
    }
    case CheckedOutByOther:
        if (m_checkoutType == AutoCheckOut)
            showMessage(message.isEmpty() ? getMessageInfo(module, msgType, id, holder) : message);
        return false;
    default:
        return false;
    }
}

bool VYNCheckInOutDelegate::hasCheckout(VYNProductModuleType module, const QList<int> &ids, VYNCheckOutMsgType msgType)
{
    if (ids.size() == 1 && (msgType == EditMsg || msgType == NewMsg))
        return hasCheckout(module, ids.first(), msgType);
    QVector<QString> details;
    for (int id : ids) {
        QString holder;
        if (queryCheckOutState(module, id, holder) == CheckedOutByOther)
            details.append(getMessageInfo(module, msgType, id, holder));
    }
    if (details.isEmpty())
        return checkOut(module, ids);
    IVYNProjectPrompt::current()->informationWithDetails(tr("提示"), getMultiMainMessage(module, msgType), details);
    return false;
}

bool VYNCheckInOutDelegate::isCheckout(VYNProductModuleType module, int id, bool autoCheckOut, bool showMessageBox)
{
    QString holder;
    const VYNCheckStateType state = queryCheckOutState(module, id, holder);
    if (state == CheckedOutBySelf)
        return true;
    bool result = false;
    QString message;
    if (state == NotCheckedOut && autoCheckOut) {
        QString info;
        result = checkOut(module, id, info);
        if (!result && showMessageBox) {
            QString current;
            queryCheckOutState(module, id, current);
            message = getMessageInfo(module, EditMsg, id, current);
        }
    } else if (state == CheckedOutByOther && showMessageBox) {
        message = getMessageInfo(module, EditMsg, id, holder);
    }
    if (!message.isEmpty())
        showMessage(message);
    return result;
}

bool VYNCheckInOutDelegate::isCheckout(VYNProductModuleType module, const QList<int> &ids, bool autoCheckOut,
                                       bool showMessageBox)
{
    const bool result = canEdit(module, ids);
    if (result) {
        for (int id : ids)
            isCheckout(module, id, autoCheckOut, showMessageBox);
    }
    return result;
}

void VYNCheckInOutDelegate::removeNewItem(VYNProductModuleType module, int id)
{
    if (VYNCWIDManager *ids = idManager())
        ids->removeNewItem(module, id);
}

void VYNCheckInOutDelegate::showMessage(const QString &message)
{
    IVYNProjectPrompt::current()->information(message);
}

QString VYNCheckInOutDelegate::billElementMessage(VYNCheckOutMsgType msgType, int id, const QString &holder)
{
    IVYNSQLiteModel *model = m_project ? m_project->DatabaseModel() : nullptr;
    IVYNTable *table = model ? model->findTable(QStringLiteral("BillElement")) : nullptr;
    const IVYNRecordPtr record = table ? table->findByID(id) : IVYNRecordPtr();
    if (!record)
        return QString();
    IVYNProjectDelegates *delegates = m_project->projectDelegates();
    IVYNBillElementDelegate *elements = delegates ? delegates->billElementDelegate() : nullptr;
    const int level = elements ? elements->getItemType(record) : record->asInteger(QStringLiteral("ItemType"), true);
    const QString description = record->asString(QStringLiteral("Description"));
    switch (msgType) {
    case EditMsg:
        if (level == billelement::beBill)
            return tr("本章已被%1签出，暂时无法编辑").arg(holder);
        if (level == billelement::beElement)
            return tr("本节已被%1签出，暂时无法编辑").arg(holder);
        if (level == billelement::bePage)
            return tr("本页已被%1签出，暂时无法编辑").arg(holder);
        return QString();
    case NewMsg:
        return tr("章节点已被%1用户签出，无法新建节").arg(holder);
    case OperateMsg:
    case SortMsg:
        if (level == billelement::beBill)
            return tr("章[%1]已被%2用户签出").arg(description, holder);
        if (level == billelement::beElement)
            return tr("节[%1]已被%2用户签出").arg(description, holder);
        if (level == billelement::bePage)
            return tr("页[%1]已被%2用户签出").arg(description, holder);
        return QString();
    default:
        return QString();
    }
}

QString VYNCheckInOutDelegate::getMessageInfo(VYNProductModuleType module, VYNCheckOutMsgType msgType, int id,
                                              const QString &holder)
{
    IVYNSQLiteModel *model = m_project ? m_project->DatabaseModel() : nullptr;
    switch (module) {
    case BQModule:
        return billElementMessage(msgType, id, holder);
    case SORModule: {
        IVYNTable *table = model ? model->findTable(QStringLiteral("PricingElement")) : nullptr;
        const IVYNRecordPtr record = table ? table->findByID(id) : IVYNRecordPtr();
        const QString description = record ? record->asString(QStringLiteral("Description")) : QString();
        switch (msgType) {
        case EditMsg:
            return tr("本子类别已被%1用户签出，暂时无法编辑").arg(holder);
        case OperateMsg:
            return tr("子类别[%1]已被%2用户签出，操作失败").arg(description, holder);
        case BatchMsg:
            return tr("子类别[%1]已被%2用户签出").arg(description, holder);
        default:
            return QString();
        }
    }
    case SCModule: {
        if (msgType != EditMsg)
            return QString();
        IVYNTable *table = model ? model->findTable(QStringLiteral("SCProject")) : nullptr;
        const IVYNRecordPtr record = table ? table->findByID(id) : IVYNRecordPtr();
        if (!record)
            return QString();
        const int type = record->asInteger(QStringLiteral("ItemType"), false);
        if (type == 0)
            return tr("本分组已被%1用户签出，暂时无法编辑").arg(holder);
        if (type == 1)
            return tr("本分包工程已被%1用户签出，暂时无法编辑").arg(holder);
        return QString();
    }
    default:
        return QString();
    }
}

QString VYNCheckInOutDelegate::getMultiMainMessage(VYNProductModuleType module, VYNCheckOutMsgType msgType)
{
    if (module == SORModule) {
        if (msgType == EditMsg || msgType == OperateMsg || msgType == BatchMsg)
            return tr("含有其他用户签出子类别，操作失败");
        return QString();
    }
    const bool byPage = m_project && m_project->isPageCooperate();
    switch (msgType) {
    case EditMsg:
    case OperateMsg:
        return byPage ? tr("含有其他用户签出章节页，操作失败") : tr("含有其他用户签出章节，操作失败");
    case SortMsg:
        return byPage ? tr("不可改变其他用户签出章节页排序，操作失败") : tr("不可改变其他用户签出章节排序，操作失败");
    default:
        return QString();
    }
}

QString VYNCheckInOutDelegate::getMessageInfoForSortSN(int id, const QString &holder)
{
    return billElementMessage(SortMsg, id, holder);
}

void VYNCheckInOutDelegate::doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (!isBillElementRow(record) || !isBillOrElement(record))
        return;
    QString holder;
    onUpdateCheckOutState(BQModule, record->id(), holder);
}

void VYNCheckInOutDelegate::doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record)
{
    if (!isBillElementRow(record) || !isBillOrElement(record))
        return;
    removeNewItem(BQModule, record->id());
}

void VYNCheckInOutDelegate::registerEventHandler()
{
    IVYNSQLiteModel *model = m_project ? m_project->DatabaseModel() : nullptr;
    if (m_handler || !model)
        return;
    m_handler.reset(VYNDBEventHandlerFactory::createEventHandler(model, this, VYNDBEventHandlerFactory::BillElement,
                                                                 VYNDBEventHandlerFactory::CheckInOut));
}

void VYNCheckInOutDelegate::unRegisterEventHandler()
{
    m_handler.reset();
}
