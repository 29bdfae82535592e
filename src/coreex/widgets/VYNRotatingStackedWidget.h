#pragma once

#include "vyncoreex_global.h"

#include <QStackedWidget>
#include <QVariant>

// A page stack that turns to another page like a card: the current page turns
// about the vertical centre line until edge-on, then the new page turns in.
class VYNCOREEX_EXPORT VYNRotatingStackedWidget : public QStackedWidget
{
    Q_OBJECT
    Q_PROPERTY(float rotateVal READ rotateVal WRITE setRotateVal)
public:
    explicit VYNRotatingStackedWidget(QWidget *parent = nullptr);
    ~VYNRotatingStackedWidget() override;

    float rotateVal() const;
    void setRotateVal(float value);
    float startVal() const;
    void setStartVal(float value);
    float endVal() const;
    void setEndVal(float value);

    // Ignored while a turn runs; the index must name an existing page.
    void rotateToPage(int index);

public slots:
    // The page after the current one, or the first after the last.
    void nextPage();
    void valChanged(const QVariant &value);
    void animDone();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_rotateVal = 0;
    bool m_animating = false;
    int m_nextIndex = 0;
    float m_startVal = 0;
    float m_endVal = 180;
};
