#pragma once

#include "vynuistyle_global.h"

#include "VYNWidget.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class VYNDialogUIBase;

// The title bar of the frameless framed dialogs: icon, title, upper title line and
// the minimise, maximise and close buttons. It drags its window and keeps its own
// minimised (a small bar near the lower left corner) and maximised states.
class VYNUISTYLE_EXPORT VYNTitleBarBase : public VYNWidget
{
    Q_OBJECT
public:
    explicit VYNTitleBarBase(QWidget *parent = nullptr);
    ~VYNTitleBarBase() override;

    QWidget *getParentWidgetPtr() const;

    void setTitleIco(const QString &path);
    void setTitleIcoVisible(bool visible);
    void setTitle(const QString &title);
    void setTitleFont(QFont font);
    void setTitlePosition(int x, int y);
    void setTitleBackground(const QString &background);
    void setTopTitleVisible(bool visible);
    void setTitleHeight(int height);
    void setMinimumVisible(bool visible);
    void setMaximumVisible(bool visible);
    void setCloseVisible(bool visible);
    void setMinimumEnable(bool enable);
    void setMaximumEnable(bool enable);
    void setCloseEnable(bool enable);
    // Whether a double-click on the title toggles maximisation.
    void setResize(bool resize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_btn_min_clicked();
    void on_btn_max_clicked();
    void on_btn_close_clicked();

private:
    void setupUi();
    void initView();
    void showMin();
    void showMax();
    void showNormal();
    VYNDialogUIBase *framedDialog() const;
    void saveNormalState(VYNDialogUIBase *dialog);
    void restoreNormalState(VYNDialogUIBase *dialog);
    bool isMinimised() const;
    bool isMaximised() const;
    void setStateProperties(bool minimised, bool maximised);
    bool isDragArea(QObject *watched) const;

    QHBoxLayout *horizontalLayout_3 = nullptr;
    QWidget *widget_title = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QLabel *label_title_top = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *label_ico = nullptr;
    QLabel *label_title = nullptr;
    QWidget *widget_label_bottom = nullptr;
    QWidget *widget_title_center = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayoutSysBtn = nullptr;
    QPushButton *btn_min = nullptr;
    QPushButton *btn_max = nullptr;
    QPushButton *btn_close = nullptr;
    QWidget *widget_sys_btn_bottom = nullptr;

    QRect m_rectNormal;
    bool m_bNormal = true;
    QRect m_rectMin;
    bool m_bPressed = false;
    QPoint m_ptLast;
    bool m_bResize = true;
    QFont m_fontTitle;
    QSize m_sizeMin;
    bool m_bCanResize = false;
};
