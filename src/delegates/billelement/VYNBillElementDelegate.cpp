#include "VYNBillElementDelegate.h"

#include "VYNBillElementDelegatePrivate.h"
#include "VYNBillItemColumnOrderDelegate.h"

VYNBillElementDelegate::VYNBillElementDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
    , d(new VYNBillElementDelegatePrivate(*this, model, owner))
{
}

VYNBillElementDelegate::~VYNBillElementDelegate() = default;

void VYNBillElementDelegate::onProjectInfoChanged()
{
    const IVYNRecordPtr root = getRootElement();
    const IVYNRecordPtr info = projectInfoRecord();
    if (root && info)
        root->setAsString(QStringLiteral("Description"), info->asString(QStringLiteral("ProjectName")));
}

IVYNBillItemColumnOrderDelegate *VYNBillElementDelegate::columnOrderDelegate()
{
    return d->columnOrder.get();
}
