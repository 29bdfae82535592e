// Opening the bill item grid of one page as its frame does: 20,000 bill items (200 heads of 99 items each)
// and 30 expand columns with a value per item and column (600,000 detail rows), laid out by a ".gss" file
// that lists twelve normal columns (a folded group of three, two hidden) and the 30 expand columns (five
// of them in a grid group). Timed from preparing the style file to the first paint of the shown grid, with the
// project database open: once with its tables in memory already, once as the first use that reads them.
// The anchors read the same rows and values by plain SQLite and show all 20,000 rows in a QTableView: once
// over a QStandardItemModel filled cell by cell, once over a small table model that answers from the read
// maps (the fairer match, since the cross model also answers cells from loaded records). The grid itself
// shows the 200 heads folded.

#include "../benchtemplate.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "IVYNTableView.h"
#include "VYNAppInfo.h"
#include "VYNBillItemTableViewStyle.h"
#include "VYNCrossDataModelHorzAndDetailInfo.h"
#include "VYNCrossDataSourceModel.h"
#include "VYNCrossTableView.h"
#include "VYNDataSourceModelSettings.h"
#include "VYNExpandColLocationMgr.h"
#include "VYNSQLiteModel.h"
#include "VYNXMLIOGridStyleDelegate.h"

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVector>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <iterator>
#include <memory>

namespace {

constexpr int HeadCount = 200;
constexpr int ItemsPerHead = 99;
constexpr int ExpandCount = 30;
constexpr int GroupedExpandCount = 5;
constexpr int PageID = 2;
constexpr int GridGroupID = 1;
constexpr int GridWidth = 1600;
constexpr int GridHeight = 900;

const char *const NormalColumns[] = {"ItemType", "SN", "Code", "Description", "Unit", "Qty",
                                     "Rate", "AdjRatio", "AdjRate", "Amount", "Remark", "PrintToReport"};

bool exec(sqlite3 *db, const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A copy of the template with a page, its expand columns, a grid group and the bill written straight into SQLite.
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
        ok = exec(db, "BEGIN")
            && exec(db, "INSERT INTO BillElement (ItemID, recno, ItemPID, ItemType, Description) "
                        "VALUES (2, 1, 1, 3, 'Page')")
            && exec(db, "INSERT INTO GridGroup (ItemID, recno, BillElementID, Description) "
                        "VALUES (1, 0, 2, 'Measured')");
        sqlite3_stmt *item = nullptr;
        sqlite3_stmt *column = nullptr;
        sqlite3_stmt *grouped = nullptr;
        sqlite3_stmt *value = nullptr;
        ok = ok
            && sqlite3_prepare_v2(db,
                                  "INSERT INTO BillItem (ItemID, recno, ItemPID, BillElementID, Code, Description, "
                                  "ItemType, Unit, Qty, Rate, Amount) VALUES (?1, ?2, ?3, 2, ?4, ?5, ?6, 'm2', ?7, "
                                  "?8, ?7 * ?8)",
                                  -1, &item, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db,
                                  "INSERT INTO BEExpandColumn (ItemID, recno, BillElementID, ItemType, Description) "
                                  "VALUES (?1, ?2, 2, 0, ?3)",
                                  -1, &column, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db, "INSERT INTO GridGroupDetail (recno, GroupID, ColumnName, isExpandColumn) "
                                      "VALUES (?1, 1, ?2, 1)",
                                  -1, &grouped, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db,
                                  "INSERT INTO BEExpandColumnDetail (recno, BillItemID, ExpandColumnID, Value) "
                                  "VALUES (?1, ?2, ?3, ?4)",
                                  -1, &value, nullptr) == SQLITE_OK;
        // Keys 1 and 2 are hidden outside the contractor mode; the expand columns start above them.
        for (int c = 0; ok && c < ExpandCount; ++c) {
            const int key = expandKey(c);
            sqlite3_bind_int(column, 1, key);
            sqlite3_bind_int(column, 2, c);
            const QByteArray caption = QByteArray("Column ") + QByteArray::number(c + 1);
            sqlite3_bind_text(column, 3, caption.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(column) == SQLITE_DONE;
            sqlite3_reset(column);
            if (ok && c < GroupedExpandCount) {
                sqlite3_bind_int(grouped, 1, c);
                const QByteArray name = expandOnlyName(key).toUtf8();
                sqlite3_bind_text(grouped, 2, name.constData(), -1, SQLITE_TRANSIENT);
                ok = sqlite3_step(grouped) == SQLITE_DONE;
                sqlite3_reset(grouped);
            }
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
                const QByteArray text = QByteArray("Bill item ") + code;
                sqlite3_bind_text(item, 4, code.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(item, 5, text.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(item, 6, i == 0 ? 0 : 1);
                sqlite3_bind_double(item, 7, current % 97 + 0.5);
                sqlite3_bind_double(item, 8, current % 13 + 1.25);
                ok = sqlite3_step(item) == SQLITE_DONE;
                sqlite3_reset(item);
                for (int c = 0; ok && c < ExpandCount; ++c) {
                    sqlite3_bind_int(value, 1, detailRecno++);
                    sqlite3_bind_int(value, 2, current);
                    sqlite3_bind_int(value, 3, expandKey(c));
                    sqlite3_bind_double(value, 4, current + c / 10.0);
                    ok = sqlite3_step(value) == SQLITE_DONE;
                    sqlite3_reset(value);
                }
            }
        }
        sqlite3_finalize(item);
        sqlite3_finalize(column);
        sqlite3_finalize(grouped);
        sqlite3_finalize(value);
        ok = ok && exec(db, "COMMIT");
        sqlite3_close(db);
    }

    static int expandKey(int column) { return column + 3; }
    static QString expandOnlyName(int key) { return QStringLiteral("BEExpandColumnDetail_%1_Value").arg(key); }

    QString path;
    bool ok = false;

private:
    QTemporaryDir m_dir;
};

QString normalColumn(const char *field, bool visible, int width, int group, bool header)
{
    return QStringLiteral("<ColumnStyle><Visible>%1</Visible><Width>%2</Width><GroupID>%3</GroupID>"
                          "<GroupHeader>%4</GroupHeader><ColumnInfo><ColumnType>0</ColumnType>"
                          "<FieldName>%5</FieldName></ColumnInfo></ColumnStyle>")
        .arg(visible ? "true" : "false")
        .arg(width)
        .arg(group)
        .arg(header ? "true" : "false")
        .arg(QString::fromLatin1(field));
}

QString expandColumn(int key, int width, int group)
{
    return QStringLiteral("<ColumnStyle><Visible>true</Visible><Width>%1</Width><GroupID>%2</GroupID>"
                          "<ColumnInfo><ColumnType>1</ColumnType><FieldName>Description</FieldName>"
                          "<HorzTableName>BEExpandColumn</HorzTableName><HorzTablePrimaryKeyID>%3"
                          "</HorzTablePrimaryKeyID><CrossTableName>BEExpandColumnDetail</CrossTableName>"
                          "<CrossTablePointMasterTableFKName>BillItemID</CrossTablePointMasterTableFKName>"
                          "<CrossTablePointHorzTableFKName>ExpandColumnID</CrossTablePointHorzTableFKName>"
                          "<CrossTableFieldName>Value</CrossTableFieldName><GroupTableName>GridGroup"
                          "</GroupTableName></ColumnInfo></ColumnStyle>")
        .arg(width)
        .arg(group)
        .arg(key);
}

// The page's layout: Rate heads a folded group of AdjRatio and AdjRate, Remark and PrintToReport are hidden.
QByteArray styleFileContent()
{
    constexpr int RateGroup = 5;
    QString text = QStringLiteral("<GridStyle version=\"3\"><GroupStyles><GroupStyle><GroupID>%1</GroupID>"
                                  "<GroupStatus>1</GroupStatus><GroupColor/></GroupStyle></GroupStyles>"
                                  "<ColumnStyles>")
                       .arg(RateGroup);
    for (const char *field : NormalColumns) {
        const QByteArray name(field);
        const bool inGroup = name == "Rate" || name == "AdjRatio" || name == "AdjRate";
        const bool hidden = name == "Remark" || name == "PrintToReport";
        text += normalColumn(field, !hidden, 40 + 5 * name.size(), inGroup ? RateGroup : 0, name == "Rate");
    }
    for (int c = 0; c < ExpandCount; ++c)
        text += expandColumn(Bill::expandKey(c), 60 + c % 4 * 10, c < GroupedExpandCount ? GridGroupID : 0);
    return (text + QStringLiteral("</ColumnStyles></GridStyle>")).toUtf8();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Counts the paints of a widget, so that a run waits for the first one.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the view and waits for the first paint of its cells.
bool showAndPaint(QAbstractScrollArea *view)
{
    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    view->resize(GridWidth, GridHeight);
    view->show();
    for (int i = 0; i < 100 && counter.paints == 0; ++i)
        QApplication::processEvents();
    view->viewport()->removeEventFilter(&counter);
    return counter.paints > 0;
}

// The page's style files: a default layout beside the program as an installation has it, and the user's own
// file, written again before every open so that each open prepares and reads the same file.
class StyleFiles
{
public:
    StyleFiles()
        : m_content(styleFileContent())
    {
        VYNAppInfo *info = VYNAppInfo::getInstance();
        m_default = info->appInfoData(aitGssPath) + name + QStringLiteral(".gss");
        m_user = info->appInfoData(aitUserGssPath) + name + key + QStringLiteral(".gss");
        ok = writeFile(m_default, m_content);
    }
    ~StyleFiles()
    {
        QFile::remove(m_default);
        QFile::remove(m_user);
    }

    bool reset() const { return writeFile(m_user, m_content); }

    const QString name = QStringLiteral("BenchBillItemViewStyle");
    const QString key = QStringLiteral("_%1").arg(PageID);
    bool ok = false;

private:
    QByteArray m_content;
    QString m_default;
    QString m_user;
};

struct OpenCounts
{
    int rows = 0;
    int columns = 0;
    int hidden = 0;
    bool painted = false;
};

// Opens the grid as the page's frame does and gives the seconds from preparing the style file to the first paint.
double openGrid(IVYNSQLiteModel *db, const StyleFiles &files, VYNExpandColLocationMgr *locations, OpenCounts &counts)
{
    std::unique_ptr<VYNCrossDataSourceModel> model;
    std::shared_ptr<IVYNTableView> masterView;
    std::shared_ptr<IVYNTableView> horzView;
    std::shared_ptr<IVYNTableView> detailView;
    std::unique_ptr<VYNCrossTableView> view;
    std::unique_ptr<VYNXMLIOGridStyleDelegate> style;

    QElapsedTimer timer;
    timer.start();
    model = std::make_unique<VYNCrossDataSourceModel>();
    masterView = db->findTable(QStringLiteral("BillItem"))->createView();
    horzView = db->findTable(QStringLiteral("BEExpandColumn"))->createView();
    detailView = db->findTable(QStringLiteral("BEExpandColumnDetail"))->createView();
    model->setMasterView(masterView);
    model->registerHorzAndDetail(new VYNCrossDataModelHorzAndDetailInfo(
        horzView, "Description", detailView, "BillItemID", "ExpandColumnID", "GridGroup", "Value"));
    model->setActive();

    view = std::make_unique<VYNCrossTableView>();
    view->setModel(model.get());
    auto *billStyle =
        new VYNBillItemTableViewStyle(view.get(), db, PageID, VYNBillItemTableViewStyle::BillItemView, locations);
    style = std::make_unique<VYNXMLIOGridStyleDelegate>(billStyle, files.name, files.key, false);
    style->loadStyle();
    counts.painted = showAndPaint(view.get());
    const double seconds = timer.nsecsElapsed() / 1e9;

    counts.rows = model->rowCount();
    counts.columns = model->settings()->getColumnCount();
    counts.hidden = 0;
    for (int i = 0; i < counts.columns; ++i)
        counts.hidden += view->isColumnHidden(i) ? 1 : 0;
    // The style goes before its grid, the grid before its model.
    style.reset();
    view.reset();
    model.reset();
    return seconds;
}

void report(benchmark::State &state, const OpenCounts &counts)
{
    state.counters["rows"] = counts.rows;
    state.counters["columns"] = counts.columns;
    state.counters["hidden"] = counts.hidden;
    state.counters["painted"] = counts.painted;
}

std::unique_ptr<IVYNSQLiteModel> openDatabase(const Bill &bill)
{
    return std::unique_ptr<IVYNSQLiteModel>(bill.ok ? CreateSQLiteModel(bill.path, false, QString(), QString())
                                                    : nullptr);
}

// A later open: the project has read the bill's tables into memory already.
void BM_OpenStyledGrid(benchmark::State &state)
{
    Bill bill;
    std::unique_ptr<IVYNSQLiteModel> db = openDatabase(bill);
    StyleFiles files;
    if (!db || !files.ok || !files.reset()) {
        state.SkipWithError("cannot make the bill and its style");
        return;
    }
    VYNExpandColLocationMgr locations;
    OpenCounts counts;
    openGrid(db.get(), files, &locations, counts);
    for (auto _ : state) {
        files.reset();
        state.SetIterationTime(openGrid(db.get(), files, &locations, counts));
    }
    report(state, counts);
}

// The first open after the project is opened: the tables are read from the file on first use.
void BM_OpenStyledGridFirst(benchmark::State &state)
{
    Bill bill;
    StyleFiles files;
    if (!bill.ok || !files.ok) {
        state.SkipWithError("cannot make the bill and its style");
        return;
    }
    OpenCounts counts;
    for (auto _ : state) {
        std::unique_ptr<IVYNSQLiteModel> db = openDatabase(bill);
        if (!db || !files.reset()) {
            state.SkipWithError("cannot open the bill");
            break;
        }
        VYNExpandColLocationMgr locations;
        state.SetIterationTime(openGrid(db.get(), files, &locations, counts));
    }
    report(state, counts);
}

// The bill as plain SQLite gives it: items in order with their normal fields, and per expand column a map
// from item to value.
struct PlainBill
{
    QVector<int> ids;
    QVector<QVector<QVariant>> normal;
    QVector<QHash<int, double>> values;
};

bool readPlain(sqlite3 *db, PlainBill &bill)
{
    sqlite3_stmt *items = nullptr;
    sqlite3_stmt *values = nullptr;
    const bool prepared =
        sqlite3_prepare_v2(db,
                           "SELECT ItemID, ItemType, SN, Code, Description, Unit, Qty, Rate, AdjRatio, AdjRate, "
                           "Amount, Remark, PrintToReport FROM BillItem WHERE BillElementID = ?1 ORDER BY recno",
                           -1, &items, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT BillItemID, ExpandColumnID, Value FROM BEExpandColumnDetail", -1, &values,
                              nullptr) == SQLITE_OK;
    if (prepared) {
        sqlite3_bind_int(items, 1, PageID);
        while (sqlite3_step(items) == SQLITE_ROW) {
            bill.ids.append(sqlite3_column_int(items, 0));
            QVector<QVariant> row;
            row.reserve(int(std::size(NormalColumns)));
            for (int c = 1; c <= int(std::size(NormalColumns)); ++c) {
                switch (sqlite3_column_type(items, c)) {
                case SQLITE_NULL:
                    row.append(QVariant());
                    break;
                case SQLITE_INTEGER:
                case SQLITE_FLOAT:
                    row.append(sqlite3_column_double(items, c));
                    break;
                default:
                    row.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(items, c))));
                }
            }
            bill.normal.append(row);
        }
        // One pass over the values: the table has no index on the column key.
        bill.values.resize(ExpandCount);
        while (sqlite3_step(values) == SQLITE_ROW) {
            const int column = sqlite3_column_int(values, 1) - Bill::expandKey(0);
            if (column >= 0 && column < ExpandCount)
                bill.values[column].insert(sqlite3_column_int(values, 0), sqlite3_column_double(values, 2));
        }
    }
    sqlite3_finalize(items);
    sqlite3_finalize(values);
    return prepared;
}

QVariant plainCell(const PlainBill &bill, int row, int column)
{
    const int normalCount = int(std::size(NormalColumns));
    if (column < normalCount)
        return bill.normal.at(row).at(column);
    const auto &values = bill.values.at(column - normalCount);
    const auto it = values.constFind(bill.ids.at(row));
    return it == values.constEnd() ? QVariant() : QVariant(*it);
}

// The same widths and hidden columns as the style file gives the grid.
void layOut(QTableView *view)
{
    const int normalCount = int(std::size(NormalColumns));
    for (int c = 0; c < normalCount; ++c) {
        const QByteArray name(NormalColumns[c]);
        view->setColumnWidth(c, 40 + 5 * name.size());
        view->setColumnHidden(c, name == "Remark" || name == "PrintToReport");
    }
    for (int c = 0; c < ExpandCount; ++c)
        view->setColumnWidth(normalCount + c, 60 + c % 4 * 10);
}

// Answers cells from the read maps, as the cross model answers them from loaded records.
class PlainModel : public QAbstractTableModel
{
public:
    explicit PlainModel(const PlainBill &bill) : m_bill(bill) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_bill.ids.size();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(std::size(NormalColumns)) + ExpandCount;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        return plainCell(m_bill, index.row(), index.column());
    }

private:
    const PlainBill &m_bill;
};

sqlite3 *openPlain(const Bill &bill)
{
    sqlite3 *db = nullptr;
    if (!bill.ok || sqlite3_open(QFile::encodeName(bill.path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void BM_OpenStandardItemAnchor(benchmark::State &state)
{
    Bill bill;
    sqlite3 *db = openPlain(bill);
    if (!db) {
        state.SkipWithError("cannot open the bill");
        return;
    }
    bool painted = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        PlainBill plain;
        readPlain(db, plain);
        const int columnCount = int(std::size(NormalColumns)) + ExpandCount;
        auto model = std::make_unique<QStandardItemModel>(plain.ids.size(), columnCount);
        for (int r = 0; r < plain.ids.size(); ++r) {
            for (int c = 0; c < columnCount; ++c) {
                auto *item = new QStandardItem;
                item->setData(plainCell(plain, r, c), Qt::DisplayRole);
                model->setItem(r, c, item);
            }
        }
        auto view = std::make_unique<QTableView>();
        view->setModel(model.get());
        layOut(view.get());
        painted = showAndPaint(view.get());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        view.reset();
    }
    sqlite3_close(db);
    state.counters["painted"] = painted;
}

void BM_OpenTableModelAnchor(benchmark::State &state)
{
    Bill bill;
    sqlite3 *db = openPlain(bill);
    if (!db) {
        state.SkipWithError("cannot open the bill");
        return;
    }
    bool painted = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        PlainBill plain;
        readPlain(db, plain);
        PlainModel model(plain);
        QTableView view;
        view.setModel(&model);
        layOut(&view);
        painted = showAndPaint(&view);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    sqlite3_close(db);
    state.counters["painted"] = painted;
}

} // namespace

BENCHMARK(BM_OpenStyledGrid)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);
BENCHMARK(BM_OpenStyledGridFirst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);
BENCHMARK(BM_OpenStandardItemAnchor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);
BENCHMARK(BM_OpenTableModelAnchor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);

int main(int argc, char **argv)
{
    // The grids need a GUI application; benchmarks run without a display, and the style files they write
    // must not land in the user's home.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return EXIT_FAILURE;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit() + '/' + name);
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
