#pragma once

#include "vyncoreex_global.h"

#include <QWidget>

class IKVDService;
class QToolButton;

// The large library-management button; the host decides what opening means.
class VYNCOREEX_EXPORT VYNOpenRateLibrary : public QWidget
{
    Q_OBJECT

public:
    static const int m_idefbtnWidth = 280;
    static const int m_idefbtnHeigth = 180;
    static const int m_idefSpace = 20;

    explicit VYNOpenRateLibrary(IKVDService *service, QWidget *parent = nullptr);

signals:
    void openRateLibrary();

protected:
    void initFram();

private:
    QToolButton *m_button = nullptr;
    IKVDService *m_service = nullptr;
};
