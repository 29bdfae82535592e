#pragma once

#include "OstrelMultiHeaderView.h"
#include "internal/OstrelHeaderViewPrivate.h"

#include "GHeaderSpanCollection.h"

#include <memory>

class OstrelMultiHeaderViewPrivate : public OstrelHeaderViewPrivate
{
public:
    OstrelMultiHeaderViewPrivate();
    ~OstrelMultiHeaderViewPrivate() override;

    void initSectionOption(QStyleOptionHeader *option, QRect rect, int spanIndex) const override;
    QFont sectionFont(int spanIndex, QFont base) const override;
    int sectionHandleAt(const QPoint &pos) const override;
    void updateMoveTarget(int position) override;
    void zoom(double factor) override;
    void resizeSectionHook(int logicalIndex, int size, bool update, bool isManual) override;
    void showCloseTip(const QPoint &pos, const QPoint &globalPos) override;
    bool needsToolTip() const override;
    int levelCount() const override;

    OstrelMultiHeaderView *mq() const { return static_cast<OstrelMultiHeaderView *>(q_ptr); }

    // A cell of the span grid by level and logical section.
    int cellRow(int level, int section) const { return isHorizontal() ? level : section; }
    int cellColumn(int level, int section) const { return isHorizontal() ? section : level; }
    int spanOfCell(int level, int section) const { return spans->spanAt(cellRow(level, section), cellColumn(level, section)); }
    int firstLevel(const KVDHeaderSpan &s) const { return isHorizontal() ? s.firstRow : s.firstColumn; }
    int lastLevelOf(const KVDHeaderSpan &s) const { return isHorizontal() ? s.lastRow : s.lastColumn; }
    int firstSection(const KVDHeaderSpan &s) const { return isHorizontal() ? s.firstColumn : s.firstRow; }
    int lastSection(const KVDHeaderSpan &s) const { return isHorizontal() ? s.lastColumn : s.lastRow; }

    QString sectionText(int section) const;
    QVariant spanRoleValue(const KVDHeaderSpan &span, int role) const;
    QSize captionSize(int spanIndex, int section) const;
    int calcSectionWidth(int level) const;
    void recoverMinimumHeights();
    void adjustMinimumHeights();
    int levelAt(int coordinate) const;
    int levelsLength(int from, int to) const;
    void rebuildSpans();
    void setupSpanIndicator(int spanIndex, int position);
    bool checkCanMove(int targetSection) const;
    bool hiddenVisualRange(int from, int to) const;
    void click(const QPoint &pos);

    std::unique_ptr<GHeaderSpanCollection> spans;
    int pressedSpan = -1;
    int indicatorCrossPosition = -1;
    int movingSpan = -1;
    int levels = 0;
    int lastLevel = 0;
    QVector<int> minimumLevelSizes;
    QVector<int> levelSizes;
};
