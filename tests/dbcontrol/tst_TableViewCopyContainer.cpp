#include "VYNAbstractCellInfo.h"
#include "VYNAbstractCellsInfo.h"
#include "VYNTableViewCopyContainer.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

// Writes its name into a shared log when told; may run an action then.
class Observer : public IVYNTableViewCopyObserver
{
public:
    Observer(QString name, QStringList &log)
        : name(std::move(name))
        , log(log)
    {
    }

    void receiveMsg(QObject *sender, bool copying) override
    {
        log << QStringLiteral("%1:%2:%3").arg(name, sender ? sender->objectName() : QString()).arg(copying);
        if (action)
            action();
    }

    QString name;
    QStringList &log;
    std::function<void()> action;
};

// A cell that tells when it goes away.
class CountedCell : public VYNAbstractCellInfo
{
public:
    CountedCell(const QString &field, int &alive)
        : VYNAbstractCellInfo(nullptr, field)
        , alive(alive)
    {
        ++alive;
    }
    ~CountedCell() override { --alive; }
    int &alive;
};

} // namespace

TEST(VYNTableViewCopyContainer, KeepsEachObserverOnceAndSkipsNulls)
{
    QStringList log;
    Observer a("a", log);
    Observer b("b", log);
    VYNTableViewCopyContainer container(nullptr);
    QObject grid;
    grid.setObjectName("grid");

    container.notifyChanged(&grid, true);
    EXPECT_TRUE(log.isEmpty());

    container.addObserver(&a);
    container.addObserver(&a);
    container.addObserver(nullptr);
    container.addObserver(&b);
    container.notifyChanged(&grid, true);
    EXPECT_EQ(log, QStringList({"a:grid:1", "b:grid:1"}));

    log.clear();
    container.removeObserver(&a);
    container.removeObserver(&a);
    container.notifyChanged(&grid, false);
    EXPECT_EQ(log, QStringList({"b:grid:0"}));
}

TEST(VYNTableViewCopyContainer, ChangesDuringANotificationShiftTheWalk)
{
    QStringList log;
    Observer a("a", log);
    Observer b("b", log);
    Observer c("c", log);
    Observer late("late", log);
    VYNTableViewCopyContainer container(nullptr);
    container.addObserver(&a);
    container.addObserver(&b);
    container.addObserver(&c);

    // a leaves while told, so b slides into its place and is passed over;
    // an observer added meanwhile is told in the same pass.
    a.action = [&] {
        container.removeObserver(&a);
        container.addObserver(&late);
    };
    container.notifyChanged(nullptr, true);
    EXPECT_EQ(log, QStringList({"a::1", "c::1", "late::1"}));
}

TEST(VYNAbstractCellsInfo, OwnsItsCellsAndListsTheirFields)
{
    int alive = 0;
    {
        VYNAbstractCellsInfo cells;
        cells.append(new CountedCell("Qty", alive));
        cells.append(new CountedCell("Code", alive));
        cells.append(new CountedCell("Qty", alive));
        EXPECT_EQ(cells.count(), 3);
        EXPECT_EQ(cells.at(1)->fieldName(), QStringLiteral("Code"));
        EXPECT_EQ(cells.fieldNames(), QSet<QString>({"Qty", "Code"}));
        EXPECT_EQ(alive, 3);
    }
    EXPECT_EQ(alive, 0);
    static_assert(!std::is_copy_constructible<VYNAbstractCellsInfo>::value, "a cell set is never copied");
}
