#pragma once

#include "kvdtableview_global.h"

#include "OstrelAbstractItemView.h"

#include <QMap>
#include <QSet>
#include <QVector>

class OstrelHeaderViewPrivate;
class OstrelTreeDrawInfo;
class OstrelStyleOptionHeader;
class QStyleOptionHeader;

// Row or column header of the grids: sections with grid lines, zoom, frozen
// leading sections, resizing on release and vetoable moves.
class KVDTABLEVIEW_EXPORT OstrelHeaderView : public OstrelAbstractItemView
{
    Q_OBJECT
    Q_PROPERTY(bool showSortIndicator READ isSortIndicatorShown WRITE setSortIndicatorShown)
    Q_PROPERTY(bool highlightSections READ highlightSections WRITE setHighlightSectionsFlag)
    Q_PROPERTY(int defaultSectionSize READ defaultSectionSize WRITE setDefaultSectionSize)
    Q_PROPERTY(int minimumSectionSize READ minimumSectionSize WRITE setMinimumSectionSize)
    Q_PROPERTY(Qt::Alignment defaultAlignment READ defaultAlignment WRITE setDefaultAlignment)

public:
    enum ResizeMode { Interactive = 0, Fixed = 1, Stretch = 2, ResizeToContents = 3 };
    Q_ENUM(ResizeMode)
    enum ResizeState { ResizeStarted = 0, Resizing = 1, ResizeFinished = 2 };
    Q_ENUM(ResizeState)

    explicit OstrelHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~OstrelHeaderView() override;

    Qt::Orientation orientation() const;

    virtual int count() const;
    int sectionCount() const;
    int logicalIndex(int visual) const;
    int visualIndex(int logical) const;
    int visualIndexAt(int position) const;
    int logicalIndexAt(int position) const;
    int logicalIndexAt(const QPoint &pos) const;
    bool sectionsMoved() const;
    void clearSectionMove();

    virtual int length() const;
    virtual int sectionSizeHint(int logicalIndex) const;
    virtual int sectionSize(int logicalIndex) const;
    int visualSectionSize(int visual) const;
    int HiddenSectionSize(int logicalIndex) const;
    int sectionPosition(int logicalIndex) const;
    int sectionVisualPosition(int visual) const;
    int sectionViewportPosition(int logicalIndex) const;
    bool isSectionVisible(const int &logicalIndex) const;
    int getSectionHandleAt(int position) const;
    virtual void resizeSection(int logicalIndex, int size, bool update = true, bool isManual = false);
    void batchResizeSection(const QMap<int, int> &sizes, bool withHidden);
    int defaultSectionSize() const;
    void setDefaultSectionSize(int size);
    int minimumSectionSize() const;
    void setMinimumSectionSize(int size);
    ResizeMode resizeMode(int logicalIndex) const;
    ResizeMode resizeMode() const;
    void setResizeMode(ResizeMode mode);
    void setResizeMode(int logicalIndex, ResizeMode mode);

    bool isSectionHidden(int logicalIndex) const;
    void setSectionHidden(int logicalIndex, bool hide);
    void hideSection(int logicalIndex);
    void showSection(int logicalIndex);
    void batchSetSectionHidden(const QSet<int> &sections, bool hide);
    int hiddenSectionCount() const;
    bool sectionsHidden() const;
    bool isAllSectionHidden() const;

    void moveSection(int from, int to);
    void swapSections(int first, int second);
    void setMovable(bool movable);
    bool isMovable() const;

    int offset() const;
    virtual int drawWidth() const;
    virtual void setFixedDrawWidth(QVector<int> &widths);
    int fixedCount() const;

    void setSortIndicator(int logicalIndex, Qt::SortOrder order);
    void setSortIndicatorSection(int logicalIndex);
    void setSortIndicatorOrder(Qt::SortOrder order);
    int sortIndicatorSection() const;
    Qt::SortOrder sortIndicatorOrder() const;
    void setSortIndicatorShown(bool show);
    bool isSortIndicatorShown() const;
    void setSortArrowOnTextTop(bool onTop);
    void setClickable(bool clickable);
    bool isClickable() const;
    void setHighlightSections(bool highlight);
    bool highlightSections() const;
    void setAllowDoubleClicked(bool allow);
    bool allowDoubleClicked() const;
    void setBoldWithSelected(bool bold);
    bool boldWithSelected() const;
    void setDefaultAlignment(Qt::Alignment alignment);
    Qt::Alignment defaultAlignment() const;

    void setModel(QAbstractItemModel *model) override;
    void resetSectionItems();
    void resetForGroup();
    QVariant headerData(int section, Qt::Orientation orientation, int role) const;
    QString displayData(int logicalIndex) const;
    void setAutoSectionData(bool on);
    bool autoSectionData() const;
    void setIsTree(bool tree);
    bool isTree() const;
    void setTreeDrawInfo(OstrelTreeDrawInfo *info);

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    void doItemsLayout() override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;

public slots:
    void setOffset(int offset);
    virtual void headerDataChanged(Qt::Orientation orientation, int logicalFirst, int logicalLast);
    void setDrawWidth(int drawWidth);
    void reset() override;

signals:
    void sectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void sectionResized(int logicalIndex, int oldSize, int newSize, bool isManual = false);
    void sectionPressed(int logicalIndex);
    void sectionClicked(int logicalIndex);
    void sectionEntered(int logicalIndex);
    void sectionDoubleClicked(int logicalIndex);
    void sectionCountChanged(int oldCount, int newCount);
    void sectionHandleDoubleClicked(int logicalIndex);
    void sectionAutoResize(int logicalIndex, OstrelHeaderView::ResizeMode mode);
    void geometriesChanged();
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void scrolled(int offset);
    void drawWidthChanged(int newWidth);
    void canSectionMove(int from, int to, bool &canMove);
    void sectionResizing(QPoint &mousePosition, Qt::Orientation direction, OstrelHeaderView::ResizeState state);
    void closeBtnClicked(int left, int top, int right, int bottom);

protected slots:
    virtual void updateSection(int logicalIndex);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

protected:
    OstrelHeaderView(OstrelHeaderViewPrivate &d, Qt::Orientation orientation, QWidget *parent);

    void initialize();
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

    void setGridLineWidth(int width) override;
    int gridLineWidth() const override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QModelIndex &from, const QModelIndex &to,
                      QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void doModelConnect(QAbstractItemModel *model) const override;
    void doModelDisconnect(QAbstractItemModel *model) const override;

    virtual void paintSections(QPainter *painter, int visualFirst, int visualLast);
    virtual void paintHeaderSection(QPainter *painter, const OstrelStyleOptionHeader *option,
                                    const QWidget *widget) const;
    virtual void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const;
    virtual QSize sectionSizeFromContents(int logicalIndex) const;
    void paintEmptySection(QPainter *painter, const QRect &rect) const;
    void initStyleOption(QStyleOptionHeader *option) const;
    QRect textRect(const QRect &rect) const;
    QPoint calcResizeEndPosWhenDragGridLine(int firstPos, QPoint point) const;

    // Interaction state for subclasses: 0 none, 1 resizing, 2 moving a
    // section, 3 selecting sections.
    int headerState() const;
    void invalidateSizeHint();
    int pressPosition() const;
    int pressedSection() const;
    int movingSection() const;
    bool isSectionIndicatorShown() const;

    bool isInValidLogicalIndex(const int &logicalIndex) const;
    void setOffsetToSectionPosition(int visualIndex);
    void setOffsetToLastSection();
    double factor() const;
    void initializeSections();
    void initializeSections(int start, int end);
    void sectionsInserted(int logicalFirst, int logicalLast);
    void sectionsRemoved(int logicalFirst, int logicalLast);

private slots:
    void _q_layoutAboutToBeChanged();
    void _q_headerLayoutChanged();

private:
    void setFixedCount(int count);
    virtual void zoomInSection(double factor);
    void setHighlightSectionsFlag(bool highlight);
    OstrelHeaderViewPrivate *d_func() const;

    friend class OstrelHeaderViewPrivate;
    friend class KVDTableView;
    friend class KVDTableViewPrivate;
    friend class OstrelFilterTableView;
    friend class OstrelTreeDrawInfo;
    friend class OstrelTreeDrawInfoPrivate;
};
