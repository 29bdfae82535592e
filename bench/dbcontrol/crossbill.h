#pragma once

// The bill that the cross model and cross grid benchmarks share: 20,000 bill items (200 heads of 99 items each)
// and 10 expand columns, one value per item and column (200,000 detail rows), written straight into a copy of
// the template, and the cross model over it as the bill item grid sets it up.

#include "../benchtemplate.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNSQLiteModel.h"
#include "VYNTableViewHeaderColumn.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

namespace crossbill {

constexpr int HeadCount = 200;
constexpr int ItemsPerHead = 99;
constexpr int ColumnCount = 10;

inline bool exec(sqlite3 *db, const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A copy of the template with the bill written straight into SQLite.
class Bill
{
public:
    Bill()
    {
        path = m_dir.path() + QStringLiteral("/project.db");
        if (!benchtemplate::copyTemplateDatabase(path))
            return;
        sqlite3 *db = nullptr;
        if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return;
        }
        sqlite3_stmt *item = nullptr;
        sqlite3_stmt *column = nullptr;
        sqlite3_stmt *value = nullptr;
        ok = exec(db, "BEGIN")
            && sqlite3_prepare_v2(db, "INSERT INTO BillItem (ItemID, recno, ItemPID, Code) VALUES (?1, ?2, ?3, ?4)",
                                  -1, &item, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db, "INSERT INTO BEExpandColumn (ItemID, recno, Description) VALUES (?1, ?2, ?3)",
                                  -1, &column, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db,
                                  "INSERT INTO BEExpandColumnDetail (recno, BillItemID, ExpandColumnID, Value) "
                                  "VALUES (?1, ?2, ?3, ?4)",
                                  -1, &value, nullptr) == SQLITE_OK;
        for (int c = 1; ok && c <= ColumnCount; ++c) {
            sqlite3_bind_int(column, 1, c);
            sqlite3_bind_int(column, 2, c - 1);
            const QByteArray caption = QByteArray("Column ") + QByteArray::number(c);
            sqlite3_bind_text(column, 3, caption.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(column) == SQLITE_DONE;
            sqlite3_reset(column);
        }
        int id = 0;
        int detailRecno = 0;
        for (int h = 0; ok && h < HeadCount; ++h) {
            const int head = ++id;
            for (int i = 0; ok && i <= ItemsPerHead; ++i) {
                const int current = i == 0 ? head : ++id;
                sqlite3_bind_int(item, 1, current);
                sqlite3_bind_int(item, 2, current - 1);
                if (i == 0)
                    sqlite3_bind_null(item, 3);
                else
                    sqlite3_bind_int(item, 3, head);
                const QByteArray code = QByteArray::number(current);
                sqlite3_bind_text(item, 4, code.constData(), -1, SQLITE_TRANSIENT);
                ok = sqlite3_step(item) == SQLITE_DONE;
                sqlite3_reset(item);
                for (int c = 1; ok && c <= ColumnCount; ++c) {
                    sqlite3_bind_int(value, 1, detailRecno++);
                    sqlite3_bind_int(value, 2, current);
                    sqlite3_bind_int(value, 3, c);
                    sqlite3_bind_double(value, 4, current + c / 10.0);
                    ok = sqlite3_step(value) == SQLITE_DONE;
                    sqlite3_reset(value);
                }
            }
        }
        sqlite3_finalize(item);
        sqlite3_finalize(column);
        sqlite3_finalize(value);
        ok = ok && exec(db, "COMMIT");
        sqlite3_close(db);
    }

    QString path;
    bool ok = false;

private:
    QTemporaryDir m_dir;
};

// The record model over the bill, and the cross model as the bill item grid sets it up.
struct Grid
{
    explicit Grid(const QString &path)
        : db(CreateSQLiteModel(path, false, QString(), QString()))
    {
        if (!db)
            return;
        items = db->findTable(QStringLiteral("BillItem"));
        columns = db->findTable(QStringLiteral("BEExpandColumn"));
        details = db->findTable(QStringLiteral("BEExpandColumnDetail"));
        masterView = items->createView();
        horzView = columns->createView();
        detailView = details->createView();
    }

    std::unique_ptr<VYNCrossDataSourceModel> build()
    {
        std::unique_ptr<VYNCrossDataSourceModel> model(new VYNCrossDataSourceModel);
        model->settings()->addColum(new VYNTableViewHeaderColumn("Code", "Code", NormalCol), false);
        for (int i = 0; i < horzView->recordsCount(); ++i) {
            const IVYNRecordPtr horz = horzView->getRecord(i);
            model->settings()->addColum(new VYNTableViewHeaderColumn(
                                            "Description", horz->asString("Description"), "BEExpandColumn",
                                            horz->id(), "BEExpandColumnDetail", "BillItemID", "ExpandColumnID",
                                            "Value", "GridGroup", -1, ExpandCol),
                                        false);
        }
        model->setMasterView(masterView);
        model->registerHorzAndDetail(new VYNCrossDataModelHorzAndDetailInfo(
            horzView, "Description", detailView, "BillItemID", "ExpandColumnID", "GridGroup", "Value"));
        model->setActive();
        return model;
    }

    std::unique_ptr<IVYNSQLiteModel> db;
    IVYNTable *items = nullptr;
    IVYNTable *columns = nullptr;
    IVYNTable *details = nullptr;
    std::shared_ptr<IVYNTableView> masterView;
    std::shared_ptr<IVYNTableView> horzView;
    std::shared_ptr<IVYNTableView> detailView;
};

} // namespace crossbill
