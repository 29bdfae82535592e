#pragma once

#include "vynuistyle_global.h"

#include "IVYNProgressBarOpt.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// A 350-pixel strip with a prompt on the left and a percentage bar on the right,
// placed inside another window. Hidden until opened.
class VYNUISTYLE_EXPORT VYNProgressBar : public QWidget, public IVYNProgressBarOpt
{
public:
    explicit VYNProgressBar(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VYNProgressBar() override;

    void open() override;
    void close() override;
    void updateProgress(int value) override;
    void updatePrompt(const QString &prompt) override;

private:
    QLabel *m_pPromptLabel = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
};
