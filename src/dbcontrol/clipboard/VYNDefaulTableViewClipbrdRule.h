#pragma once

#include "vyndbcontrol_global.h"

#include "IVYNRecordPtrList.h"
#include "VYNTableViewCopyType.h"

#include <QObject>

// Decides whether records may be copied or pasted and carries out a record
// paste. The default allows everything and pastes nothing; frames derive.
class VYNDBCONTROL_EXPORT VYNDefaulTableViewClipbrdRule : public QObject
{
    Q_OBJECT
public:
    // The parent is accepted for the frames' sake and not used.
    explicit VYNDefaulTableViewClipbrdRule(QObject *parent = nullptr);
    ~VYNDefaulTableViewClipbrdRule() override;

    bool getIsAllowIntervalSelectOper() const;
    bool getIsAllowShowPasteOption() const;

public Q_SLOTS:
    virtual void queryCanCopyOrCutSlot(const IVYNRecordPtrList &selectedRecs, const VYNTableViewCopyType copyType,
                                       bool &canCopy);
    virtual void onAfterCopyOrCutOperSlot(const IVYNRecordPtrList &selectedRecs, const VYNTableViewCopyType copyType);
    virtual void queryCanPasteSignalSlot(const IVYNRecordPtr &currentRec, const IVYNRecordPtrList &selectedRecs,
                                         const VYNTableViewCopyType copyType, bool &canPaste);
    virtual void doPasteRowOperSlot(const IVYNRecordPtr &currentRec, const IVYNRecordPtrList &selectedRecs,
                                    const VYNTableViewCopyType copyType, IVYNRecordPtrList &results);

protected:
    bool m_bIsAllowIntervalSelectOper = true;
    bool m_bIsAllowShowPasteOption = false;
};
