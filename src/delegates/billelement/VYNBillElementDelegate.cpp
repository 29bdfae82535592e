#include "VYNBillElementDelegate.h"

#include "IVYNBillItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "VYNBillData.h"
#include "VYNBillExpandColumnData.h"
#include "VYNBillItemColumnOrderDelegate.h"

#include <memory>

VYNBillElementDelegate::VYNBillElementDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner)
    : VYNProjectDelegate(model, owner)
{
    std::unique_ptr<VYNBillItemColumnOrderDelegate> columnOrder(new VYNBillItemColumnOrderDelegate(model, owner));
    std::unique_ptr<VYNBillData> billData(new VYNBillData(model));
    std::unique_ptr<VYNBillExpandColumnData> expandColumns(new VYNBillExpandColumnData(model, billData.get()));
    std::unique_ptr<QSet<int>> removing(new QSet<int>);
    m_columnOrderDelegate = columnOrder.release();
    m_billData = billData.release();
    m_billExpandColumnData = expandColumns.release();
    m_removingElementIds = removing.release();
}

VYNBillElementDelegate::~VYNBillElementDelegate()
{
    delete m_columnOrderDelegate;
    m_eTenderAmountObjects.clear();
    clearFSSectionKeys();
    m_fsSectionGroups.clear();
    delete m_billExpandColumnData;
    delete m_billData;
    m_removingElementIds->clear();
    delete m_removingElementIds;
}

void VYNBillElementDelegate::onProjectInfoChanged()
{
    const IVYNRecordPtr root = getRootElement();
    const IVYNRecordPtr info = projectInfoRecord();
    if (root && info)
        root->setAsString(QStringLiteral("Description"), info->asString(QStringLiteral("ProjectName")));
}

IVYNBillItemDelegate *VYNBillElementDelegate::billItems() const
{
    IVYNProjectDelegates *registry = projectDelegatesInterface();
    return registry ? registry->billItemDelegate() : nullptr;
}

IVYNTable *VYNBillElementDelegate::table(const QString &name)
{
    return findTable(name);
}

IVYNBillItemColumnOrderDelegate *VYNBillElementDelegate::columnOrderDelegate()
{
    return m_columnOrderDelegate;
}
