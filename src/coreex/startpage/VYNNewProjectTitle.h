#pragma once

#include "vyncoreex_global.h"

#include <QWidget>

class QLabel;

// The fixed "My projects" title of the start page.
class VYNCOREEX_EXPORT VYNNewProjectTitle : public QWidget
{
    Q_OBJECT

public:
    explicit VYNNewProjectTitle(QWidget *parent = nullptr);

protected:
    void initFrame();

private:
    QLabel *m_title = nullptr;
};
