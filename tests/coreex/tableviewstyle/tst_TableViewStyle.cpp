#include "../gridstyle/gsstestfiles.h"

#include "VYNColumnStyle.h"
#include "VYNTableViewStyle.h"
#include "VYNXMLIOGridStyle.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gsstest;

TEST(TableViewStyle, PushesHeaderNamesWidthsAndVisibilityAndPullsTheUsersLayoutBack)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Plain.gss");
    ASSERT_TRUE(write(file, gss(3, {column("A", {{"Visible", "true"}, {"Width", "70"}}),
                                    column("B", {{"Visible", "false"}, {"Width", "40"}}),
                                    column("C", {{"Visible", "true"}, {"Width", "55"}})})));
    QStandardItemModel model(2, 3);
    QTableView view;
    view.setModel(&model);
    VYNTableViewStyle style(&view);
    VYNXMLIOGridStyle io(file);
    QObject::connect(&style, &VYNGridStyle::readStyle, &io, &VYNXMLIOGridStyle::readStyle);
    QObject::connect(&style, &VYNGridStyle::writeStyle, &io, &VYNXMLIOGridStyle::writeStyle);

    style.loadGridStyle(true);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::EditRole).toString(), QStringLiteral("C"));
    EXPECT_EQ(view.columnWidth(0), 70);
    EXPECT_TRUE(view.isColumnHidden(1));

    // The user moves C first, shows B and widens A.
    view.horizontalHeader()->moveSection(2, 0);
    view.setColumnHidden(1, false);
    view.setColumnWidth(1, 60);
    view.setColumnWidth(0, 90);
    style.saveGridStyle(true);
    style.readData();
    ASSERT_EQ(style.columnStyleCount(), 3);
    EXPECT_EQ(style.columnStyle(0)->fieldName(), QStringLiteral("C"));
    EXPECT_EQ(style.columnStyle(1)->fieldName(), QStringLiteral("A"));
    EXPECT_EQ(style.columnStyle(1)->width(), 90);
    EXPECT_TRUE(style.columnStyle(2)->visible());
    EXPECT_EQ(style.columnStyle(2)->width(), 60);
}
