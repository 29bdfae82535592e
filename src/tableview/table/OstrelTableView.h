#pragma once

#include "kvdtableview_global.h"

#include "KVDTableView.h"

#include <QVector>

class OstrelTableViewPrivate;
class OstrelTreeDrawInfo;

// The grid with an optional tree column: every node of the model's tree is one row.
class KVDTABLEVIEW_EXPORT OstrelTableView : public KVDTableView
{
    Q_OBJECT
public:
    // 0 draws no tree decoration; every other value does.
    enum TreeDecorationStyle { NoTreeDecoration = 0, DefaultTreeDecoration = 1 };

    explicit OstrelTableView(QWidget *parent = nullptr);
    ~OstrelTableView() override;

    void setIsTree(bool tree);
    bool isTree() const;
    void setTreeColumn(int column);
    int treeColumn() const;
    void setTreeDecorationStyle(TreeDecorationStyle style);
    TreeDecorationStyle treeDecorationStyle() const;
    void setIsRememberExpandState(bool remember);
    bool isRememberExpandState() const;
    void setAddChildToSelection(bool add);
    bool isAddChildToSelection() const;
    OstrelTreeDrawInfo *treeDrawInfo() const;

    void expand(int row, bool emitSignal = true);
    void collapse(int row, bool emitSignal = true);
    void expand(const QModelIndex &index, bool emitSignal = true);
    void collapse(const QModelIndex &index, bool emitSignal = true);
    bool isRowExpanded(int row) const;
    virtual void expandAll();
    virtual void collapseAll();
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    void setRootIndex(const QModelIndex &index) override;

public slots:
    void hideRow(int row) override;
    void groupChanged(QVector<int> newGroup);
    void reBuildTree();
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;
    void onRowsMoved();

protected:
    OstrelTableView(OstrelTableViewPrivate &dd, QWidget *parent);

    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void doModelConnect(QAbstractItemModel *model) const override;
    void doModelDisconnect(QAbstractItemModel *model) const override;
    void onMousePress(QMouseEvent *event) override;

private:
    OstrelTableViewPrivate *d_func() const;

    friend class OstrelTableViewPrivate;
};
