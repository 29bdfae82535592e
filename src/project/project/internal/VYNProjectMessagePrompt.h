#pragma once

#include "vynproject_global.h"

#include "IVYNProjectPrompt.h"

// The prompt of the program: the suite's modal message boxes, without a parent window.
class VYNPROJECT_EXPORT VYNProjectMessagePrompt : public IVYNProjectPrompt
{
public:
    VYNProjectMessagePrompt() = default;

    void information(const QString &text) override;
    void informationWithDetails(const QString &title, const QString &text,
                                const QVector<QString> &details) override;
    bool askYesNo(const QString &text) override;
};
