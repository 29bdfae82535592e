#pragma once

#include "kvdtableview_global.h"

#include "OstrelAbstractItemView.h"

class KVDTableViewPrivate;

// The grid of the suite.
class KVDTABLEVIEW_EXPORT KVDTableView : public OstrelAbstractItemView
{
    Q_OBJECT
public:
    explicit KVDTableView(QWidget *parent = nullptr);
    ~KVDTableView() override;

    EditStyleDrawType editStyleDrawType() const;
    void setEditStyleDrawType(EditStyleDrawType type);
    void setEnterJump(bool on);
    bool isEnterJump() const;
    void setEnterJumpPro(bool on);
    bool isEnterJumpPro() const;
    void setCloseEditorOnFocusOut(bool close, bool keepOnWindowDeactivation);
    bool closeEditorOnFocusOut() const;
    void setUseComboBoxCompleter(bool on);
    bool useComboBoxCompleter() const;

    bool isLegalData() const override;
    void setLegalData(bool legal) override;
    void syncStateToDelegate(OstrelDefaultItemDelegate *delegate) override;

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;

public slots:
    virtual void columnResized(int column, int oldSize, int newSize, bool byUser);
    virtual void rowResized(int row, int oldSize, int newSize, bool byUser);

protected:
    KVDTableView(KVDTableViewPrivate &d, QWidget *parent);

    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool moveCurrent(const QModelIndex &oldIndex, const QModelIndex &newIndex,
                     QItemSelectionModel::SelectionFlags command, MoveReason reason) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QModelIndex &from, const QModelIndex &to,
                      QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    bool shouldDoEditorDraw(const QModelIndex &index) const;
    void resetEnterJumpPreState();
    KVDTableViewPrivate *d_func() const;

    friend class OstrelDefaultItemDelegate;
};
