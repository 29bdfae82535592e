#pragma once

#include "vynuistyle_global.h"

#include <QString>

// How long operations report their progress without knowing which widget shows it.
// Callers hold a pointer that may be null: open(), any number of updates
// (whole percentages 0 to 100), then close().
class VYNUISTYLE_EXPORT IVYNProgressBarOpt
{
public:
    IVYNProgressBarOpt();
    IVYNProgressBarOpt(const IVYNProgressBarOpt &other);
    IVYNProgressBarOpt &operator=(const IVYNProgressBarOpt &other);
    virtual ~IVYNProgressBarOpt();

    virtual void open() = 0;
    virtual void close() = 0;
    virtual void updateProgress(int value) = 0;
    virtual void updatePrompt(const QString &prompt) = 0;
};
