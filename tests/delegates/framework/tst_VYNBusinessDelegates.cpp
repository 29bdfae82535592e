#include "delegatetesthelpers.h"

#include "IVYNAnalyzeDelegates.h"
#include "IVYNBillItemAnalyzeDelegate.h"
#include "VYNBusinessDelegate.h"
#include "VYNBusinessDelegates.h"
#include "VYNFieldEx.h"
#include "VYNRecordListItem.h"

#include <QVector>

using delegatetest::ProjectFixture;

namespace {

// Counts its initialisations and notes its destruction.
class CountingDelegate : public VYNBusinessDelegate, public virtual IVYNAnalyzeDelegate
{
public:
    CountingDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner, int id, QVector<int> *destroyed)
        : VYNBusinessDelegate(model, owner)
        , m_id(id)
        , m_destroyed(destroyed)
    {
    }
    ~CountingDelegate() override { m_destroyed->append(m_id); }
    void initDelegate() override
    {
        ++initialised;
        if (m_id == 5)
            selfRequest = owner()->delegate(5);
    }

    int initialised = 0;
    VYNBusinessDelegate *selfRequest = reinterpret_cast<VYNBusinessDelegate *>(1);

private:
    int m_id;
    QVector<int> *m_destroyed;
};

// Ids 1 to 5 are counting delegates, id 7 cannot be made, others are plain.
class CountingRegistry : public VYNBusinessDelegates
{
public:
    CountingRegistry(IVYNSQLiteModel *model, QVector<int> *destroyed)
        : VYNBusinessDelegates(model)
        , m_destroyed(destroyed)
    {
    }

protected:
    VYNBusinessDelegate *createDelegate(int id) override
    {
        ++created;
        if (id >= 1 && id <= 5)
            return new CountingDelegate(model(), this, id, m_destroyed);
        if (id == 7)
            return nullptr;
        return VYNBusinessDelegates::createDelegate(id);
    }

public:
    int created = 0;

private:
    QVector<int> *m_destroyed;
};

} // namespace

using DelegateRegistryTest = ProjectFixture;

TEST_F(DelegateRegistryTest, MakesEachDelegateOnItsFirstRequestAndDeletesThemInIdOrder)
{
    QVector<int> destroyed;
    {
        CountingRegistry registry(m_model.get(), &destroyed);
        EXPECT_EQ(registry.created, 0);
        VYNBusinessDelegate *three = registry.delegate(3);
        VYNBusinessDelegate *one = registry.delegate(1);
        EXPECT_EQ(registry.delegate(3), three);
        EXPECT_EQ(registry.created, 2);
        EXPECT_EQ(static_cast<CountingDelegate *>(three)->initialised, 1);
        EXPECT_EQ(static_cast<CountingDelegate *>(one)->initialised, 1);
        EXPECT_EQ(three->model(), m_model.get());
        EXPECT_EQ(three->owner(), &registry);

        // Handed out cast to an interface: a plain delegate does not pass the cast.
        EXPECT_NE(dynamic_cast<IVYNAnalyzeDelegate *>(three), nullptr);
        VYNBusinessDelegate *plain = registry.delegate(9);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(dynamic_cast<IVYNAnalyzeDelegate *>(plain), nullptr);

        EXPECT_EQ(registry.delegate(7), nullptr);
        EXPECT_EQ(registry.delegate(7), nullptr);
        EXPECT_EQ(registry.created, 5) << "a delegate that could not be made is asked for again";
        EXPECT_TRUE(destroyed.isEmpty());
        registry.delegate(2);
    }
    EXPECT_EQ(destroyed, (QVector<int>{1, 2, 3}));
}

TEST_F(DelegateRegistryTest, InitialisationAskingForItsOwnIdEnds)
{
    QVector<int> destroyed;
    CountingRegistry registry(m_model.get(), &destroyed);
    auto *five = static_cast<CountingDelegate *>(registry.delegate(5));
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->selfRequest, nullptr);
    EXPECT_EQ(five->initialised, 1);
    EXPECT_EQ(registry.delegate(5), five);
}

TEST_F(DelegateRegistryTest, AnalysisRegistryHandsOutItsBillItemDelegate)
{
    std::unique_ptr<IVYNAnalyzeDelegates> registry(CreateAnalyzeDelegates(m_model.get()));
    IVYNBillItemAnalyzeDelegate *billItems = registry->billItemAnalyzeDelegate();
    ASSERT_NE(billItems, nullptr);
    EXPECT_EQ(registry->billItemAnalyzeDelegate(), billItems);
    EXPECT_EQ(billItems->findTable("BillElement"), m_model->findTable("BillElement"));

    auto *base = dynamic_cast<VYNBusinessDelegates *>(registry.get());
    ASSERT_NE(base, nullptr);
    VYNBusinessDelegate *generic = base->delegate(3);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(dynamic_cast<IVYNAnalyzeDelegate *>(generic), nullptr);
    EXPECT_EQ(dynamic_cast<IVYNBillItemAnalyzeDelegate *>(generic), nullptr);
}

using BusinessDelegateTest = ProjectFixture;

TEST_F(BusinessDelegateTest, CreatesRecordsFromItems)
{
    VYNBusinessDelegate delegate(m_model.get(), nullptr);
    IVYNTable *elements = table("BillElement");

    VYNRecordListItem bill("BillElement");
    bill.setAsInteger("ItemType", 1);
    bill.setAsInteger("ItemPID", 1);
    bill.setAsString("Description", QString::fromUtf8("章"));
    const IVYNRecordPtr appended = delegate.appendRecordItem(bill);
    ASSERT_TRUE(appended);
    EXPECT_EQ(appended->recno(), elements->recordsCount() - 1);
    EXPECT_EQ(elements->findByID(appended->id()), appended);
    EXPECT_EQ(appended->asString("Description"), QString::fromUtf8("章"));

    const IVYNRecordPtr first = delegate.insertRecordItem(0, bill);
    EXPECT_EQ(first->recno(), 0);
    EXPECT_EQ(delegate.insertRecordItemEx(1, bill, false)->recno(), 1);

    const int before = elements->recordsCount();
    VYNRecordListItem missing("NoSuchTable");
    missing.setAsInteger("ItemType", 1);
    EXPECT_EQ(delegate.appendRecordItem(missing), nullptr);
    EXPECT_EQ(delegate.insertRecordItem(0, missing), nullptr);
    EXPECT_EQ(elements->recordsCount(), before);
}

TEST_F(BusinessDelegateTest, FindsRecordsById)
{
    VYNBusinessDelegate delegate(m_model.get(), nullptr);
    EXPECT_EQ(delegate.findRecordById("BillElement", 0), nullptr);
    EXPECT_EQ(delegate.findRecordById("BillElement", -3), nullptr);
    EXPECT_EQ(delegate.findRecordById("NoSuchTable", 1), nullptr);
    EXPECT_EQ(delegate.findRecordById("BillElement", 1), table("BillElement")->findByID(1));
    EXPECT_EQ(delegate.findTable("NoSuchTable"), nullptr);
}

TEST_F(BusinessDelegateTest, CopiesAFieldValueUnlessTheFieldIsNull)
{
    VYNBusinessDelegate delegate(m_model.get(), nullptr);
    const IVYNRecordPtr root = table("BillElement")->findByID(1);
    const IVYNRecordPtr target = table("BEExpandColumn")->newRecord();
    target->setAsString("Description", "kept");

    delegate.copyFieldValueToRecord(std::make_shared<VYNFieldEx>(root, QStringLiteral("ProjectID")), target,
                                    "BillElementID");
    EXPECT_EQ(target->asInteger("BillElementID", false), 1);
    delegate.copyFieldValueToRecord(std::make_shared<VYNFieldEx>(root, QStringLiteral("ItemPID")), target,
                                    "Description");
    EXPECT_EQ(target->asString("Description"), "kept");
    delegate.copyFieldValueToRecord(IVYNFieldPtr(), target, "Description");
    EXPECT_EQ(target->asString("Description"), "kept");
}
