#pragma once

#include <QScrollBar>

class KVDTableView;

// The grid's scroll bars: entering one drops a cursor the grid had set.
class OstrelScrollBar : public QScrollBar
{
public:
    OstrelScrollBar(Qt::Orientation orientation, KVDTableView *view);

protected:
    void enterEvent(QEvent *event) override;

private:
    KVDTableView *m_view;
};
