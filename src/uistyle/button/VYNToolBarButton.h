#pragma once

#include "vynuistyle_global.h"

#include <QColor>
#include <QFont>
#include <QPushButton>

#include <memory>

class QPixmap;

// A fixed-size, self-painted rounded blue button with a centred text and an optional
// pixmap after it; reports clicks together with its id.
class VYNUISTYLE_EXPORT VYNToolBarButton : public QPushButton
{
    Q_OBJECT
public:
    VYNToolBarButton(const QString &text, const int &id, QWidget *parent);
    ~VYNToolBarButton() override;

    // `first` is shown while disabled, `second` while enabled.
    void setButtonPixmap(const QString &first, const QString &second);
    // Hides QWidget::setEnabled so that colours and pixmap follow the state.
    void setEnabled(bool enabled);

signals:
    void buttonClickedSignal(const int &id, const bool &checked);

protected:
    void initStyle();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colorBackground;
    QColor m_colorText;
    const QPixmap *m_pCurrentPixmap = nullptr;
    std::unique_ptr<QPixmap> m_pEnabledPixmap;
    std::unique_ptr<QPixmap> m_pDisabledPixmap;
    QFont m_fontText;
    int m_nId = 0;
};
