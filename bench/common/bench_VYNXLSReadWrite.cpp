#include "IFontT.h"
#include "IFormatT.h"
#include "VYNXLSHeaders.h"
#include "VYNXLSReadWrite.h"
#include "VYNXLSRow.h"
#include "VYNXLSSheet.h"
#include "libxl.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

const char *const kColumns[] = {"code", "name", "unit", "qty", "rate", "amount"};

// A bill export: a two-row header block, then 20,000 item rows with texts, numbers,
// formulas with their values and formats, saved as .xlsx.
void BM_WriteFormattedBillSheet(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    for (auto _ : state) {
        VYNXLSReadWrite book(dir.filePath(QStringLiteral("bill.xlsx")));
        VYNXLSSheet *sheet = book.appendSheet(QStringLiteral("Bill"));
        VYNXLSHeader group;
        group.name = QStringLiteral("money");
        group.rect = QRect(3, 0, 3, 1);
        group.text = QStringLiteral("Money");
        sheet->headers()->append(group);
        for (int col = 0; col < 6; ++col) {
            VYNXLSHeader header;
            header.name = QString::fromLatin1(kColumns[col]);
            header.rect = col < 3 ? QRect(col, 0, 1, 2) : QRect(col, 1, 1, 1);
            header.text = header.name.toUpper();
            sheet->headers()->append(header);
        }
        sheet->writeHeaders();
        libxl::IFontT *bold = book.newFont();
        bold->setBold(true);
        libxl::IFormatT *text = book.newFormat();
        text->setBorderLeft(libxl::BORDERSTYLE_THIN);
        text->setBorderRight(libxl::BORDERSTYLE_THIN);
        libxl::IFormatT *money = book.newFormat();
        money->setNumFormat(book.addCustomNumFormat(QStringLiteral("#,##0.00")));
        money->setAlignH(libxl::ALIGNH_RIGHT);
        libxl::IFormatT *total = book.newFormat(); // rows that head a group
        total->setFont(bold);
        total->setFillPattern(libxl::FILLPATTERN_SOLID);
        total->setPatternForegroundColor(book.colorPack(220, 235, 250));
        for (int i = 0; i < rows; ++i) {
            VYNXLSRow *row = sheet->appendRow(QString());
            const int r = row->displayRow();
            row->cellByName(QStringLiteral("code")).setValue(QStringLiteral("0101%1").arg(i, 5, 10, QLatin1Char('0')));
            row->cellByName(QStringLiteral("name")).setValue(QStringLiteral("Concrete C30 item %1").arg(i));
            row->cellByName(QStringLiteral("unit")).setValue(QStringLiteral("m3"));
            const double qty = 1 + i % 97, rate = 100 + i % 13;
            row->cellByName(QStringLiteral("qty")).setFormulaNum(QString::number(qty), qty);
            row->cellByName(QStringLiteral("rate")).setFormulaNum(QString::number(rate), rate);
            VYNXLSCell amount = row->cellByName(QStringLiteral("amount"));
            amount.setFormulaNum(QStringLiteral("D%1*E%1").arg(r), qty * rate);
            for (int col = 0; col < 6; ++col)
                row->cells(col).setFormat(i % 50 == 0 ? total : col < 3 ? text : money);
        }
        for (int col = 0; col < 6; ++col)
            sheet->setColWidth(col, col == 1 ? 40 : 12);
        sheet->setSplit(2, 1);
        if (!book.save()) {
            state.SkipWithError(book.errorMessage().toUtf8().constData());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_WriteFormattedBillSheet)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
