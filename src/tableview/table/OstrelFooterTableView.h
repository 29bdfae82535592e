#pragma once

#include "kvdtableview_global.h"

#include "OstrelFilterTableView.h"

class GFooterView;
class OstrelFooterTableViewPrivate;

// A grid whose last total rows stand in a fixed footer grid under the
// scrolling body, lined up with the body's columns.
class KVDTABLEVIEW_EXPORT OstrelFooterTableView : public OstrelFilterTableView
{
    Q_OBJECT
public:
    explicit OstrelFooterTableView(QWidget *parent = nullptr);
    ~OstrelFooterTableView() override;

    GFooterView *footer() const;
    void setModel(QAbstractItemModel *model) override;
    void setTotalRowCount(int count);
    int totalRowCount() const;
    void setTotalRowAtFooter(bool on);
    bool totalRowAtFooter() const;
    void setFooterModel(QAbstractItemModel *model);

    void setGridColor(const QColor &color) override;
    void setGridLineColor(const QColor &color) override;
    void setFixedColCount(int count) override;
    void zoomTableView(double factor) override;

    using OstrelFilterTableView::setCurrentIndex;

public slots:
    void synchronizeColumn();
    void setCurrentIndex(const QModelIndex &dataIndex) override;

protected slots:
    void doReset() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void columnResized(int column, int oldWidth, int newWidth, bool isManual) override;
    void columnResized(int column, int oldWidth, int newWidth);
    void setCurrentIndexForFooter(const QModelIndex &current);
    void updateGeometries() override;

protected:
    OstrelFooterTableView(OstrelFooterTableViewPrivate &dd, QWidget *parent);

    void createModel();
    using OstrelFilterTableView::resetModel;
    void resetModel();
    void updateFooterGeometry(int verticalHeaderWidth);

private:
    void setHorizontalScrollMode(ScrollMode mode) override;
    void changeVerticalHeaderDrawWidth();
    OstrelFooterTableViewPrivate *d_func() const;
    friend class OstrelFooterTableViewPrivate;
};
