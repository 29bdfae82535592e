#pragma once

#include "../gridstyle/gsstestfiles.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNAbstractTableView.h"
#include "VYNAppController.h"
#include "VYNAppInfo.h"
#include "VYNBillItemTableViewStyle.h"
#include "VYNCWLogin.h"
#include "VYNCollaborator.h"
#include "VYNColumnStyle.h"
#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNCrossDataSourceModelSettings.h"
#include "VYNDefaultItemDataRole.h"
#include "VYNExpandColLocationMgr.h"
#include "VYNMultiHeaderView.h"
#include "VYNProject.h"
#include "VYNTableViewHeaderColumn.h"
#include "VYNTestProject.h"
#include "VYNUser.h"
#include "VYNXMLIOGridStyle.h"
#include "vyntestprint.h"
#include "vyntestsqlite.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include "../controller/coreextestsession.h"

#include <memory>


inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace stylefixture {

// Answers the header's group questions from the style, as a frame's data role does.
class GroupDataRole : public VYNDefaultItemDataRole
{
public:
    VYNGridStyle *style = nullptr;
    VYNCrossDataSourceModel *model = nullptr;

    QVariant getHorzHeaderIcon(int section, VYNTableViewHeaderColumn *column) override
    {
        if (!column || !style || !style->getColumnGroupHeader(column->getOnlyName()).toBool())
            return QVariant();
        QPixmap icon(12, 12);
        icon.fill(Qt::black);
        return icon;
    }
    QVariant getHeaderGroupHeader(int section, Qt::Orientation) override
    {
        VYNTableViewHeaderColumn *column = model ? model->settings()->at(section) : nullptr;
        return column && style ? style->getColumnGroupHeader(column->getOnlyName()) : QVariant(false);
    }
};

// A project with a root bill element and one page, expand columns and a column
// group, a cross grid over its bill items and a ".gss" file in a temporary folder.
class CrossGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isValid());
        ASSERT_TRUE(files.isValid());
        ASSERT_TRUE(vyntest::runScript(database.path(),
                                       QStringLiteral("UPDATE ProjectInfo SET ProjectGuid = '%1', ProjectName = 'Tower';"
                                                      // Keys 1 and 2 are hidden outside the contractor mode.
                                                      "INSERT INTO BEExpandColumn (ItemID, ItemType) VALUES (1, 7), (2, 7);")
                                           .arg(guid)
                                           .toUtf8()));
        project = std::make_unique<VYNProject>(database.path(), true);
        VYNAppControllerTestAccess::setCurrProject(project.get());
        db = project->DatabaseModel();
        ASSERT_TRUE(db);
        IVYNRecordPtr page = add(QStringLiteral("BillElement"), {{"ItemPID", 1}, {"ItemType", 3}});
        pageID = page->id();
        styleFile = files.path() + QStringLiteral("/BillItem.gss");
    }

    void TearDown() override
    {
        style.reset();
        view.reset();
        model.reset();
        masterView.reset();
        horzView.reset();
        detailView.reset();
        VYNAppControllerTestAccess::setCurrProject(nullptr);
        project.reset();
        VYNCollaborator::delInstance();
        qApp->setProperty("CoulumnSortSwitch", QVariant());
        qApp->setProperty("stopMergeGridStyle", QVariant());
    }

    IVYNRecordPtr add(const QString &table, std::initializer_list<QPair<const char *, QVariant>> values)
    {
        IVYNTable *t = db->findTable(table);
        EXPECT_TRUE(t);
        IVYNRecordPtr record = t->newRecord();
        for (const auto &value : values)
            record->setAsVariant(QString::fromLatin1(value.first), value.second);
        EXPECT_TRUE(t->insertRecordEx(-1, record));
        return record;
    }

    IVYNRecordPtr addExpand(int element, int kind, const QString &caption, const QString &front = QString())
    {
        return add(QStringLiteral("BEExpandColumn"),
                   {{"BillElementID", element}, {"ItemType", kind}, {"Description", caption}, {"FrontColumn", front}});
    }

    // A grid group of the page whose detail rows name the columns.
    int addGroup(const QString &caption, const QStringList &columnNames)
    {
        const int id = add(QStringLiteral("GridGroup"), {{"BillElementID", pageID}, {"Description", caption}})->id();
        for (const QString &name : columnNames)
            add(QStringLiteral("GridGroupDetail"), {{"GroupID", id}, {"ColumnName", name}});
        return id;
    }

    void logIn(VYNUser::VYNUserVersion mode) { coreextest::logIn(mode); }

    // The grid with its multi-level header over the bill items, shown offscreen.
    void makeGrid()
    {
        model = std::make_unique<VYNCrossDataSourceModel>();
        IVYNTable *items = db->findTable(QStringLiteral("BillItem"));
        masterView = items->createView();
        horzView = db->findTable(QStringLiteral("BEExpandColumn"))->createView();
        detailView = db->findTable(QStringLiteral("BEExpandColumnDetail"))->createView();
        model->setMasterView(masterView);
        model->registerHorzAndDetail(new VYNCrossDataModelHorzAndDetailInfo(
            horzView, "Description", detailView, "BillItemID", "ExpandColumnID", "GridGroup", "Value"));
        model->setActive();
        dataRole.model = model.get();
        model->registerItemDataRole(&dataRole);
        view = std::make_unique<VYNAbstractTableView>();
        header = new VYNMultiHeaderView(Qt::Horizontal);
        header->setTableView(view.get());
        view->setHorizontalHeader(header);
        view->setModel(model.get());
        view->resize(1600, 300);
        view->show();
    }

    // A bill item style of the page bound to the style file.
    VYNBillItemTableViewStyle *makeStyle(VYNBillItemTableViewStyle::VYNGridShowStyle show =
                                             VYNBillItemTableViewStyle::BillItemView,
                                         int element = -1)
    {
        if (!view)
            makeGrid();
        auto *s = new VYNBillItemTableViewStyle(view.get(), db, element < 0 ? pageID : element, show, &locations);
        io = std::make_unique<VYNXMLIOGridStyle>(styleFile);
        QObject::connect(s, &VYNGridStyle::readStyle, io.get(), &VYNXMLIOGridStyle::readStyle);
        QObject::connect(s, &VYNGridStyle::writeStyle, io.get(), &VYNXMLIOGridStyle::writeStyle);
        style.reset(s);
        dataRole.style = s;
        return s;
    }

    QStringList settingsNames() const
    {
        QStringList names;
        for (int i = 0; i < model->settings()->size(); ++i)
            names << model->settings()->at(i)->getOnlyName();
        return names;
    }

    QStringList styleNames(VYNGridStyle *s) const
    {
        QStringList names;
        for (int i = 0; i < s->columnStyleCount(); ++i)
            names << s->columnStyle(i)->onlyName();
        return names;
    }

    QStringList hiddenNames() const
    {
        QStringList names;
        for (int i = 0; i < model->settings()->size(); ++i) {
            if (view->isColumnHidden(i))
                names << model->settings()->at(i)->getOnlyName();
        }
        return names;
    }

    const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    vyntest::VYNTestProject database;
    QTemporaryDir files;
    QString styleFile;
    std::unique_ptr<VYNProject> project;
    IVYNSQLiteModel *db = nullptr;
    int pageID = 0;
    VYNExpandColLocationMgr locations;
    GroupDataRole dataRole;
    std::unique_ptr<VYNCrossDataSourceModel> model;
    std::shared_ptr<IVYNTableView> masterView;
    std::shared_ptr<IVYNTableView> horzView;
    std::shared_ptr<IVYNTableView> detailView;
    std::unique_ptr<VYNAbstractTableView> view;
    VYNMultiHeaderView *header = nullptr;
    std::unique_ptr<VYNXMLIOGridStyle> io;
    std::unique_ptr<VYNGridStyle> style;
};

} // namespace stylefixture
