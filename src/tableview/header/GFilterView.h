#pragma once

#include "kvdtableview_global.h"

#include "OstrelHeaderView.h"

class GFilterViewPrivate;

// The filter strip under a grid's horizontal header: one editable combo box
// per column listing the column's distinct display texts.
class KVDTABLEVIEW_EXPORT GFilterView : public OstrelHeaderView
{
    Q_OBJECT
public:
    explicit GFilterView(QWidget *parent);
    ~GFilterView() override;

    void setModel(QAbstractItemModel *model) override;
    void setFilterDataModel(QAbstractItemModel *model);
    void resetFilter(int column);
    QString filterData(int column) const;
    // 0 while hidden, else the draw width but never under 20.
    int height() const;
    QRect visualRect(const QModelIndex &index) const override;

    using OstrelHeaderView::moveSection;
    using OstrelHeaderView::resizeSection;

signals:
    void onFilterChanged(int column);
    QWidget *onQueryFilterWidget(int logicalIndex);

public slots:
    void resizeSection(int logicalIndex, int oldSize, int size);
    void moveSection(int logicalIndex, int from, int to);
    void filterChanged();
    void hideHiddenSection(int hbarPos);
    void filterDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void initFilterWidget();

protected:
    void hideFilters(int start) const;
    void keyPressEvent(QKeyEvent *event) override;
    void paintSections(QPainter *painter, int first, int last) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    GFilterViewPrivate *d_func() const;
    void buildFilterWidget(int column);
};
