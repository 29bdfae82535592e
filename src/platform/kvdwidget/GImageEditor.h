#pragma once

#include "kvdwidget_global.h"

#include <QImage>
#include <QWidget>

// Shows an image scaled into the widget; the cell's value is the image.
class KVDWIDGET_EXPORT GImageEditor : public QWidget
{
    Q_OBJECT
public:
    explicit GImageEditor(QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
