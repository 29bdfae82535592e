#include "IKVDXlsWorkbook.h"
#include "KVDXlsDataSource.h"
#include "kvdxls.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QApplication>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

const int kRows = 20000;
const int kColumns = 20;

// A bill-like sheet: a code, a description and figures, some formatted.
QString writeBook(const QString &path)
{
    lxw_workbook *wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Bill");
    lxw_format *money = workbook_add_format(wb);
    format_set_num_format(money, "#,##0.00");
    for (int row = 0; row < kRows; ++row) {
        const QByteArray code = "B" + QByteArray::number(row);
        worksheet_write_string(ws, lxw_row_t(row), 0, code.constData(), nullptr);
        worksheet_write_string(ws, lxw_row_t(row), 1, "Excavate trench not exceeding 1.5 m deep", nullptr);
        for (int col = 2; col < kColumns; ++col)
            worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), row * 0.5 + col, col % 2 ? money : nullptr);
    }
    workbook_close(wb);
    return path;
}

void BM_LoadAndReadEveryCell(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = writeBook(dir.filePath(QStringLiteral("bill.xlsx")));
    qint64 characters = 0;
    for (auto _ : state) {
        IKVDXlsWorkbook *workbook = loadXlsFile(file);
        if (!workbook) {
            state.SkipWithError("the workbook did not load");
            return;
        }
        KVDXlsDataSource source(workbook, 0);
        workbook->Release();
        for (int row = 0; row < source.rowCount(); ++row) {
            for (int col = 0; col < source.columnCount(); ++col)
                characters += source.displayData(row, col).toString().size();
        }
    }
    benchmark::DoNotOptimize(characters);
}

} // namespace

BENCHMARK(BM_LoadAndReadEveryCell)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
