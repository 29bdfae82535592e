#pragma once

#include "vyncoreex_global.h"

#include <QMap>
#include <QPen>
#include <QPixmap>
#include <QTableView>

class QAction;
class VYNProjListNormalModel;
class VYNProjectListHeaderView;

// The grid of the grouped project list: folding of groups and row chains, the row
// operation menu, drags between groups and the sort arrows of its header.
class VYNCOREEX_EXPORT VYNProjListTableView : public QTableView
{
    Q_OBJECT

public:
    struct OPerateMenuEnable
    {
        bool deleteEnable = true;
        bool permissionEnable = true;
        bool newAddendumEnable = true;
        bool unDoPublishEnable = true;
        bool projectInfoEnable = true;
        bool renameEnable = true;
        bool newPostContractEnable = true;
    };

    enum DragErrorCode : int { DragErrorNone = -1, DragErrorProjectDeleted = 0, DragErrorPermissionRevoked = 1 };

    explicit VYNProjListTableView(QWidget *parent = nullptr);

    void createOperateMenu(const QPoint &pos, const int &menuFlags, const bool &deleteAllowed,
                           const OPerateMenuEnable &enable, bool alignRight);
    void sortDefault();
    void sortByColumn(int column, Qt::SortOrder order);
    void setIsEnterDrag(bool enter);
    bool getIsEnterDrag() const;
    void setDragErrorCode(DragErrorCode code);
    void setProjListFilterIcon(bool show);
    void setProjListFilterStatus(bool filtering);

signals:
    void proDelete();
    void projectPermission();
    void newAddendumProject();
    void unDoPublish();
    void proRename();
    void showProjectInfo();
    void openProject(const QModelIndex &index);
    void leave();
    void enter();
    void clickProjetctSignal(bool exportEnable);
    void newConstructionProject();
    void clickFilterIconSignal(int logicIndex, QPoint headerPoint);
    void colFilterStatusChanged(int column, bool filtered);
    void leaving(const QModelIndex &oldIndex, const QModelIndex &newIndex);
    void showFilterPopup(int logicIndex, QPoint headerPoint);

public slots:
    void onSectionClicked(int logicalIndex);
    void onUpdateVerticalScrollBar(int newPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

    void initializeActions();
    void drawAddendumAndContractProjectMark(const QModelIndex &index);
    void drawAddendumAndContractProjectLine(const QModelIndex &from, const QModelIndex &to);
    void drawProjectGroupIcon(const QModelIndex &index, bool collapsed);
    void drawHoverBorder(const QModelIndex &first, const QModelIndex &last);
    void showDragInfomation();

private:
    VYNProjListNormalModel *groupedModel() const;
    VYNProjectListHeaderView *listHeader() const;
    bool isSeparatorAt(const QModelIndex &index) const;

    QMap<int, QAction *> m_actions;
    QPixmap m_markPixmap;
    QPixmap m_groupOpenPixmap;
    QPixmap m_groupClosePixmap;
    QPen m_linePen;
    QPen m_hoverPen;
    QList<int> m_hoverRows;
    int m_lastScrollValue = 0;
    bool m_isEnterDrag = false;
    DragErrorCode m_dragErrorCode = DragErrorNone;
    bool m_projListFilterStatus = false;
};
