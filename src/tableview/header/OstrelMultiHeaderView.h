#pragma once

#include "kvdtableview_global.h"

#include "KVDHeaderSpan.h"
#include "OstrelHeaderView.h"

class GHeaderSpanCollection;
class OstrelMultiHeaderViewPrivate;

// Header with several caption levels: each section's text is split at "|",
// and equal captions that touch are drawn as one span.
class KVDTABLEVIEW_EXPORT OstrelMultiHeaderView : public OstrelHeaderView
{
    Q_OBJECT
public:
    explicit OstrelMultiHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~OstrelMultiHeaderView() override;

    using OstrelHeaderView::headerData;
    GHeaderSpanCollection *headerData() const;
    QString headerSectionText(int row, int column) const;
    int headerSpanAt(const QPoint &pos) const;
    QRect headerSpanRect(int spanIndex) const;
    KVDHeaderSpan visualSpan(int spanIndex) const;
    void visualSpanIndex(const QPoint &pos, int &left, int &top, int &right, int &bottom) const;
    void updateSpan(int logicalIndex);
    int rowCount() const;
    int colCount() const;
    int minSectionHeight(int level) const;
    void setMinSectionHeight(QVector<int> &heights);
    void setMinimumHeights(QVector<int> &heights);
    int resetSpan();

    void setModel(QAbstractItemModel *model) override;
    int drawWidth() const override;
    void setFixedDrawWidth(QVector<int> &widths) override;

public slots:
    void reset() override;
    void headerDataChanged(Qt::Orientation orientation, int logicalFirst, int logicalLast) override;

signals:
    void headerSpanPressed(int left, int top, int right, int bottom);
    void HeaderSpanPressed(QString id);

protected slots:
    void updateSection(int logicalIndex) override;

protected:
    OstrelMultiHeaderView(OstrelMultiHeaderViewPrivate &d, Qt::Orientation orientation, QWidget *parent);

    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

    bool checkLogicalTitles(int column) const;
    bool inTopHeaderRange(int spanIndex, int otherIndex) const;

private slots:
    void _q_resetHeaderSpan();

private:
    OstrelMultiHeaderViewPrivate *d_func() const;
    friend class OstrelMultiHeaderViewPrivate;
};
