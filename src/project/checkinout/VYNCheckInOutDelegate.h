#pragma once

#include "vynproject_global.h"

#include "IVYNTableObserver.h"
#include "VYNCheckInOutTypes.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class IVYNProject;
class VYNCWIDManager;
class VYNDBEventHandler;

// How free parts are treated.
enum VYNCheckOutType : int {
    // Free parts are not editable and are not checked out by hasCheckout.
    ManualCheckOut = 1,
    // Free parts are editable and checked out on demand; a part another user
    // holds is reported in a message box.
    AutoCheckOut = 2,
    // As AutoCheckOut, without the message box.
    AutoCheckOutSilent = 3
};

// Whether a part of a shared project may be edited by this user, checking parts
// out and in through the id manager of the project. Without a back end that
// checks out, every part is held by this user.
class VYNPROJECT_EXPORT VYNCheckInOutDelegate : public IVYNTableObserver
{
public:
    // The user action a message is about.
    enum VYNCheckOutMsgType : int { EditMsg = 0, NewMsg = 1, OperateMsg = 2, SortMsg = 3, BatchMsg = 4 };

    explicit VYNCheckInOutDelegate(IVYNProject *project);
    VYNCheckInOutDelegate(const VYNCheckInOutDelegate &) = delete;
    VYNCheckInOutDelegate &operator=(const VYNCheckInOutDelegate &) = delete;
    virtual ~VYNCheckInOutDelegate();

    VYNCheckInOutDelegate *setCheckoutType(VYNCheckOutType type);
    VYNCheckOutType checkoutType() const;
    VYNCheckInOutDelegate *setProject(IVYNProject *project);

    VYNCheckStateType queryCheckOutState(VYNProductModuleType module, int id, QString &holder);
    void onUpdateCheckOutState(VYNProductModuleType module, int id, QString &holder);

    bool checkOut(VYNProductModuleType module, int id, QString &info);
    // Checks out the free ids in one request; ids other users hold are skipped.
    bool checkOut(VYNProductModuleType module, const QList<int> &ids);
    // As above; states receives every id's state after the request.
    bool checkOut(VYNProductModuleType module, const QList<int> &ids, QMap<int, VYNCheckStateType> &states);

    bool checkIn(VYNProductModuleType module);
    bool checkIn(VYNProductModuleType module, int id);
    bool checkIn(VYNProductModuleType module, const QList<int> &ids);

    bool canEdit(VYNProductModuleType module, int id);
    bool canEdit(VYNProductModuleType module, const QList<int> &ids);
    bool hasOtherCheckout(VYNProductModuleType module, const QList<int> &ids);
    QList<int> getOtherCheckout(VYNProductModuleType module, const QList<int> &ids, QList<QString> &holders);

    // Whether the action may go on; checks free parts out as the check-out type
    // says and tells the user who holds a part.
    bool hasCheckout(VYNProductModuleType module, int id, VYNCheckOutMsgType msgType);
    bool hasCheckout(VYNProductModuleType module, int id, const QString &message, VYNCheckOutMsgType msgType);
    bool hasCheckout(VYNProductModuleType module, const QList<int> &ids, VYNCheckOutMsgType msgType);
    bool isCheckout(VYNProductModuleType module, int id, bool autoCheckOut, bool showMessage);
    bool isCheckout(VYNProductModuleType module, const QList<int> &ids, bool autoCheckOut, bool showMessage);

    void removeNewItem(VYNProductModuleType module, int id);
    QString getMessageInfoForSortSN(int id, const QString &holder);

    void doAfterInsertRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void doAfterDeleteRecordEvent(const std::shared_ptr<IVYNRecord> &record) override;
    void registerEventHandler() override;
    void unRegisterEventHandler() override;

private:
    VYNCWIDManager *idManager();
    // The ids, in their order, whose check-out state is `state`.
    QList<int> idsInState(VYNProductModuleType module, const QList<int> &ids, VYNCheckStateType state);
    QString getMessageInfo(VYNProductModuleType module, VYNCheckOutMsgType msgType, int id, const QString &holder);
    QString getMultiMainMessage(VYNProductModuleType module, VYNCheckOutMsgType msgType);
    QString billElementMessage(VYNCheckOutMsgType msgType, int id, const QString &holder);
    static void showMessage(const QString &message);

    VYNCheckOutType m_checkoutType = AutoCheckOut;
    IVYNProject *m_project;
    std::unique_ptr<VYNDBEventHandler> m_handler;
};
