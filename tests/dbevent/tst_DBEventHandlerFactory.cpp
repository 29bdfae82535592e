#include "sqlitetesthelpers.h"

#include "IVYNTableObserver.h"
#include "VYNDBEventHandler.h"
#include "VYNDBEventHandlerFactory.h"

using namespace vyntest;

namespace {

class NullObserver : public IVYNTableObserver
{
};

const QByteArray s_projectTables = R"(
CREATE TABLE Report (ID INTEGER PRIMARY KEY AUTOINCREMENT, recno INTEGER, FileName TEXT, MD5 TEXT);
CREATE TABLE ETender (ID INTEGER PRIMARY KEY AUTOINCREMENT, recno INTEGER, FileName TEXT, MD5 TEXT);
CREATE TABLE SCItem (ID INTEGER PRIMARY KEY AUTOINCREMENT, recno INTEGER);
)";

QString handlerInfo(IVYNSQLiteModel *model, const char *table)
{
    return model->findTable(QString::fromLatin1(table))->getEventHandlerInfo().value(QStringLiteral("VYNDBEventHandler"));
}

} // namespace

TEST(DBEventHandlerFactory, BuildsTheCatalogueEntries)
{
    TestDatabase db(QStringLiteral("billitems.sql"), s_projectTables);
    auto model = db.open();
    NullObserver observer;
    {
        std::unique_ptr<VYNDBEventHandler> attach(
            VYNDBEventHandlerFactory::createEventHandler(model.get(), &observer, VYNDBEventHandlerFactory::Project, VYNDBEventHandlerFactory::ProjectAttachments));
        ASSERT_NE(attach, nullptr);
        EXPECT_EQ(attach->GetHandlerType(), AlwaysHandler);
        EXPECT_EQ(handlerInfo(model.get(), "Report"), QStringLiteral("AfterInsert,AfterDelete"));
        EXPECT_EQ(handlerInfo(model.get(), "ETender"), QStringLiteral("AfterInsert,AfterDelete"));
        EXPECT_EQ(handlerInfo(model.get(), "BillItem"), QString());
    }
    EXPECT_EQ(handlerInfo(model.get(), "Report"), QString());

    // The same table twice: the two masks add up.
    std::unique_ptr<VYNDBEventHandler> delegate(
        VYNDBEventHandlerFactory::createEventHandler(model.get(), &observer, VYNDBEventHandlerFactory::BillItem, VYNDBEventHandlerFactory::BillItemDelegate));
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(handlerInfo(model.get(), "BillItem"), QStringLiteral("AfterInsert,AfterDelete,AfterMove,BeforeUpdate,AfterUpdate"));
    EXPECT_EQ(handlerInfo(model.get(), "SCItem"), QStringLiteral("AfterDelete"));

    std::unique_ptr<VYNDBEventHandler> checkOut(
        VYNDBEventHandlerFactory::createEventHandler(model.get(), &observer, VYNDBEventHandlerFactory::BillElement, VYNDBEventHandlerFactory::CheckInOut));
    ASSERT_NE(checkOut, nullptr);
    EXPECT_EQ(checkOut->GetHandlerType(), NormalHandler);
}

TEST(DBEventHandlerFactory, RefusesTypesOutsideTheirGroup)
{
    TestDatabase db(QStringLiteral("billitems.sql"), s_projectTables);
    auto model = db.open();
    NullObserver observer;
    const struct {
        int group;
        int type;
    } cases[] = {{1, 9}, {6, 3}, {6, 19}, {0, 3}, {9, 3}, {2, 3}};
    for (const auto &c : cases) {
        EXPECT_EQ(VYNDBEventHandlerFactory::createEventHandler(model.get(), &observer, VYNDBEventHandlerFactory::VYNDBEventHandlerGroup(c.group),
                                                               VYNDBEventHandlerFactory::VYNDBEventHandlerType(c.type)),
                  nullptr)
            << c.group << "/" << c.type;
    }
    EXPECT_EQ(handlerInfo(model.get(), "Report"), QString());
}
