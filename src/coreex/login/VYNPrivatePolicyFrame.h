#pragma once

#include "vyncoreex_global.h"

#include <QDialog>
#include <QPoint>
#include <QString>

class QCheckBox;
class QPushButton;

// The frameless dialog that asks a cloud account user to accept the updated user
// agreement and privacy terms. Accepted only through the start button, which is
// enabled while the agreement box is checked; everything else rejects.
class VYNCOREEX_EXPORT VYNPrivatePolicyFrame : public QDialog
{
    Q_OBJECT
public:
    VYNPrivatePolicyFrame(QString userName, QWidget *parent = nullptr);

    QString userName() const { return m_userName; }

public slots:
    void slotUpdateBtnState();
    void slotUpdateGDPRStatus();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_userName;
    QCheckBox *m_agreeBox = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
