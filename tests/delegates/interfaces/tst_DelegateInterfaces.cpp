#include "delegatetesthelpers.h"

#include "IVYNBasePricingItemDelegate.h"
#include "IVYNBillElementDelegate.h"
#include "IVYNBillItemColumnOrderDelegate.h"
#include "IVYNBillItemDelegate.h"
#include "IVYNCellStyleDelegate.h"
#include "IVYNETenderDelegate.h"
#include "IVYNEtenderReportDelegate.h"
#include "IVYNEtenderReportStyleDelegate.h"
#include "IVYNJOVDelegate.h"
#include "IVYNManualDelegate.h"
#include "IVYNPricingElementDelegate.h"
#include "IVYNPricingItemDelegate.h"
#include "IVYNProjectDelegates.h"
#include "IVYNRefBillItemDelegate.h"
#include "IVYNSORAnalysisPricingItemDelegate.h"
#include "IVYNSORItemReferenceMarkDelegate.h"
#include "IVYNSubConDelegate.h"
#include "IVYNSummaryIemDelegate.h"
#include "VYNBusinessDelegate.h"
#include "VYNBusinessDelegates.h"
#include "VYNTextStyleSet.h"
#include "vyndelegateid.h"

#include <type_traits>

using delegatetest::ProjectFixture;

namespace {

// The project operations every project delegate shares, answered plainly.
class PlainProjectDelegate : public VYNBusinessDelegate, public virtual IVYNProjectDelegate
{
public:
    using VYNBusinessDelegate::VYNBusinessDelegate;

    IVYNRecordPtr projectInfoRecord() override { return findRecordById("ProjectInfo", 1); }
    IVYNRecordPtr findProjectInfoByGuid(const QString &) override { return {}; }
    QString projectGuid() override { return {}; }
    void setProjectName(const QString &) override {}
    IVYNRecordPtr findRecordByRecno(const QString &, int) override { return {}; }
    bool loadTextStyles(int, VYNTextStyleSet *) override { return false; }
    QString formatFloatValue(floatformating::VYNItemType, double, const IVYNRecordPtr &, bool, bool) override
    {
        return {};
    }
    IVYNRecordPtr floatFormatingRecord(floatformating::VYNItemType) override { return {}; }
    QMap<floatformating::VYNItemType, IVYNRecordPtr> floatFormatingRecords() override { return {}; }
    IVYNRecordPtr findResourceByCode(const QString &, bool) override { return {}; }
    QString generateResourceCode(const QString &) override { return {}; }
    QString uniqueCodeWithSuffix(const QString &) override { return {}; }
    double recalcProjectAmount() override { return 0; }
    QString projectAmountText() override { return {}; }
    double projectAmount() override { return 0; }
    IVYNRecordPtr obtainExternalProject(IVYNProjectDelegate *) override { return {}; }
    IVYNRecordPtr findExternalProject(const QString &) override { return {}; }
    void removeExternalProject(const IVYNRecordPtr &) override {}
    void removeExternalProjectByGuid(const QString &) override {}
    void removeExternalProjectById(int) override {}
    int projectKind() override { return 1; }
    int projectType() override { return 0; }
    int projectState() override { return 0; }
    void setProjectState(projectinfo::VYNProjectState) override {}
    IVYNRecordPtr addProjectInfoDetail(const QString &, const QString &, int) override { return {}; }
    bool setProjectInfoDetailValue(int, const QString &, const QVariant &) override { return false; }
    void removeProjectInfoDetail(int) override {}
    IVYNRecordList projectInfoDetails() override { return {}; }
    VYNFloatFormating floatFormating(floatformating::VYNItemType) override { return {}; }
    int calcMode(floatformating::VYNItemType) override { return 1; }
    int itemTypeOf(const IVYNRecordPtr &) override { return 0; }
    int externalProjectItemType(int) override { return 0; }
};

// One object behind two delegate interfaces, as the bill element delegate is.
class TwoFacedDelegate : public PlainProjectDelegate,
                         public IVYNCellStyleDelegate,
                         public IVYNSORItemReferenceMarkDelegate
{
public:
    using PlainProjectDelegate::PlainProjectDelegate;

    IVYNRecordPtr newCellStyle() override { return {}; }
    void removeCellStyle(int) override {}
    void clearCellStyles() override {}
    IVYNRecordPtr findCellStyle(int, int, const QString &, int) override { return {}; }
    void cacheCellStyle(const IVYNRecordPtr &, bool) override {}
    void rebuild() override {}
    void clear() override {}
    bool hasBQReferenced(const int &) override { return false; }
    bool hasBURReferenced(const int &) override { return false; }
};

class InterfaceRegistry : public VYNBusinessDelegates
{
public:
    using VYNBusinessDelegates::VYNBusinessDelegates;

    template <class T>
    T *as(int id)
    {
        return dynamic_cast<T *>(delegate(id));
    }

protected:
    VYNBusinessDelegate *createDelegate(int id) override
    {
        if (id == vyndelegateid::CellStyle)
            return new TwoFacedDelegate(model(), this);
        return VYNBusinessDelegates::createDelegate(id);
    }
};

template <class... T>
constexpr bool allAbstractWithVirtualDestructor()
{
    return ((std::is_abstract<T>::value && std::has_virtual_destructor<T>::value) && ...);
}

template <class... T>
constexpr bool allProjectDelegates()
{
    return (std::is_base_of<IVYNProjectDelegate, T>::value && ...);
}

} // namespace

static_assert(allAbstractWithVirtualDestructor<
                  IVYNBusinessDelegate, IVYNProjectDelegate, IVYNBillElementDelegate, IVYNETenderDelegate,
                  IVYNBillItemDelegate, IVYNSummaryIemDelegate, IVYNPricingItemDelegate, IVYNBasePricingItemDelegate,
                  IVYNPricingElementDelegate, IVYNJOVDelegate, IVYNSubConDelegate, IVYNCellStyleDelegate,
                  IVYNEtenderReportDelegate, IVYNEtenderReportStyleDelegate, IVYNManualDelegate,
                  IVYNRefBillItemDelegate, IVYNSORAnalysisPricingItemDelegate, IVYNSORItemReferenceMarkDelegate,
                  IVYNBillItemColumnOrderDelegate, IVYNProjectDelegates>(),
              "every delegate interface is abstract and deleted through a virtual destructor");
static_assert(allProjectDelegates<IVYNBillElementDelegate, IVYNETenderDelegate, IVYNBillItemDelegate,
                                  IVYNSummaryIemDelegate, IVYNPricingItemDelegate, IVYNBasePricingItemDelegate,
                                  IVYNPricingElementDelegate, IVYNJOVDelegate, IVYNSubConDelegate,
                                  IVYNCellStyleDelegate, IVYNEtenderReportStyleDelegate, IVYNManualDelegate,
                                  IVYNRefBillItemDelegate, IVYNSORAnalysisPricingItemDelegate,
                                  IVYNSORItemReferenceMarkDelegate, IVYNBillItemColumnOrderDelegate>(),
              "the delegate interfaces answer the project operations");
static_assert(!std::is_base_of<IVYNBusinessDelegate, IVYNEtenderReportDelegate>::value,
              "the report refresh interface stands alone");

using DelegateInterfaceTest = ProjectFixture;

// A delegate behind two interfaces holds one project part: both casts reach the same object.
TEST_F(DelegateInterfaceTest, RegistryHandsOutOneDelegateUnderEachOfItsInterfaces)
{
    InterfaceRegistry registry(m_model.get());
    auto *cellStyles = registry.as<IVYNCellStyleDelegate>(vyndelegateid::CellStyle);
    auto *marks = registry.as<IVYNSORItemReferenceMarkDelegate>(vyndelegateid::CellStyle);
    ASSERT_NE(cellStyles, nullptr);
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(static_cast<IVYNProjectDelegate *>(cellStyles), static_cast<IVYNProjectDelegate *>(marks));
    EXPECT_EQ(static_cast<IVYNBusinessDelegate *>(cellStyles), static_cast<IVYNBusinessDelegate *>(marks));
    EXPECT_EQ(dynamic_cast<VYNBusinessDelegate *>(marks), registry.delegate(vyndelegateid::CellStyle));
    EXPECT_EQ(registry.as<IVYNBillItemDelegate>(vyndelegateid::CellStyle), nullptr);

    // The shared project part answers through either interface.
    EXPECT_EQ(marks->projectInfoRecord(), cellStyles->findRecordById("ProjectInfo", 1));
    EXPECT_NE(cellStyles->projectInfoRecord(), nullptr);

    // An id the registry has no class for gives a plain delegate that no interface cast accepts.
    EXPECT_EQ(registry.as<IVYNProjectDelegate>(vyndelegateid::BillElement), nullptr);
    EXPECT_NE(registry.delegate(vyndelegateid::BillElement), nullptr);
}
