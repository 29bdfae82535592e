#pragma once

#include "vyncoreex_global.h"

#include <QWidget>

class QLabel;

// A bold text panel of a given width; built only when initFrame is called.
class VYNCOREEX_EXPORT VYNNewProjectText : public QWidget
{
    Q_OBJECT

public:
    explicit VYNNewProjectText(const QString &text, QWidget *parent = nullptr);

    void initFrame(int width, int pixelSize);

private:
    QString m_text;
    QLabel *m_label = nullptr;
};
