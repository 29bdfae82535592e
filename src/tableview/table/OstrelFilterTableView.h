#pragma once

#include "kvdtableview_global.h"

#include "OstrelTableView.h"

class GFilterView;
class OstrelFilterTableViewPrivate;

// A grid that can show a filter row under its horizontal header; while the
// row is off it behaves as the tree grid.
class KVDTABLEVIEW_EXPORT OstrelFilterTableView : public OstrelTableView
{
    Q_OBJECT
public:
    explicit OstrelFilterTableView(QWidget *parent = nullptr);
    ~OstrelFilterTableView() override;

    GFilterView *filter() const;
    bool isDisplayFilter() const;
    void setIsDisplayFilter(bool display);

    void setGridColor(const QColor &color) override;
    void setGridLineColor(const QColor &color) override;
    void setModel(QAbstractItemModel *model) override;
    void setFixedColCount(int count) override;

public slots:
    void changeViewItemsForFilter(int column);

protected slots:
    void columnResized(int column, int oldWidth, int newWidth, bool isManual) override;
    void columnResized(int column, int oldWidth, int newWidth);
    void updateGeometries() override;

protected:
    OstrelFilterTableView(OstrelFilterTableViewPrivate &dd, QWidget *parent);

    void resetModel(QAbstractItemModel *model);
    using OstrelTableView::updateHorizontalHeaderGeometry;
    void updateHorizontalHeaderGeometry(int headerHeight, int filterHeight);
    void updateFilterViewGeometry(int filterHeight);
    bool isFilterHide() const;
    void resetEllipsisButtonLocation() override;
    void timerEvent(QTimerEvent *event) override;
    // Rest of the layout once the viewport margins are set.
    void updateScrollBarsAndFinish();

private:
    OstrelFilterTableViewPrivate *d_func() const;
    friend class OstrelFilterTableViewPrivate;
};
