#pragma once

#include "OstrelHeaderView.h"
#include "internal/OstrelAbstractItemViewPrivate.h"

#include <QBitArray>
#include <QHash>
#include <QPointer>
#include <QVector>

class QLabel;
class QStyleOptionHeader;
class OstrelTreeDrawInfo;

class OstrelHeaderViewPrivate : public OstrelAbstractItemViewPrivate
{
public:
    enum HeaderState { NoState = 0, ResizeSection = 1, MoveSection = 2, SelectSections = 3, NoClear = 4 };

    struct SectionItem
    {
        uint size : 20;
        uint isHidden : 1;
        uint resizeMode : 5;
        int unzoomedSize = -1;
        int calculatedStartPos = 0;
        SectionItem()
            : size(0)
            , isHidden(0)
            , resizeMode(OstrelHeaderView::Interactive)
        {
        }
    };

    static constexpr int MaxSectionSize = 0xFFFFF;

    OstrelHeaderViewPrivate();
    ~OstrelHeaderViewPrivate() override;

    virtual int visualIndexAt(int position) const;
    virtual void initSectionOption(QStyleOptionHeader *option, QRect rect, int logicalIndex) const;
    virtual QFont sectionFont(int logicalIndex, QFont base) const;
    virtual QVariant sectionHeaderData(int section, Qt::Orientation orientation, int role) const;
    virtual int sectionHandleAt(const QPoint &pos) const;
    virtual void updateMoveTarget(int position);
    virtual void sectionsInsertedHook(const QModelIndex &parent, int logicalFirst, int logicalLast);
    virtual void sectionsRemovedHook(const QModelIndex &parent, int logicalFirst, int logicalLast);
    virtual void zoom(double factor);
    virtual void resizeSectionHook(int logicalIndex, int size, bool update, bool isManual);
    virtual void showCloseTip(const QPoint &pos, const QPoint &globalPos);
    virtual bool needsToolTip() const;
    virtual int levelCount() const { return 1; }

    OstrelHeaderView *q() const { return static_cast<OstrelHeaderView *>(q_ptr); }
    bool isHorizontal() const { return orientation == Qt::Horizontal; }
    bool reverse() const;
    int sectionCount() const { return sectionItems.count(); }
    int modelSectionCount() const;
    int headerLogicalIndex(int visual) const;
    int headerVisualIndex(int logical) const;
    int headerSectionSize(int visual) const;
    int headerSectionPosition(int visual) const;
    int viewportLength() const;
    int lineWidth() const;
    void recalcSectionStartPos() const;
    void invalidateCachedSizeHint() { cachedSizeHint = QSize(); }
    void clearSectionData();
    void initializeIndexMapping() const;
    void createSectionItems(int start, int end, int total, int mode);
    void setSectionItemSize(int visual, int oldSize, int newSize, bool recomputeUnzoomed);
    void removeSectionsFromSectionItems(int start, int end);
    void updateHiddenSections(int logicalFirst, int logicalLast);
    int sectionHandleAt(int position) const;
    QRect sectionRect(int logicalIndex) const;
    int fixedSectionsLength() const;
    bool isFixedVisual(int visual) const { return visual >= 0 && visual < fixedCount; }
    bool isSectionSelected(int logicalIndex) const;
    bool sectionIntersectsSelection(int logicalIndex) const;
    void clearSelectedCache();
    QIcon closeIcon(int logicalIndex) const;
    QRect closeIconRect(int logicalIndex, const QRect &sectionRect) const;
    QPair<int, int> textMargins() const;
    void adjustOptionForBorders(QStyleOptionHeader *opt) const;
    int logicalSectionAt(const QPoint &pos) const;
    void setupSectionIndicator(int section, int position);
    void updateSectionIndicator(int section, int position);
    void dealWithResizeSection(int firstPosition, const QPoint &pos);
    void beginFrame() const;
    void endFrame() const;

    int headerState = NoState;
    int offset = 0;
    Qt::Orientation orientation = Qt::Horizontal;
    Qt::SortOrder sortIndicatorOrder = Qt::DescendingOrder;
    int sortIndicatorSection = 0;
    bool sortIndicatorShown = false;
    int fixedCount = 0;
    bool isTree = false;
    bool autoSectionData = false;
    mutable QVector<int> visualIndices;
    mutable QVector<int> logicalIndices;
    mutable QBitArray sectionSelected;
    QHash<int, int> hiddenSectionSize;
    mutable QSize cachedSizeHint;
    int firstPos = -1;
    int resizeStartSize = -1;
    int section = -1;
    int target = -1;
    int pressed = -1;
    int hover = -1;
    int minimumDrawWidth = 0;
    int length = 0;
    bool preventCursorChangeInSetOffset = false;
    bool movableSections = true;
    bool clickableSections = true;
    bool highlightSelected = true;
    int defaultSectionSize = 0;
    int minimumSectionSize = -1;
    int sectionIndicatorOffset = 0;
    Qt::Alignment defaultAlignment = Qt::AlignCenter;
    QPointer<QLabel> sectionIndicator;
    int globalResizeMode = OstrelHeaderView::Interactive;
    QList<QPersistentModelIndex> persistentHiddenSections;
    mutable bool sectionStartposRecalc = true;
    QPoint mousePosition;
    bool resizeBlockedByDoubleClick = false;
    double zoomFactor = 1.0;
    bool closeButtonPressed = false;
    mutable QVector<SectionItem> sectionItems;
    bool allowDoubleClicked = true;
    bool boldWithSelected = true;
    int firstVisualRowAnchor = 0;
    bool sortArrowOnTextTop = false;
    QVector<int> fixedDrawWidths;
    OstrelTreeDrawInfo *treeDrawInfo = nullptr;
};
