#include "KVDTableView.h"
#include "OstrelHeaderView.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QImage>
#include <QProxyStyle>

namespace {

const int kRows = 100000;
const int kColumns = 30;

// A bill-sized grid whose cells answer text and, on some rows, a background.
class BillGrid : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return index.column() == 1 ? QVariant(QStringLiteral("Excavate trench not exceeding 1.5 m deep"))
                                       : QVariant(index.row() * 0.5 + index.column());
        if (role == Qt::BackgroundRole && index.row() % 10 == 0)
            return QColor(255, 250, 220);
        return QVariant();
    }
};

class GridStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == QStyle::SH_Table_GridLineColor)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void BM_PaintPageOfLargeGrid(benchmark::State &state)
{
    GridStyle style;
    BillGrid model;
    KVDTableView view;
    view.setStyle(&style);
    view.setModel(&model);
    view.resize(1280, 800);
    view.setFixedRowCount(1);
    view.setFixedColCount(1);
    view.show();
    view.doItemsLayout();
    view.setCurrentIndex(model.index(0, 0));
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const int pageHeight = view.viewport()->height();
    const int maxOffset = view.verticalHeader()->length() - pageHeight;
    int offset = 0;
    for (auto _ : state) {
        view.verticalHeader()->setOffset(offset);
        view.viewport()->render(&image);
        offset += pageHeight;
        if (offset > maxOffset)
            offset = 0;
    }
    benchmark::DoNotOptimize(image.constBits());
}

} // namespace

BENCHMARK(BM_PaintPageOfLargeGrid)->Iterations(500)->Unit(benchmark::kMillisecond);
