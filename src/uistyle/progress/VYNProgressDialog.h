#pragma once

#include "vynuistyle_global.h"

#include "VYNDialogUIBase.h"

#include <QMutex>
#include <QQueue>

class QLabel;
class QProgressBar;
class VYNPushButton;

// The standard progress window: title, tip, a thin bar with a counter inside and
// one button, "取消" while the work runs and "完成" when it is done. Its owner feeds
// it, listens to cancelOperartion() and closes or deletes it; window-system close
// requests are ignored.
class VYNUISTYLE_EXPORT VYNProgressDialog : public VYNDialogUIBase
{
    Q_OBJECT
public:
    VYNProgressDialog(const QString &title, int totalNum, QString unit = QString(),
                      QWidget *parent = nullptr);
    ~VYNProgressDialog() override;

    void setTitle(const QString &title);
    int totalNum() const;
    // Counter "<value><unit>".
    void updateProgress(int value);
    // Counter shows value as a whole percentage of the bar's maximum.
    void updateProgressPercent(int value);
    void enableCancel(bool enable);
    void setCancelVisible(bool visible);
    void setEnableEscClose(bool enable);
    void updateFinishState(bool finished);

signals:
    void cancelOperartion();

public slots:
    void setTotalNum(int totalNum);
    void updateTips(const QString &strTips);
    void updateTipsAlignment(const QFlags<Qt::AlignmentFlag> &alignmentFlags);
    void updateTipsStyle(const QString &style);
    // Counter "<cur>/<total> <unit>", emptied when showText is false.
    virtual void onCurrentNum(int curNum, bool showText = true);
    // Marks the work done, waits a second so the user sees it, then accepts.
    void onFinish();
    int currentNum() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onTimer();
    void onBtnClicked();

private:
    void setupContent();
    void setFinishedText(bool finished);

    QProgressBar *m_pProgressBar = nullptr;
    QLabel *m_pTipLabel = nullptr;
    QLabel *m_pCounterLabel = nullptr;
    VYNPushButton *m_pCancelButton = nullptr;
    QString m_strTotalText;
    QQueue<int> m_pendingValues;
    QMutex m_mutex;
    int m_nTotal = 0;
    bool m_bFinished = false;
    QString m_strUnit;
    bool m_bEscClose = true;
};
