#include "VYNProjectMessagePrompt.h"

#include "VYNMessageBox.h"
#include "VYNMultMessageBox.h"

void VYNProjectMessagePrompt::information(const QString &text)
{
    VYNMessageBox::information(text, VYNMessageBox::InfoIcon, QString(), nullptr);
}

void VYNProjectMessagePrompt::informationWithDetails(const QString &title, const QString &text,
                                                     const QVector<QString> &details)
{
    QVector<QString> lines = details;
    VYNMultMessageBox::information(nullptr, title, text, lines, false, QStringLiteral("color:#696969;"));
}

bool VYNProjectMessagePrompt::askYesNo(const QString &text)
{
    // A box closed without an answer declines as No does.
    return VYNMessageBox::information(text, VYNMessageBox::VYNStandardButtons(VYNMessageBox::Yes | VYNMessageBox::No),
                                      VYNMessageBox::No)
           == VYNMessageBox::Yes;
}
