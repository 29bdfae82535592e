#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

// A bill with its head row and count priced bill items, written straight into a project database.
namespace benchbill {

inline void writeBillItems(const QString &database, const char *firstStatements, int count)
{
    sqlite3 *db = nullptr;
    sqlite3_open(database.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, firstStatements, nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "INSERT INTO BillElement (ItemID, recno, ItemPID, ItemType, Description) VALUES (2, 1, 1, 1, 'Bill');"
                 "INSERT INTO BillItem (ItemID, recno, ItemType, BillElementID) VALUES (2, 0, 5, 2);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO BillItem (ItemID, recno, ItemPID, BillElementID, ItemType, RateType, "
                       "Description, Unit, Qty, QtyExpr, Rate) VALUES (?, ?, 2, 2, 1, 0, ?, 'm2', ?, ?, ?)",
                       -1, &insert, nullptr);
    for (int i = 0; i < count; ++i) {
        const QByteArray description = "Item " + QByteArray::number(i);
        const QByteArray qty = QByteArray::number(i % 97 + 1);
        sqlite3_bind_int(insert, 1, i + 3);
        sqlite3_bind_int(insert, 2, i + 1);
        sqlite3_bind_text(insert, 3, description.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 4, qty.toDouble());
        sqlite3_bind_text(insert, 5, qty.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 6, 12.5 + i % 13);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

} // namespace benchbill
