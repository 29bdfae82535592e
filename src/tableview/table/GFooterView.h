#pragma once

#include "kvdtableview_global.h"

#include "KVDTableView.h"

class GFooterViewPrivate;

// The borderless grid at the bottom of a footer grid that shows its total
// rows; it follows the owner's columns and has no scroll bar of its own.
class KVDTABLEVIEW_EXPORT GFooterView : public KVDTableView
{
    Q_OBJECT
public:
    explicit GFooterView(QWidget *parent);
    ~GFooterView() override;

    // Sum of the footer's row heights; 0 without rows.
    int height() const;
    void setVerticalHeaderDrawWidth(int width);
    void resetCurrentIndex(const QModelIndex &index);

signals:
    void currentIndexChanged(const QModelIndex &current);

public slots:
    void resizeSection(int logicalIndex, int oldSize, int size);
    void moveSection(int logicalIndex, int from, int to);
    void setOffset(int offset);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void setHorizontalScrollMode(ScrollMode mode) override;
    GFooterViewPrivate *d_func() const;
    friend class OstrelFooterTableView;
};
