#pragma once

#include <QObject>
#include <QString>

class VYNLoginMgr;

// Runs the requests of one login manager in the manager's worker thread.
class VYNLoginWorker : public QObject
{
    Q_OBJECT
public:
    explicit VYNLoginWorker(VYNLoginMgr *manager);

    int loginByLastServerInfo();
    int loginBySearchServerInfo();
    // 236, 360 or 361.
    int testIsAgreeGDPR();

public slots:
    void loginSlot();
    void registeGDPRAgreementSlot();

signals:
    void loginFinishSig(int nCode, const QString &port);
    void finishRegisteGDPRSig(int nCode, const QString &port);

private:
    VYNLoginMgr *manager;
};
