#pragma once

#include "vynproject_global.h"

#include <QString>
#include <QVector>

// Everything the project library tells the user or asks goes through one prompt,
// so that the library can run without a user interface. The program keeps the
// message boxes (VYNProjectMessagePrompt); tests and tools install their own.
// Prompts are installed and used on the application's thread.
class VYNPROJECT_EXPORT IVYNProjectPrompt
{
public:
    IVYNProjectPrompt() = default;
    IVYNProjectPrompt(const IVYNProjectPrompt &) = delete;
    IVYNProjectPrompt &operator=(const IVYNProjectPrompt &) = delete;
    virtual ~IVYNProjectPrompt();

    // A message the user only acknowledges.
    virtual void information(const QString &text) = 0;
    // A short message with the particulars it is about.
    virtual void informationWithDetails(const QString &title, const QString &text,
                                        const QVector<QString> &details) = 0;
    // A question whose default answer is No; true only when the user answers Yes.
    virtual bool askYesNo(const QString &text) = 0;

    // The installed prompt, else the message boxes.
    static IVYNProjectPrompt *current();
    // The caller keeps the prompt alive until it installs another or nullptr (the message boxes).
    static void install(IVYNProjectPrompt *prompt);
};
