#include "VYNDefaulTableViewClipbrdRule.h"

VYNDefaulTableViewClipbrdRule::VYNDefaulTableViewClipbrdRule(QObject *) : QObject(nullptr) {}

VYNDefaulTableViewClipbrdRule::~VYNDefaulTableViewClipbrdRule() = default;

bool VYNDefaulTableViewClipbrdRule::getIsAllowIntervalSelectOper() const { return m_bIsAllowIntervalSelectOper; }
bool VYNDefaulTableViewClipbrdRule::getIsAllowShowPasteOption() const { return m_bIsAllowShowPasteOption; }

void VYNDefaulTableViewClipbrdRule::queryCanCopyOrCutSlot(const IVYNRecordPtrList &, const VYNTableViewCopyType,
                                                          bool &canCopy)
{
    canCopy = true;
}

void VYNDefaulTableViewClipbrdRule::onAfterCopyOrCutOperSlot(const IVYNRecordPtrList &, const VYNTableViewCopyType) {}

void VYNDefaulTableViewClipbrdRule::queryCanPasteSignalSlot(const IVYNRecordPtr &, const IVYNRecordPtrList &,
                                                            const VYNTableViewCopyType, bool &canPaste)
{
    canPaste = true;
}

void VYNDefaulTableViewClipbrdRule::doPasteRowOperSlot(const IVYNRecordPtr &, const IVYNRecordPtrList &,
                                                       const VYNTableViewCopyType, IVYNRecordPtrList &)
{
}
